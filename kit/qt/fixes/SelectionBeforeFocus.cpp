// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "fixes/SelectionBeforeFocus.h"

#include "Dispatch.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

// A line edit reached with Tab selects its text as it takes the focus, and Qt tells that
// selection before it tells the focus (the focus is told once the widget has handled its
// focus event). A screen reader then says the text as a selection made somewhere, and then
// once more with the field: twice. The selection is part of what the field shows as it takes
// the focus, and the screen reader reads it with the field ("text", its text, "selected");
// so the selection changes a widget tells between its focus event and the telling of its
// focus are not passed on (nor after it loses the focus, should its focus never be told).
//
// Qt's accessibility passes every event to one update handler in place of the platform's
// accessibility; this one hands each event it lets through to the platform by asking Qt
// again with the handler stepped aside. Qt asks a table to follow its model's changes each
// time it is asked, so the wrapped objects skip that while an event is handed on
// (Forwarding()): the table follows each change once.

namespace kit::qt {
namespace {

SelectionBeforeFocus* current = nullptr;
bool forwarding = false;

}  // namespace

SelectionBeforeFocus::SelectionBeforeFocus() {
  current = this;
  QCoreApplication::instance()->installEventFilter(this);
  QAccessible::installUpdateHandler(&SelectionBeforeFocus::Update);
}

SelectionBeforeFocus::~SelectionBeforeFocus() {
  QAccessible::installUpdateHandler(nullptr);
  current = nullptr;
}

bool SelectionBeforeFocus::Forwarding() noexcept { return forwarding; }

bool SelectionBeforeFocus::eventFilter(QObject* watched, QEvent* event) {
  Dispatch([&] {
    if (!watched->isWidgetType()) return;
    if (event->type() == QEvent::FocusIn) focusing_ = watched;
    if (event->type() == QEvent::FocusOut && focusing_ == watched) focusing_ = nullptr;
  });
  return false;
}

void SelectionBeforeFocus::Update(QAccessibleEvent* event) {
  Dispatch([event] {
    if (current != nullptr && current->focusing_ != nullptr && event->object() == current->focusing_) {
      if (event->type() == QAccessible::TextSelectionChanged) return;
      if (event->type() == QAccessible::Focus) current->focusing_ = nullptr;
    }
    forwarding = true;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&SelectionBeforeFocus::Update);
    forwarding = false;
  });
}

}  // namespace kit::qt
