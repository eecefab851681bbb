// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// MemoLines: a memo's lines as a TStrings, a view of the list the memo keeps and its widget shows.

#include "object/TStrings.h"

#include <string>
#include <vector>

class MemoText;
class TMemo;

class MemoLines : public TStrings {
public:
  explicit MemoLines(TMemo& memo) : memo_(memo) {}

  [[nodiscard]] int Count() const override;
  [[nodiscard]] std::string Strings(int index) const override;
  void Add(const std::string& line) override;
  void Clear() override;
  void Assign(const std::vector<std::string>& lines) override;

private:
  [[nodiscard]] const MemoText& Lines() const;

  TMemo& memo_;
};
