// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The fuzzer's seeds and every input it ever failed on, through the fuzzer's own entry: the
// seeds are the files of tests/fuzz/corpus and the program's own description
// (forms/Unit1.form, read where it lives, never copied), the failures the files of
// tests/fuzz/regressions.

#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(SHEETS_SOURCE_DIR) / "tests" / "fuzz";

// The files of `dir` but its README, in name order.
std::vector<fs::path> InputsIn(const fs::path& dir) {
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().filename() != "README.md") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::vector<fs::path> Seeds() {
  std::vector<fs::path> seeds = InputsIn(kFuzzDir / "corpus");
  seeds.emplace_back(SHEETS_FORM_DESCRIPTION);
  return seeds;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every seed is a description that loads: a seed that fails to load would start the fuzzer
// from an error path only.
TEST(FuzzRegressions, TheSeedsLoad) {
  ASSERT_FALSE(InputsIn(kFuzzDir / "corpus").empty()) << "the seed corpus is empty";
  for (const fs::path& seed : Seeds()) {
    SCOPED_TRACE(seed.string());
    const std::string bytes = ReadBytes(seed);
    ASSERT_FALSE(bytes.empty());
    bool loaded = false;
    EXPECT_NO_THROW(loaded = ReadFuzzInput(bytes));
    EXPECT_TRUE(loaded);
  }
}

// Every kept input goes through the fuzz target's own checks: it ends in EReadError, or in a
// form that builds and reads back the same when written back and when formatted. A crash ends
// the test program, which fails too.
TEST(FuzzRegressions, EveryKeptInputKeepsTheReadersInvariants) {
  std::vector<fs::path> inputs = InputsIn(kFuzzDir / "regressions");
  for (const fs::path& seed : Seeds()) inputs.push_back(seed);
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const std::string bytes = ReadBytes(input);
    EXPECT_NO_THROW((void)ReadFuzzInput(bytes));
  }
}

// The fuzzer's dictionary holds the format's words of every kind, taken from the class tables.
TEST(FuzzRegressions, TheDictionaryHoldsTheFormatsWords) {
  const std::string dictionary = FuzzDictionary();
  for (const char* word :
       {"\"{\"", "\"=\"", "\"true\"", "\"TPageControl\"", "\"ActivePage\"", "\"Font\"", "\"Items\"",
        "\"alClient\"", "\"clWindowText\"", "\"Edit1\"", "\"TreeView1Change\"", "\"TTestForm\"", "\"\\\\n\""})
    EXPECT_NE(dictionary.find(std::string(word) + "\n"), std::string::npos) << word;
}
}  // namespace
