// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// libFuzzer entry: arbitrary bytes through the whole form reader and applier, with the real
// registered control classes on Qt's offscreen platform. A broken invariant of the reader
// (FuzzTarget.h) aborts, so the fuzzer keeps the input. With SHEETS_FUZZ_DICTIONARY set to a
// path, the program writes the format's dictionary there instead and ends (run_fuzz.sh).

#include "FuzzTarget.h"
#include "ProgramScope.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Lives as long as the fuzzing process.
  static const kit::ProgramScope scope(*argc, *argv, {.platform = "offscreen", .onToolkitStarted = {}});
  if (const char* path = std::getenv("SHEETS_FUZZ_DICTIONARY")) {
    std::ofstream(path) << FuzzDictionary();
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)ReadFuzzInput({reinterpret_cast<const char*>(data), size});
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::abort();
  }
  return 0;
}
