// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The nearest-name search of "did you mean" hints against the plain count of edits it stands
// for, over every short name of a small alphabet; and on names a million letters long, where
// it must give the same answers without the plain count's memory.

#include "names/NearestName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// The rule of NearestName.h, counted the plain way: every cell of the (n+1) x (m+1) table.
std::size_t PlainEdits(std::string_view a, std::string_view b) {
  const auto fold = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (fold(a[i - 1]) == fold(b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && fold(a[i - 1]) == fold(b[j - 2]) && fold(a[i - 2]) == fold(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

std::string PlainNearest(std::string_view name, const std::vector<std::string>& candidates) {
  for (const std::string& c : candidates)
    if (c != name && c.size() == name.size() && PlainEdits(c, name) == 0) return c;
  const std::string* best = nullptr;
  std::size_t bestEdits = 3;
  for (const std::string& c : candidates) {
    if (c == name) continue;
    const std::size_t edits = PlainEdits(name, c);
    if (edits > std::min<std::size_t>(2, name.size() / 3)) continue;
    if (edits < bestEdits || (edits == bestEdits && c.size() == name.size() && best->size() != name.size())) {
      best = &c;
      bestEdits = edits;
    }
  }
  return best != nullptr ? *best : std::string();
}

// Every name of up to `longest` letters of `letters`.
std::vector<std::string> ShortNames(std::string_view letters, std::size_t longest) {
  std::vector<std::string> names{""};
  for (std::size_t from = 0; names[from].size() < longest; ++from)
    for (const char c : letters) names.push_back(names[from] + c);
  return names;
}

// Case, swaps and edits at every place: names of up to four letters of "abA", and of up to
// seven of "ab" (two edits allowed from six letters on).
TEST(NearestName, AnswersAsThePlainCountForEveryPairOfShortNames) {
  for (const auto& [letters, longest] : {std::pair<std::string_view, std::size_t>{"abA", 4}, {"ab", 7}}) {
    const std::vector<std::string> names = ShortNames(letters, longest);
    for (const std::string& name : names)
      for (const std::string& candidate : names)
        ASSERT_EQ(kit::NearestName(name, {candidate}), PlainNearest(name, {candidate}))
            << "'" << name << "' and '" << candidate << "'";
  }
}

// Among several candidates: which of those as near wins, and a case difference over any edit.
TEST(NearestName, ChoosesAsThePlainCountAmongShortNames) {
  const std::vector<std::string> names = ShortNames("abA", 6);
  std::mt19937 random(2027);
  std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
  for (const std::string& name : names) {
    for (int round = 0; round < 20; ++round) {
      std::vector<std::string> candidates;
      for (int i = 0; i < 6; ++i) candidates.push_back(names[pick(random)]);
      ASSERT_EQ(kit::NearestName(name, candidates), PlainNearest(name, candidates)) << "'" << name << "'";
    }
  }
}

// `length` letters: `first`, then 'q's, then `end`.
std::string Long(char first, std::string_view end, std::size_t length = 1000000) {
  std::string name(1, first);
  name.append(length - 1 - end.size(), 'q');
  return name.append(end);
}

TEST(NearestName, MeasuresNamesAMillionLettersLongWhereverTheyDiffer) {
  const std::string name = Long('a', "bc");
  EXPECT_EQ(kit::NearestName(name, {Long('b', "cb")}), Long('b', "cb"));                // an edit at each end
  EXPECT_EQ(kit::NearestName(name, {Long('b', "b", 999999)}), Long('b', "b", 999999));  // and one shorter
  EXPECT_EQ(kit::NearestName(name, {Long('b', "cbd", 1000001)}), "");                   // three edits
  EXPECT_EQ(kit::NearestName(name, {Long('x', "zz")}), "");
  EXPECT_EQ(kit::NearestName(name, {Long('A', "BC")}), Long('A', "BC"));
}

// So many long candidates that measuring each would take long: the search stops with what it
// found by then.
TEST(NearestName, StopsAmongVeryManyLongCandidates) {
  std::vector<std::string> candidates;
  for (int i = 0; i < 1000; ++i) candidates.push_back("b" + std::string(998, 'q') + "zz");  // three edits
  const std::string name = "a" + std::string(998, 'q') + "bc";
  const std::string near = "a" + std::string(998, 'q') + "cb";
  candidates.push_back(near);
  EXPECT_EQ(kit::NearestName(name, candidates), "");
  std::rotate(candidates.begin(), candidates.end() - 1, candidates.end());
  EXPECT_EQ(kit::NearestName(name, candidates), near);
}

TEST(NearestName, QuotesALongNameCut) {
  const std::string name(100, 'n');
  EXPECT_EQ(kit::DidYouMean(name + "x", {name}), "; did you mean '" + std::string(60, 'n') + "\u2026'?");
}
}  // namespace
