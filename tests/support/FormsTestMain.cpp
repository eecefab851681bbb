// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Test entry for the tests of the program's forms: the library running on Qt's offscreen
// platform, with the program's form classes registered by the call formtool makes
// (RegisterFormClasses) and the tests' own form class beside them, before any test runs: no
// test registers a class, so none depends on which tests ran before it.

#include "FormClasses.h"
#include "ProgramScope.h"
#include "TestForm.h"
#include "object/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>

// SHEETS_TEST_PLATFORM names another platform to run on (desktop/a11y_inprocess_test.sh: xcb).
int main(int argc, char** argv) {
  const char* platform = std::getenv("SHEETS_TEST_PLATFORM");
  const kit::ProgramScope scope(
      argc, argv, {.platform = platform != nullptr ? platform : "offscreen", .onToolkitStarted = {}},
      {.registerClasses =
           [] {
             RegisterFormClasses();
             kit::RegisterClass(TTestForm::StaticClass());
           },
       .toolkit = true});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
