// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// A built form written back out as a description: description -> form -> description -> form
// builds the same form, on the main form's description and on every description of the
// fuzzer's seed corpus that checks out against the registered classes.

#include "ReadFile.h"
#include "TApplication.h"
#include "TestForm.h"
#include "Unit1.h"
#include "form/ComponentDump.h"
#include "form/ComponentWriter.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Parser.h"
#include "object/ClassRegistry.h"
#include "object/Exception.h"
#include "object/TClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
std::vector<std::filesystem::path> Descriptions() {
  std::vector<std::filesystem::path> files{SHEETS_SOURCE_DIR "/forms/Unit1.form"};
  std::vector<std::filesystem::path> corpus;
  for (const auto& entry : std::filesystem::directory_iterator(SHEETS_SOURCE_DIR "/tests/fuzz/corpus"))
    if (entry.path().extension() == ".form") corpus.push_back(entry.path());
  std::sort(corpus.begin(), corpus.end());
  files.insert(files.end(), corpus.begin(), corpus.end());
  return files;
}

// A form of the class the description names, built from `text` instead of the description
// embedded for its class.
std::unique_ptr<TComponent> Build(const std::string& text, const std::string& source) {
  const TClass* cls = kit::FindClass(kit::form::Parser(source, text).ParseDescription().root.className);
  if (cls == nullptr) throw Exception("no class for " + source);
  std::unique_ptr<TComponent> form(cls->CreateUnloaded(nullptr));
  kit::form::ReadComponent(*form, text, source);
  return form;
}

// TForm1 and TTestForm are registered before any test runs (support/FormsTestMain.cpp).
class WriteBack : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(WriteBack, WrittenFormBuildsTheSameForm) {
  const std::string source = GetParam().filename().string();
  const std::string text = ReadFile(GetParam());
  if (!kit::form::CheckDescription(text, source).empty()) GTEST_SKIP() << source << " does not check out";
  const auto first = Build(text, source);
  const std::string written = kit::form::WriteComponent(*first);
  const auto second = Build(written, "WRITTEN");
  EXPECT_EQ(kit::form::DumpComponent(*second), kit::form::DumpComponent(*first)) << written;
  EXPECT_EQ(kit::form::WriteComponent(*second), written);
  EXPECT_EQ(kit::form::FormatDescription(kit::form::Parser("WRITTEN", written).ParseDescription()), written);
}

// On a screen where the text-height scaling acts (the test program runs Scaling.* again at
// 144 dpi), the form written back out says the scaled places and sizes and the text height it
// was scaled to, and so builds the same form again instead of being scaled twice.
TEST(Scaling, WrittenBackFormIsNotScaledAgain) {
  TForm1* form = nullptr;
  Application->CreateForm(TForm1::StaticClass(), &form);
  const std::string written = kit::form::WriteComponent(*form);
  const auto again = Build(written, "WRITTEN");
  EXPECT_EQ(kit::form::DumpComponent(*again), kit::form::DumpComponent(*form)) << written;
  Application->DestroyComponent(form);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, WriteBack, ::testing::ValuesIn(Descriptions()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& p) {
                           std::string name =
                               p.param.parent_path().filename().string() + "_" + p.param.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
}  // namespace
