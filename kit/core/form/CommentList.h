// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// CommentList: the comments of one body of a syntax tree, in one word while there are none.

#include "form/SourcePos.h"
#include "form/TextView.h"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <type_traits>

namespace kit::form {

// A comment as the tree keeps it (see Syntax.h): its text, where it stands, and its place
// among the members of its body.
struct Comment {
  TextView text;  // after the '#', without trailing spaces
  SourcePos pos;  // of the '#'
  std::uint32_t at = 0;
  bool trailing = false;
};

class CommentList {
public:
  CommentList() noexcept = default;  // its memory the default resource, asked when first needed
  explicit CommentList(std::pmr::memory_resource* memory) noexcept : word_(Tagged(memory)) {}
  CommentList(const CommentList& other);  // the copy's memory is the default resource
  CommentList(CommentList&& other) noexcept : word_(other.word_) { other.word_ = other.EmptyWord(); }
  CommentList& operator=(const CommentList& other);
  // Copies when the two take other memory, as a vector with a polymorphic allocator does.
  CommentList& operator=(CommentList&& other);  // NOLINT(performance-noexcept-move-constructor)
  ~CommentList() { Release(); }

  [[nodiscard]] std::size_t size() const noexcept { return IsBlock() ? AsBlock()->size : 0; }
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }
  [[nodiscard]] const Comment* begin() const noexcept { return IsBlock() ? Items(AsBlock()) : nullptr; }
  [[nodiscard]] const Comment* end() const noexcept { return begin() + size(); }
  [[nodiscard]] Comment* begin() noexcept { return IsBlock() ? Items(AsBlock()) : nullptr; }
  [[nodiscard]] Comment* end() noexcept { return begin() + size(); }
  [[nodiscard]] const Comment& operator[](std::size_t i) const noexcept { return begin()[i]; }
  [[nodiscard]] Comment& operator[](std::size_t i) noexcept { return begin()[i]; }
  void push_back(const Comment& comment);
  [[nodiscard]] std::pmr::memory_resource* Memory() const noexcept;

private:
  // The comments, in memory from `memory`, follow the block's header.
  struct Block {
    std::pmr::memory_resource* memory;
    std::uint32_t size;
    std::uint32_t capacity;
  };
  static_assert(std::is_trivially_copyable_v<Comment> && sizeof(Block) % alignof(Comment) == 0);
  // An empty list's memory is kept one byte past its address, which its alignment makes odd.
  static void* Tagged(std::pmr::memory_resource* memory) noexcept {
    return reinterpret_cast<char*>(memory) + 1;
  }
  [[nodiscard]] bool IsTagged() const noexcept { return (reinterpret_cast<std::uintptr_t>(word_) & 1U) != 0; }
  [[nodiscard]] bool IsBlock() const noexcept { return word_ != nullptr && !IsTagged(); }
  [[nodiscard]] Block* AsBlock() const noexcept { return static_cast<Block*>(word_); }
  static Comment* Items(Block* block) noexcept { return reinterpret_cast<Comment*>(block + 1); }
  [[nodiscard]] void* EmptyWord() const noexcept { return IsBlock() ? Tagged(AsBlock()->memory) : word_; }
  void Release() noexcept;
  void Append(const Comment* first, std::size_t count);

  // Null: empty, in the default resource; Tagged(memory): empty, in `memory`; else the Block.
  void* word_ = nullptr;
};

}  // namespace kit::form
