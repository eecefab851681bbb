// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ErrorBoxProbe.h"

#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {
// Each look at the active modal widget is a fresh 10 ms single-shot timer instead of a loop, so
// the event loop that has to show the box keeps running. The timer object is copied along without
// a restart, so its elapsed time counts from the first start.
void Poll(QElapsedTimer started) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) {
    if (started.elapsed() > 10000) {
      std::puts("no box");
      std::exit(3);
    }
    QTimer::singleShot(10, [started] { Poll(started); });
    return;
  }
  int others = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != box && w->isVisible()) ++others;
  std::printf("box: %s|%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
  std::printf("Form1: %s\n", Form1 == nullptr ? "null" : "set");
  std::printf("other windows shown: %d\n", others);
  // Flushed before accept(), because accepting lets the code that showed the box go on, possibly
  // to the end of the process.
  std::fflush(stdout);
  box->accept();
}
}  // namespace

void PollWindow(QElapsedTimer started) {
  // Accepting a box does not end the probe: control falls through to the window check, and polling
  // goes on until the form is visible or the time is up.
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    std::printf("box: %s|%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
    std::fflush(stdout);
    box->accept();
  }
  if (Form1 == nullptr || !Form1->Widget()->isVisible()) {
    if (started.elapsed() > 10000) {
      std::puts("no window");
      std::exit(3);
    }
    QTimer::singleShot(10, [started] { PollWindow(started); });
    return;
  }
  std::printf("window: %s icon: %s\n", qPrintable(Form1->Widget()->windowTitle()),
              QApplication::windowIcon().isNull() ? "none" : "set");
  std::fflush(stdout);
  Form1->Close();
}

void StartWindowProbe() {
  QElapsedTimer started;
  started.start();
  QTimer::singleShot(0, [started] { PollWindow(started); });
}

void StartErrorBoxProbe() {
  QElapsedTimer started;
  started.start();
  QTimer::singleShot(0, [started] { Poll(started); });
}
