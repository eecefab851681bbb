// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Test entry for tests that need the toolkit: the library running on Qt's offscreen platform,
// in the same start-up scope as the program.

#include "ProgramScope.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  const kit::ProgramScope scope(argc, argv, {.platform = "offscreen", .onToolkitStarted = {}});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
