// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "fixes/LateTreeFocus.h"

#include "Dispatch.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaObject>
#include <QPointer>
#include <QTreeView>

// An entry's accessible object is found the way Qt's view finds it: the cell of the view's
// table at the entry's row among the rows shown and its column.
//
// When a tree takes the focus, Qt makes its first entry current and tells the entry's
// focus, but then tells the focus of the view itself, last: a screen reader says "tree" and
// never which entry the keys will move from, though the view draws it. So the entry's focus
// is told once more after the view's, from the event loop, if the view still has the focus.
// Qt 6.4.2 and 6.8.2 alike: without this, Orca 43 and 48 say "tree" alone on Tab into the
// tree (desktop.orca).

namespace kit::qt {

QAccessibleInterface* LateTreeFocus::Find(QTreeView& view, const QModelIndex& index) {
  if (!index.isValid()) return nullptr;
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view);
  QAccessibleTableInterface* table = tree != nullptr ? tree->tableInterface() : nullptr;
  if (table == nullptr) return nullptr;
  int row = 0;
  for (QModelIndex above = view.indexAbove(index); above.isValid(); above = view.indexAbove(above)) ++row;
  return table->cellAt(row, index.column());
}

void LateTreeFocus::ViewFocused(QTreeView& view) {
  if (!QAccessible::isActive()) return;
  QMetaObject::invokeMethod(
      &view,
      [v = QPointer<QTreeView>(&view)] {
        Dispatch([&v] {
          if (v == nullptr || !v->hasFocus()) return;
          QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(v.data());
          const int child = tree != nullptr ? tree->indexOfChild(Find(*v, v->currentIndex())) : -1;
          if (child < 0) return;
          QAccessibleEvent event(v.data(), QAccessible::Focus);
          event.setChild(child);
          QAccessible::updateAccessibility(&event);
        });
      },
      Qt::QueuedConnection);
}

}  // namespace kit::qt
