// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Files: reading a description whole, and writing a file so that a failed write never leaves half of it.

#include <optional>
#include <string>

namespace formtool {

// The whole text of `path` ("-": standard input), or nothing with `why` set to the reason.
[[nodiscard]] std::optional<std::string> ReadText(const std::string& path, std::string& why);

// Replaces the contents of the regular file `path` (through a symbolic link: of its target)
// with `text`, all or nothing. False with `why` set when it could not; the file is then as it was.
[[nodiscard]] bool ReplaceFile(const std::string& path, const std::string& text, std::string& why);

// Creates `path` holding `text`, all or nothing; never replaces a file that is there. False
// with `why` set when it could not.
[[nodiscard]] bool CreateNewFile(const std::string& path, const std::string& text, std::string& why);

}  // namespace formtool
