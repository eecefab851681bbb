// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Dispatch.h"

#include "TApplication.h"

#include <cstdio>

namespace kit {

namespace {
int depth = 0;  // Dispatch calls under way
}  // namespace

DispatchDepth::DispatchDepth() noexcept { ++depth; }
DispatchDepth::~DispatchDepth() { --depth; }

bool Dispatching() noexcept { return depth > 0; }

void HandOver() noexcept {
  if (Application != nullptr) {
    Application->HandleException();
  } else {
    std::fputs("unhandled exception with no application object to show it\n", stderr);
  }
}

}  // namespace kit
