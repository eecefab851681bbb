// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Descriptions with names a thousand to a million characters long, near one another, in every
// place a name stands (HostileDescriptions.h): each is refused with its fault, or built as the
// generic form with its notes, and every line of every message stays short, read as
// `formtool check` reads it (every fault) and as the program and the preview read it (the
// first fault, nothing left built). How long each takes, and how much memory, in
// tests/tools/hostile_descriptions.sh.

#include "CaseName.h"
#include "HostileDescriptions.h"
#include "TForm.h"
#include "Unit1.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/FormRoot.h"
#include "object/TComponent.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
// A case of the table: its description is made when the case runs, not when the table is.
struct HostileCase {
  std::string what;  // the case's name and its names' length: "reference_near_objects_1000"
  std::size_t length;
  std::size_t index;  // in HostileDescriptions(length)
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.what; }

constexpr std::size_t kLongestLine = 300;

// Each line of a message names the description, then is at most kLongestLine characters long.
void ExpectShortLines(const std::string& message) {
  EXPECT_TRUE(message.starts_with("HOSTILE:")) << message.substr(0, kLongestLine);
  std::size_t characters = 0;
  for (const char c : message + "\n") {
    if (c == '\n') {
      EXPECT_LE(characters, kLongestLine) << message.substr(0, 2 * kLongestLine);
      characters = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++characters;
    }
  }
}

class Hostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, IsAnsweredWithShortLines) {
  const HostileDescription c = HostileDescriptions(GetParam().length).at(GetParam().index);
  // As formtool check reads it: every fault, or the generic form's notes.
  const kit::form::RootRule rule =
      c.strict ? kit::form::RootRule{.formBase = &TForm::StaticClass(),
                                     .genericAllowed = false,
                                     .expected = &TForm1::StaticClass()}
               : kit::form::RootRule{.formBase = &TForm::StaticClass(), .genericAllowed = true};
  kit::form::FormRoot root;
  std::vector<EReadError> notes;
  const std::vector<EReadError> faults =
      kit::form::CheckDescription(c.text, "HOSTILE", nullptr, rule, &root, &notes);
  EXPECT_EQ(!faults.empty(), c.faulty);
  EXPECT_TRUE(c.faulty || !notes.empty());
  for (const EReadError& e : faults) ExpectShortLines(e.Message());
  for (const EReadError& e : notes) ExpectShortLines(e.Message());

  // As the program and the preview read it: the first fault raised, nothing left built.
  TComponent owner(nullptr);
  try {
    std::vector<EReadError> built;
    if (c.strict)
      (void)TForm::CreateFromText(TForm1::StaticClass(), &owner, c.text, "HOSTILE");
    else
      (void)TForm::CreateFromText(&owner, c.text, "HOSTILE", built);
    EXPECT_FALSE(c.faulty) << "no exception";
    for (const EReadError& e : built) ExpectShortLines(e.Message());
  } catch (const EReadError& e) {
    EXPECT_TRUE(c.faulty) << e.Message().substr(0, kLongestLine);
    ExpectShortLines(e.Message());
  }
  EXPECT_EQ(owner.ComponentCount(), c.faulty ? 0 : 1);
}

std::vector<HostileCase> AllLengths() {
  std::vector<HostileCase> cases;
  const std::vector<HostileDescription> shortest = HostileDescriptions(8);
  for (const std::size_t length : {1000, 1000000})
    for (std::size_t i = 0; i < shortest.size(); ++i)
      cases.push_back({shortest[i].what + "_" + std::to_string(length), length, i});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, Hostile, ::testing::ValuesIn(AllLengths()), CaseName());
}  // namespace
