// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "CodeWindow.h"

#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>

// Assembles the widget tree with plain Qt calls, placing the children at fixed pixel coordinates
// without a layout. Qt parents own their children, so deleting the returned window frees
// everything built here. The page stack and the tree are siblings, linked just by a signal
// connection that turns the selected entry's position into a page index.
QWidget* BuildCodeWindow() {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setWindowTitle(QStringLiteral("Form1"));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  window->setFont(font);
  window->move(320, 224);
  window->resize(356, 217);

  auto* pages = new QStackedWidget(window);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setFrameShape(QFrame::StyledPanel);
  pages->setGeometry(0, 0, 356, 217);

  auto* page1 = new QWidget;
  auto* memo = new QPlainTextEdit(page1);
  memo->setGeometry(168, 48, 113, 89);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setPlainText(QStringLiteral("This is Sheet 1 !!!"));
  pages->addWidget(page1);

  auto* page2 = new QWidget;
  auto* edit = new QLineEdit(QStringLiteral("This is Sheet 2!!!"), page2);
  edit->setGeometry(168, 80, 121, 21);
  pages->addWidget(page2);
  pages->setCurrentIndex(0);

  // Created after the page stack because a later sibling is stacked on top; in the reverse order
  // the stack, which fills the client area, would cover the tree.
  auto* tree = new QTreeWidget(window);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setGeometry(16, 24, 121, 161);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setRootIsDecorated(true);
  tree->setIndentation(19);
  new QTreeWidgetItem(tree, QStringList(QStringLiteral("Show Sheet1")));
  new QTreeWidgetItem(tree, QStringList(QStringLiteral("Show Sheet2")));

  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, pages, [tree, pages] {
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    // An empty selection gives -1, which fails the test below and leaves the current page showing.
    const int position = selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.front());
    if (position == 0 || position == 1) pages->setCurrentIndex(position);
  });
  return window;
}
