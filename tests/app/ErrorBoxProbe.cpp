#include "ErrorBoxProbe.h"

#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {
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
  std::fflush(stdout);
  box->accept();
}
}  // namespace

void StartErrorBoxProbe() {
  QElapsedTimer started;
  started.start();
  QTimer::singleShot(0, [started] { Poll(started); });
}
