// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// CaseName: names each case of a gtest table after its description, as ctest -R can pick it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

// The description made an identifier: letters and digits kept, every run of anything else
// one '_', none at either end ("invalid UTF-8" -> "invalid_UTF_8").
inline std::string CaseIdentifier(std::string_view what) {
  std::string name;
  bool gap = false;
  for (const char c : what) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!keep) {
      gap = !name.empty();
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  if (name.empty()) throw std::logic_error("a table case needs a description: '" + std::string(what) + "'");
  return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for any case with a `what`; gtest itself
// refuses two cases of one table with the same name.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CaseIdentifier(info.param.what);
  }
};
