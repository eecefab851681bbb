// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// XpmImage: the image an XPM's C source describes, as a program embeds its icon. Qt-only.

#include <QImage>
#include <string_view>

namespace kit::qt {

// A null image when `source` begins with no XPM header, has fewer strings than the header's
// counts need, or a row shorter than the header's width.
[[nodiscard]] QImage XpmImage(std::string_view source);

}  // namespace kit::qt
