// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/CommentList.h"

#include <algorithm>
#include <cstring>

namespace kit::form {

// Nearly every body of a description holds no comment, and a tree has a list for each body
// and each list or record value: an empty list is one word, the memory its comments will take
// (or none, for the default resource), so that the tree's nodes stay small. Its comments go,
// with their count, into one block from that memory, grown by doubling like a vector's.

CommentList::CommentList(const CommentList& other) { Append(other.begin(), other.size()); }

CommentList& CommentList::operator=(const CommentList& other) {
  if (this == &other) return *this;
  if (IsBlock()) AsBlock()->size = 0;
  Append(other.begin(), other.size());
  return *this;
}

// As a vector with a polymorphic allocator: the comments are taken over when both lists take
// the same memory, else copied into this one's.
CommentList& CommentList::operator=(CommentList&& other) {  // NOLINT(performance-noexcept-move-constructor)
  if (this == &other) return *this;
  if (Memory() == other.Memory()) {
    Release();
    word_ = other.word_;
    other.word_ = other.EmptyWord();
    return *this;
  }
  if (IsBlock()) AsBlock()->size = 0;
  Append(other.begin(), other.size());
  return *this;
}

std::pmr::memory_resource* CommentList::Memory() const noexcept {
  if (word_ == nullptr) return std::pmr::get_default_resource();
  if (IsTagged()) return reinterpret_cast<std::pmr::memory_resource*>(static_cast<char*>(word_) - 1);
  return AsBlock()->memory;
}

void CommentList::Release() noexcept {
  if (!IsBlock()) return;
  Block* block = AsBlock();
  std::pmr::memory_resource* memory = block->memory;
  word_ = Tagged(memory);
  memory->deallocate(block, sizeof(Block) + block->capacity * sizeof(Comment), alignof(Block));
}

// A copy first: `comment` may be one of this list's, which a growth moves.
void CommentList::push_back(const Comment& comment) {
  const Comment copy = comment;
  Append(&copy, 1);
}

void CommentList::Append(const Comment* first, std::size_t count) {
  if (count == 0) return;
  const std::size_t size = this->size();
  const std::size_t capacity = IsBlock() ? AsBlock()->capacity : 0;
  if (size + count > capacity) {
    std::pmr::memory_resource* memory = Memory();
    const std::size_t grown = std::max<std::size_t>({4, capacity * 2, size + count});
    auto* block =
        static_cast<Block*>(memory->allocate(sizeof(Block) + grown * sizeof(Comment), alignof(Block)));
    *block = Block{memory, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(grown)};
    if (size != 0) std::memcpy(Items(block), begin(), size * sizeof(Comment));
    Release();
    word_ = block;
  }
  Block* block = AsBlock();
  std::memcpy(Items(block) + block->size, first, count * sizeof(Comment));
  block->size += static_cast<std::uint32_t>(count);
}

}  // namespace kit::form
