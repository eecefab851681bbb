// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Syntax: the tree a form description parses into; every node keeps its line and column.

#include "form/CommentList.h"
#include "form/SourcePos.h"
#include "form/TextStore.h"
#include "form/TextView.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <utility>
#include <variant>
#include <vector>

class TClass;

namespace kit {
struct PropertyInfo;
}  // namespace kit

namespace kit::form {

// The tree's names and texts are TextViews into a TextStore, which the root object owns in
// `texts`, shared by its copies: a parsed tree's store holds a copy of the description, and
// the strings with escapes decoded. The views stay valid as long as the root (or a copy of
// it, or the Description holding it) lives, wherever it is moved; a node taken out of its
// tree keeps its texts only while its root lives. A tree built by hand puts its strings into
// a store with TextStore::Keep and hands that store to its root's `texts`.
//
// The tree's lists of properties, children, list items and record fields are vectors with a
// polymorphic allocator: a parsed tree's vectors take their memory from its store too (see
// TextStore::Memory), so that reading a description makes no allocation per object and its
// tree is let go at once; a vector made otherwise (a tree built by hand, a copy, a value's
// comments, rare, and the Description's) uses the default resource. Like the texts, a node's
// vectors live only as long as its root's store.
struct Assignment;
using Assignments = std::pmr::vector<Assignment>;  // an object's properties, a record's fields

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
// keeps comments merges the two sequences by `at`; a body with no comments costs an empty
// list, one word.
using Comments = CommentList;  // see CommentList.h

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
  using List = std::pmr::vector<Value>;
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

// Assignment and ObjectNode declare their default constructors and default them below, out of
// line: so a vector's emplace_back() builds a node member by member, without zeroing all of it
// first as value-initialization does when the constructor is left implicit.
struct Assignment {
  Assignment() noexcept;

  TextView name;
  SourcePos pos;
  Value value;
  const PropertyInfo* property = nullptr;  // filled in by validation
};

struct ObjectNode {
  ObjectNode() noexcept;
  // A node whose properties, children and comments take their memory from `memory`.
  explicit ObjectNode(std::pmr::memory_resource* memory) noexcept
      : properties(memory), children(memory), comments(memory) {}
  ObjectNode(const ObjectNode&) = default;  // the copy's vectors take the default memory
  ObjectNode(ObjectNode&&) noexcept = default;
  // The node taken over as a whole, vectors with their memory: the vectors replaced go before
  // the store their memory may be in (a member-by-member assignment would let the store go
  // first, and keep the old memory for what is moved in).
  // `other` may be this node's own descendant: it is taken out first.
  ObjectNode& operator=(ObjectNode&& other) noexcept {
    ObjectNode taken(std::move(other));
    std::destroy_at(this);
    std::construct_at(this, std::move(taken));
    return *this;
  }
  ObjectNode& operator=(const ObjectNode& other) { return *this = ObjectNode(other); }
  ~ObjectNode() = default;

  // At the root: what the tree's views view and its vectors' memory. First, so that it goes
  // last, after the vectors.
  std::shared_ptr<TextStore> texts;
  TextView name;
  SourcePos pos;  // of the name
  TextView className;
  SourcePos classPos;
  Assignments properties;
  std::pmr::vector<ObjectNode> children;
  Comments comments;            // in the braces, placed among the properties, then the children
  const TClass* cls = nullptr;  // filled in by validation
};

inline Assignment::Assignment() noexcept = default;
inline ObjectNode::ObjectNode() noexcept = default;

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
