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
  explicit CommentList(std::pmr::memory_resource* memory) noexcept
      : bits_(reinterpret_cast<std::uintptr_t>(memory) | kEmpty) {}
  CommentList(const CommentList& other);  // the copy's memory is the default resource
  CommentList(CommentList&& other) noexcept : bits_(other.bits_) { other.bits_ = other.EmptyBits(); }
  CommentList& operator=(const CommentList& other);
  CommentList& operator=(CommentList&& other);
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
  static constexpr std::uintptr_t kEmpty = 1;  // the low bit: no block, the rest the memory

  [[nodiscard]] bool IsBlock() const noexcept { return bits_ != 0 && (bits_ & kEmpty) == 0; }
  [[nodiscard]] Block* AsBlock() const noexcept { return reinterpret_cast<Block*>(bits_); }
  static Comment* Items(Block* block) noexcept { return reinterpret_cast<Comment*>(block + 1); }
  [[nodiscard]] std::uintptr_t EmptyBits() const noexcept {
    return IsBlock() ? reinterpret_cast<std::uintptr_t>(AsBlock()->memory) | kEmpty : bits_;
  }
  void Release() noexcept;
  void Append(const Comment* first, std::size_t count);

  // 0: empty, in the default resource; the memory with kEmpty set: empty; else the Block.
  std::uintptr_t bits_ = 0;
};

}  // namespace kit::form
