// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Peer 2: the window loaded from an embedded Qt Designer form by QUiLoader; quits right after
// its first paint (with --stay it stays open, for looking at it).

#include "FirstPaintQuit.h"
#include "UiLoaderWindow.h"

#include <QApplication>
#include <QIcon>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;  // --stay: keep it open
  if (!stay) FirstPaintQuit::Install();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));  // the program's icon
  QUiLoader loader;
  std::unique_ptr<QWidget> window(LoadUiWindow(loader));
  if (!window) {
    std::fputs("peer_qt_uiloader: cannot load :/Form1.ui\n", stderr);
    return 1;
  }
  window->show();
  return QApplication::exec();
}
