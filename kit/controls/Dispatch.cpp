// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Dispatch.h"

#include "TApplication.h"

#include <cstdio>

namespace kit {

namespace {
int depth = 0;  // Dispatch calls under way

struct Depth {
  Depth() noexcept { ++depth; }
  ~Depth() { --depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;
};
}  // namespace

bool Dispatching() noexcept { return depth > 0; }

void Dispatch(const std::function<void()>& action) noexcept {
  const Depth inside;
  try {
    action();
  } catch (...) {
    if (Application != nullptr) {
      Application->HandleException();
    } else {
      std::fputs("unhandled exception with no application object to show it\n", stderr);
    }
  }
}

}  // namespace kit
