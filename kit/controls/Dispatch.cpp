// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Dispatch.h"

#include "TApplication.h"

#include <cstdio>

namespace kit {

void Dispatch(const std::function<void()>& action) noexcept {
  try {
    action();
  } catch (...) {
    if (Application != nullptr) {
      // Must be called within this catch block: HandleException rethrows the current exception to
      // learn its type, and a bare throw with none active terminates.
      Application->HandleException();
    } else {
      std::fputs("unhandled exception with no application object to show it\n", stderr);
    }
  }
}

}  // namespace kit
