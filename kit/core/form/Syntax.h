// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Syntax: the tree a form description parses into; every node keeps its line and column.

#include "form/SourcePos.h"
#include "form/TextStore.h"
#include "form/TextView.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class TClass;

namespace kit {
struct MemberInfo;
struct PropertyInfo;
}  // namespace kit

namespace kit::form {

// The tree's names and texts are TextViews into a TextStore, which the root object owns in
// `texts`, shared by its copies: a parsed tree's store holds the description, and the strings
// with escapes decoded. The views stay valid as long as the root (or a copy of it, or the
// Description holding it) lives, wherever it is moved; a node taken out of its tree keeps its
// texts only while its root lives. A tree built by hand puts its strings into a store with
// TextStore::Keep and hands that store to its root's `texts`.

// Comments are nodes of the tree, kept in the body they were written in, beside the members
// rather than among them: a body's properties, children, list items or record fields stay
// plain vectors, which is all the validator and the applier walk, and the body's `comments`
// hold its comments in the order written, each placed by `at`, the number of members written
// before it (0: first in the body, just after its opening brace or bracket; the member count:
// last, before the closing one). A trailing comment stood at the end of a line after other
// text: at slot `at` > 0 it ended the line of member at - 1 (a property, its value's closing
// bracket, or a child's closing brace), at slot 0 the line of the opening brace. A comment
// written inside a member, outside any body of its own (between a property's name and its
// value, within a child's `Name: Class {`), stands just before that member. A writer that
// keeps comments merges the two sequences by `at`.
struct Comment {
  TextView text;  // after the '#', without trailing spaces
  SourcePos pos;  // of the '#'
  std::uint32_t at = 0;
  bool trailing = false;
};
using Comments = std::vector<Comment>;

struct Assignment;
using Assignments = std::vector<Assignment>;  // an object's properties, a record's fields

struct Value {
  struct Integer {  // no member initializers: a variant of it is value-initialized, to zero
    std::int32_t value;
    TextView spelling;  // as written (decimal or hexadecimal); empty in a value not read
  };
  struct Identifier {
    TextView name;
  };
  struct String {
    TextView text;
  };
  using List = std::vector<Value>;
  using Record = Assignments;  // `{ Name = value ... }`

  SourcePos pos;
  std::variant<Integer, String, Identifier, List, Record> data;
  Comments comments;  // inside a list's brackets or a record's braces, placed among its items
};

// The number of an integer value, or null for another value.
[[nodiscard]] inline const std::int32_t* IntegerOf(const Value& value) noexcept {
  const auto* integer = std::get_if<Value::Integer>(&value.data);
  return integer != nullptr ? &integer->value : nullptr;
}

struct Assignment {
  TextView name;
  SourcePos pos;
  Value value;
  const PropertyInfo* property = nullptr;  // filled in by validation
};

struct ObjectNode {
  std::shared_ptr<TextStore> texts;  // at the root: what the tree's views view
  TextView name;
  SourcePos pos;  // of the name
  TextView className;
  SourcePos classPos;
  Assignments properties;
  std::vector<ObjectNode> children;
  Comments comments;                   // in the braces, placed among the properties, then the children
  const TClass* cls = nullptr;         // filled in by validation
  const MemberInfo* member = nullptr;  // the form's published member it fills, found by validation
};

// The name an object takes: the string its `Name` property gives (the component's own name,
// published by TComponent), or else the name in its header. Validation checks it like a
// header's name; the applier names the object with it.
inline TextView ObjectName(const ObjectNode& node) {
  for (const Assignment& a : node.properties)
    if (a.name == "Name")
      if (const auto* text = std::get_if<Value::String>(&a.value.data)) return text->text;
  return node.name;
}

// A whole description: its one root object, and the comments before it (at 0) and after it
// (at 1), whose texts the root's store keeps too.
struct Description {
  ObjectNode root;
  Comments comments;
};

}  // namespace kit::form
