// Every input the fuzzer ever failed on, and its seed corpus, through the same entry.

#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
TEST(FuzzRegressions, EveryKeptInputEndsInAFormOrAReadError) {
  int inputs = 0;
  for (const char* dir : {"corpus", "regressions"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(SHEETS_SOURCE_DIR "/tests/fuzz") / dir)) {
      if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      SCOPED_TRACE(entry.path().string());
      EXPECT_NO_THROW((void)ReadFuzzInput(bytes.str()));
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

TEST(FuzzRegressions, TheSeedsLoad) {
  EXPECT_TRUE(ReadFuzzInput(R"(Form: TTestForm {
  Pages: TPageControl { Sheet1: TTabSheet { Memo: TMemo {} } Sheet2: TTabSheet { Edit: TEdit {} } }
  Tree: TTreeView {}
}
)"));
}
}  // namespace
