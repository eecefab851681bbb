// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FocusSelection: a text field's selection on taking the focus is told with its focus, not before.

#include <QObject>

class QAccessibleEvent;

namespace kit::qt {

// An event filter on the application and the accessibility update handler, while it lives
// (see the .cpp). One at a time.
class FocusSelection : public QObject {
public:
  FocusSelection();
  ~FocusSelection() override;
  FocusSelection(const FocusSelection&) = delete;
  FocusSelection& operator=(const FocusSelection&) = delete;

  // True while an event let through is being handed to the platform's accessibility.
  [[nodiscard]] static bool Forwarding() noexcept;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static void Update(QAccessibleEvent* event);

  QObject* focusing_ = nullptr;  // the widget taking the focus, until its focus is told
};

}  // namespace kit::qt
