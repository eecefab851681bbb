// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// SelectionBeforeFocus: mends Qt telling a text field's selection before its focus, as it takes the
// focus: the selection is told with the focus.

#include <QObject>

class QAccessibleEvent;

namespace kit::qt {

// An event filter on the application and the accessibility update handler, while it lives
// (see the .cpp). One at a time.
class SelectionBeforeFocus : public QObject {
public:
  SelectionBeforeFocus();
  ~SelectionBeforeFocus() override;
  SelectionBeforeFocus(const SelectionBeforeFocus&) = delete;
  SelectionBeforeFocus& operator=(const SelectionBeforeFocus&) = delete;

  // True while an event let through is being handed to the platform's accessibility.
  [[nodiscard]] static bool Forwarding() noexcept;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static void Update(QAccessibleEvent* event);

  QObject* focusing_ = nullptr;  // the widget taking the focus, until its focus is told
};

}  // namespace kit::qt
