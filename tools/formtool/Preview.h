// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Preview: `formtool preview FILE`: the form FILE describes, in a window built again after every save.

#include <functional>
#include <string>

namespace formtool {

// Shows the form and follows the file until the window is closed (0), or says why it cannot
// start (1). Runs the library (kit::ProgramScope, with `registerClasses`) for as long as it lasts.
[[nodiscard]] int RunPreview(int& argc, char** argv, const std::string& path,
                             const std::function<void()>& registerClasses);

}  // namespace formtool
