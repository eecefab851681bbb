// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FormRoot: the one rule for the class a description's root names, and what it is read as.

#include "form/Syntax.h"

#include <string>

class TClass;

namespace kit::form {

// What a root may name. Every form class derives from `formBase` (TForm for the controls).
struct RootRule {
  const TClass* formBase = nullptr;
  // True: a root naming `formBase` itself, or a class nobody registered, is read as the generic
  // form (a `formBase`, every component made, nothing bound). False: only a registered class
  // deriving from `formBase` (or `formBase` itself, strictly) is accepted.
  bool genericAllowed = false;
  // When set, the root must name this class (the build's check of a class's embedded description).
  const TClass* expected = nullptr;
};

// The class a description is read into.
struct FormRoot {
  const TClass* cls = nullptr;
  bool generic = false;  // read as the generic form: members and handlers become notes
};

// The root's class under `rule`. Raises EReadError at the root's class name when the rule
// refuses it: a registered class that is no form class, another class than the one expected,
// or (without the generic form) an unknown one.
[[nodiscard]] FormRoot ResolveRoot(const ObjectNode& root, const std::string& source, const RootRule& rule);

}  // namespace kit::form
