// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Bench only: what a big-form program does after its window's first paint, by mode.
//
//   startup  quit at once: one process is start -> first paint -> exit (as FirstPaintQuit)
//   all      show every page once (the program's ScaleShowAll), close the window (its
//            ScaleClose), then quit
//
// bench/lib.sh counts each part alone with callgrind's --toggle-collect on those two names,
// so each program defines them as functions of their own, never inlined.

#include <cstring>
#include <functional>
#include <utility>

#include "FirstPaintQuit.h"

class ScaleDriver {
public:
  // Installs FirstPaintQuit on the running application, which owns it. `afterPaint` runs in
  // the "all" mode; in "startup" the program just quits.
  static void Install(const char* mode, std::function<void()> afterPaint) {
    FirstPaintQuit::Install(std::strcmp(mode, "all") == 0 ? std::move(afterPaint) : std::function<void()>{});
  }
  static bool KnownMode(const char* mode) {
    return std::strcmp(mode, "startup") == 0 || std::strcmp(mode, "all") == 0;
  }
};
