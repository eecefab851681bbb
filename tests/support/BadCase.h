// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// BadCase: one case of a table of faulty descriptions: what it shows, the text, the error it raises.

#include "PositionOf.h"

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

struct BadCase {
  std::string what;   // the case's name in the table (see CaseName.h)
  std::string text;   // the description
  std::string error;  // the whole message expected: "SOURCE:LINE:COL: what is wrong"

  // A case whose error stands where `marker` first occurs in `text` (past `after`, if given:
  // see PositionOf).
  static BadCase At(std::string what, std::string text, std::string_view source, std::string_view marker,
                    std::string_view message, std::string_view after = {}) {
    std::string error =
        std::string(source) + ":" + PositionOf(text, marker, after) + ": " + std::string(message);
    return BadCase{std::move(what), std::move(text), std::move(error)};
  }
};

// What gtest prints for a case that fails: its description, not its bytes.
inline void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }
