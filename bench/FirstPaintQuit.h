// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Bench only: ends the Qt event loop right after the first paint of a top-level window has
// been processed, so that one process is start -> first paint -> exit; given something to do
// after that paint, it does it first.
//
// The filter sits on the application object, so it needs no access to the window itself (the
// library builds its main form inside WinMain). It sees the paint event of the top-level widget,
// which Qt sends at the start of the window's first repaint; the quit is queued with a zero-time
// timer, so the whole repaint (children included) and its flush finish first.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

class FirstPaintQuit : public QObject {
public:
  // Installs the filter on the running application; the application owns it. `afterPaint`,
  // when given, runs after the first paint and before the quit.
  static void Install(std::function<void()> afterPaint = {}) {
    auto* filter = new FirstPaintQuit(QCoreApplication::instance());
    filter->afterPaint_ = std::move(afterPaint);
    QCoreApplication::instance()->installEventFilter(filter);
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
