// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ComponentWriter: writes a built component, and everything it owns, out as a form description.

#include <string>

class TComponent;

namespace kit::form {

// The description of `root` in the canonical layout of FormatDescription: the values that
// differ from a new instance's, references by name, events by handler name, sub-objects and
// collections nested, then the components `root` owns, nested the way the reader nests them.
// Reading the text into a new `root` builds the same tree again.
[[nodiscard]] std::string WriteComponent(TComponent& root);

}  // namespace kit::form
