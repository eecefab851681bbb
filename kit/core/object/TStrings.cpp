// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/TStrings.h"

#include "object/TClass.h"
#include "object/TClassBuilder.h"

// Whole-list operations built on the concrete store's Count, Strings, Add and Clear.
const TClass& TStrings::StaticClass() {
  static const TClass cls = TClassBuilder<TStrings>("TStrings", &TObject::StaticClass()).Build();
  return cls;
}

void TStrings::Assign(const std::vector<std::string>& lines) {
  // Clear runs before `lines` is read, so `lines` must not be this list's own storage.
  Clear();
  for (const std::string& line : lines) Add(line);
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    // The break goes before every line but the first: "a", "b" gives "a\nb", with none at the end.
    if (i > 0) text += '\n';
    text += Strings(i);
  }
  return text;
}
