// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// libFuzzer entry: arbitrary bytes through the whole form reader and applier, with the real
// registered control classes on Qt's offscreen platform.

#include "FuzzTarget.h"
#include "ProgramScope.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Lives as long as the fuzzing process.
  static const kit::ProgramScope scope(*argc, *argv, {.platform = "offscreen", .onToolkitStarted = {}});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ReadFuzzInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
