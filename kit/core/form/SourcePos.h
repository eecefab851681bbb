// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// SourcePos: a line and column (both counted from 1) in a form description.

#include <cstdint>

namespace kit::form {

struct SourcePos {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
};

}  // namespace kit::form
