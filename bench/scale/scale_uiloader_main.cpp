// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: peer 2 with a big form: QUiLoader loading what bench_scale_gen wrote.
//
//   peer_scale_uiloader FILE.ui MODE    MODE: startup or all (ScaleDriver.h)
//
// As peer_qt_uiloader: the window loaded from a Qt Designer form (a QStackedWidget of pages),
// the tree's handler connected by object name, the program's icon.

#include "ScaleDriver.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {
std::unique_ptr<QWidget> window;
}

// Every page brought forward once through the tree, and drawn.
__attribute__((noinline)) void ScaleShowAll(QTreeWidget& tree) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    tree.setCurrentItem(tree.topLevelItem(i));
    QCoreApplication::processEvents();  // which draws it
  }
}

// The window closed and gone.
__attribute__((noinline)) void ScaleClose() { window.reset(); }

int main(int argc, char** argv) {
  if (argc != 3 || !ScaleDriver::KnownMode(argv[2])) {
    std::fputs("usage: peer_scale_uiloader FILE.ui MODE (MODE: startup, all)\n", stderr);
    return 2;
  }
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
  QUiLoader loader;
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (file.open(QIODevice::ReadOnly)) window.reset(loader.load(&file));
  if (!window) {
    std::fprintf(stderr, "peer_scale_uiloader: cannot load %s\n", argv[1]);
    return 1;
  }
  window->move(320, 224);
  auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  auto* pages = window->findChild<QStackedWidget*>(QStringLiteral("PageControl1"));
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, pages, [tree, pages] {
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    const int position = selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.front());
    if (position >= 0 && position < pages->count()) pages->setCurrentIndex(position);
  });
  ScaleDriver::Install(argv[2], [tree] {
    ScaleShowAll(*tree);
    ScaleClose();
  });
  window->show();
  const int status = QApplication::exec();
  window.reset();
  return status;
}
