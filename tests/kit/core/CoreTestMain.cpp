// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Test entry for the core's tests: every test class registered once, before any test runs, so
// that no test depends on which tests ran before it. Toolkit-free, as the core is.

#include "TestClasses.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  test_classes::RegisterTestClasses();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
