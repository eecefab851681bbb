// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/TextStore.h"

#include <algorithm>
#include <cstring>

namespace kit::form {

// What Keep copies and what the tree's vectors take goes into blocks of 64 KiB, filled one
// after another; a request of more than a quarter of that gets a block of its own, so that the
// rest of the current block is still used. Blocks are never resized nor given back before the
// store goes, and the store itself never moves (it is shared by pointer), so everything stays
// where it was put until the store is destroyed.
//
// A store's blocks of the usual size then go to a list of spares on the thread that destroys
// it, up to 256 MiB of them, for the next store made there: a description read again and
// again (a window opened anew) is built in memory already mapped in. Given back to the heap,
// a tree's blocks all at once would make free memory at its top that it gives back to the
// system, to be mapped in and cleared again page by page on the next read (a benchmark reading
// a large description over and over took fifteen times the page faults of one whose tree's
// vectors were each freed on their own).

namespace {
constexpr std::size_t kBlock = 65536;
constexpr std::size_t kOwnBlock = kBlock / 4;  // a request above this gets a block of its own
constexpr std::size_t kSpareBlocks = 4096;

using Blocks = std::vector<std::unique_ptr<std::byte[]>>;

// Set once the thread's spares are gone: a store destroyed after them (one a static keeps, at
// exit) gives its blocks back to the heap. Plain data, so readable until the thread ends.
thread_local bool tSparesGone = false;

struct Spares {
  Blocks blocks;
  Spares() = default;
  Spares(const Spares&) = delete;
  Spares& operator=(const Spares&) = delete;
  Spares(Spares&&) = delete;
  Spares& operator=(Spares&&) = delete;
  ~Spares() { tSparesGone = true; }
};

// The thread's spare blocks, or null once they are gone.
Blocks* SpareBlocks() {
  if (tSparesGone) return nullptr;
  thread_local Spares spares;
  return &spares.blocks;
}
}  // namespace

TextStore::~TextStore() {
  if (blocks_.empty()) return;
  Blocks* spare = SpareBlocks();
  if (spare == nullptr) return;
  for (std::unique_ptr<std::byte[]>& block : blocks_) {
    if (spare->size() == kSpareBlocks) break;
    spare->push_back(std::move(block));
  }
}

void* TextStore::do_allocate(std::size_t bytes, std::size_t alignment) {
  if (bytes > kOwnBlock) {
    std::size_t size = bytes + alignment;
    void* own = own_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
    return std::align(alignment, bytes, own, size);
  }
  if (std::align(alignment, bytes, free_, left_) == nullptr) {
    Blocks* spare = SpareBlocks();
    if (spare == nullptr || spare->empty()) {
      blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlock));
    } else {
      blocks_.push_back(std::move(spare->back()));
      spare->pop_back();
    }
    free_ = blocks_.back().get();
    left_ = kBlock;
    std::align(alignment, bytes, free_, left_);
  }
  void* const p = free_;
  free_ = static_cast<std::byte*>(free_) + bytes;
  left_ -= bytes;
  return p;
}

TextView TextStore::Keep(std::string_view text) {
  if (text.empty()) return {};
  auto* copy = static_cast<char*>(allocate(text.size(), 1));
  std::memcpy(copy, text.data(), text.size());
  return std::string_view(copy, text.size());
}

}  // namespace kit::form
