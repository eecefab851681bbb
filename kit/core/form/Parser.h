// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Parser: builds the syntax tree of a form description from the lexer's tokens.

#include "form/Lexer.h"
#include "form/ObjectListener.h"
#include "form/Syntax.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>

namespace kit::form {

class Parser {
public:
  // Objects and values may nest this deep, counted from the root object as level 1.
  static constexpr int kMaxDepth = 64;

  // The tree keeps the text in its store (see Syntax.h): a copy of `text`, or the string moved in.
  Parser(std::string source, std::string_view text);
  Parser(std::string source, std::string&& text);

  // Parses the whole text: exactly one root object. Raises EReadError. A `listener` is told of
  // each object as soon as its properties are read, in the order of the description.
  Description ParseDescription(ObjectListener* listener = nullptr);

private:
  // Where the comments met next go: a body's comments, at a place among its members.
  struct Place {
    Comments* comments;
    std::uint32_t at;
  };

  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  [[noreturn]] void Unexpected(std::string_view expected) const;
  void Shift() { lexer_.Scan(current_); }
  static void TakeComment(void* parser, const Lexeme& comment);
  Lexeme Expect(TokenKind kind, std::string_view expected);
  void Enter(SourcePos pos) {
    if (++depth_ > kMaxDepth) FailDepth(pos);
  }
  [[noreturn, gnu::noinline]] void FailDepth(SourcePos pos) const;

  void ParseObject(ObjectNode& node, const ObjectNode* parent, TextView name, SourcePos pos, Place after);
  // A child of `node`, its header's name read.
  void ParseChild(ObjectNode& node, const ObjectNode* parent, TextView name, SourcePos pos, Place after);
  // Before a body's first child, or at its end when it has none.
  void PropertiesRead(ObjectNode& node, const ObjectNode* parent) {
    if (listener_ != nullptr && node.children.empty()) listener_->PropertiesRead(node, parent, depth_);
  }
  void ParseAssignment(Assignment& assignment, const Lexeme& name, Place after);
  void ParseValue(Value& value, Place after);
  void ParseCompound(Value& value);  // a list or a record, its closing token not consumed

  Lexer lexer_;
  std::pmr::memory_resource* memory_;  // the store's, for the tree's vectors
  Lexeme current_;
  // Per nesting level, how many properties the last two objects read there had at most and
  // how many children the last one had: the next one at that level, likely their sibling and
  // alike, reserves as many (siblings of two kinds, one property apart, alternate often). A
  // list reserves as many items as the longer of the last two lists had (a set and a list of
  // lines, say, alternate as often), a record as many fields as the last one.
  // The tree's vectors take the store's memory, which a vector outgrown does not give back.
  struct Counts {
    std::size_t properties = 0;
    std::size_t children = 0;
    std::size_t lastProperties = 0;  // of the last object alone
  };
  std::array<Counts, kMaxDepth + 1> lastCounts_{};
  std::size_t lastListItems_ = 0;
  std::size_t listItemsBefore_ = 0;  // of the list before the last
  std::size_t lastRecordFields_ = 0;
  int depth_ = 0;
  Place place_{nullptr, 0};
  ObjectListener* listener_ = nullptr;
};

}  // namespace kit::form
