// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Peer 1: the window built in code; quits right after its first paint (with --stay it stays
// open, for looking at it).

#include "CodeWindow.h"
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <cstring>
#include <memory>

#include "mainicon.xpm"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;  // --stay: keep it open
  if (!stay) FirstPaintQuit::Install();
  QApplication::setWindowIcon(QIcon(QPixmap(mainicon)));  // the program's icon, as sheets sets it
  std::unique_ptr<QWidget> window(BuildCodeWindow());
  window->show();
  return QApplication::exec();
}
