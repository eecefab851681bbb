// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// LateTreeFocus: mends Qt telling a tree's own focus after its current entry's, so the entry is told
// last; and finds an entry's accessible object.

class QAccessibleInterface;
class QModelIndex;
class QTreeView;

namespace kit::qt {

class LateTreeFocus {
public:
  // The accessible object of the entry at `index` in `view`, or null.
  [[nodiscard]] static QAccessibleInterface* Find(QTreeView& view, const QModelIndex& index);

  // Called as `view` takes the focus: once the view's own focus has been told, tells the
  // focus of its current entry, if it has one.
  static void ViewFocused(QTreeView& view);
};

}  // namespace kit::qt
