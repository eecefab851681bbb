// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "UiLoaderWindow.h"

#include <QFile>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUiLoader>
#include <QWidget>

// Opens the form resource, lets the loader create the widgets, then places the window and wires
// tree selection to page switching.
QWidget* LoadUiWindow(QUiLoader& loader) {
  QFile file(QStringLiteral(":/Form1.ui"));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  QWidget* window = loader.load(&file);
  if (window == nullptr) return nullptr;
  window->move(320, 224);  // the loader takes only the size of a top-level's geometry
  auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  auto* pages = window->findChild<QStackedWidget*>(QStringLiteral("PageControl1"));
  // A form lacking either widget still yields a window, just without page switching.
  if (tree != nullptr && pages != nullptr)
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, pages, [tree, pages] {
      const QList<QTreeWidgetItem*> selected = tree->selectedItems();
      // With nothing selected the position is -1, so the page stays; the second entry gives 1 and
      // shows page index 1.
      const int position = selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.front());
      if (position == 0 || position == 1) pages->setCurrentIndex(position);
    });
  return window;
}
