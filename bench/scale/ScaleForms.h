// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ScaleForms: the generated windows of the big-form benchmark, as each builder reads them.
//
// A window of `pages` pages with `controls` controls each (TEdit and TMemo alternating, each
// with its own text and place), tabs hidden, and a tree with one entry per page that chooses
// it. The same window is written three ways: the library's form description, a Qt Designer
// form for QUiLoader and a GtkBuilder description; ScaleForms.cpp says how they correspond.

#include <string>
#include <vector>

struct ScaleForms {
  int pages = 2;
  int controls = 1;

  // The names of the form's components, in description order: what the library's form class
  // publishes.
  struct Component {
    std::string name;
    enum class Kind { PageControl, Page, Memo, Edit, Tree } kind;
  };
  [[nodiscard]] std::vector<Component> Components() const;

  [[nodiscard]] std::string SheetsDescription() const;
  [[nodiscard]] std::string UiDescription() const;
  [[nodiscard]] std::string GtkDescription() const;
};
