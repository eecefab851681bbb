// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Bench only: what a big-form program does after its window's first paint, by mode.
//
//   startup  quit at once: one process is start -> first paint -> exit (as FirstPaintQuit)
//   all      show every page once (the program's ScaleShowAll), close the window (its
//            ScaleClose), then quit
//
// bench/lib.sh counts each part alone with callgrind's --toggle-collect on those two names,
// so each program defines them as functions of their own, never inlined.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <utility>

class ScaleDriver : public QObject {
public:
  // Installs the driver on the running application, which owns it. `afterPaint` runs in the
  // "all" mode; in "startup" the program just quits.
  static void Install(const char* mode, std::function<void()> afterPaint) {
    auto* driver = new ScaleDriver(QCoreApplication::instance());
    if (std::strcmp(mode, "all") == 0) driver->afterPaint_ = std::move(afterPaint);
    QCoreApplication::instance()->installEventFilter(driver);
  }
  static bool KnownMode(const char* mode) {
    return std::strcmp(mode, "startup") == 0 || std::strcmp(mode, "all") == 0;
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        QCoreApplication::instance()->removeEventFilter(this);
        if (afterPaint_) afterPaint_();
        QCoreApplication::quit();
      });
    }
    return false;
  }

private:
  using QObject::QObject;
  bool seen_ = false;
  std::function<void()> afterPaint_;
};
