// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TStrings: an ordered list of text lines, stored wherever the concrete class keeps them.

#include "object/TObject.h"

#include <string>
#include <vector>

class TStrings : public TObject {
public:
  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] virtual int Count() const = 0;
  [[nodiscard]] virtual std::string Strings(int index) const = 0;
  virtual void Add(const std::string& line) = 0;
  virtual void Clear() = 0;

  // Replaces every line; a store that can take them all at once overrides this.
  virtual void Assign(const std::vector<std::string>& lines);
  // The lines joined by "\n".
  [[nodiscard]] std::string Text() const;
};
