// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ClassReference: the library's registered classes, each property's kind and default, as Markdown.

#include <string>

namespace formtool {

// The Markdown section of docs/form-format.md that lists, for each registered class a
// description may name (the program's own form classes left out), its published properties
// with their kinds and the values a new instance has, and its events. Needs the toolkit.
[[nodiscard]] std::string ClassReference();

}  // namespace formtool
