// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ComponentWriter: writes a built component, and everything it owns, out as a form description.

#include "form/Syntax.h"

#include <string>

class TComponent;

namespace kit::form {

enum class Defaults {
  LeftOut,  // only the values that differ from a new instance's
  Kept,     // every value, empty lists and records included
};

// `root` and the components it owns as the syntax tree of a description, read through the
// class tables alone: every object with its class, every stored property with its value
// (references by name, events by handler name, sub-objects as records, collections as lists
// of records), then the components `root` owns, nested the way the reader nests them. A
// reference or an event that is not set has no value. The one walk behind WriteComponent and
// DumpComponent.
//
// What a description cannot say raises Exception ("cannot write Thing1.Mode: ...") naming the
// object and the property: a component without a name, or one not nested under `root`; an
// enum value or a set element outside its type; an integer outside its property's range; a
// string the lexer would not read back (a control character other than newline and tab,
// invalid UTF-8); a reference to a component without a name or outside the description; an
// event bound to a function that is no published handler.
[[nodiscard]] ObjectNode DescribeComponent(TComponent& root, Defaults defaults);

// The description of `root` in the canonical layout of FormatDescription, with the values that
// differ from a new instance's (DescribeComponent with Defaults::LeftOut). Reading the text
// into a new `root` builds the same tree again. Raises Exception as DescribeComponent does.
[[nodiscard]] std::string WriteComponent(TComponent& root);

}  // namespace kit::form
