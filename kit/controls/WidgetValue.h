// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// WidgetValue: a value a control keeps, put on the control's widget by the one function bound to it.

#include <functional>
#include <utility>

namespace kit {

// The control is the value's one home. InitWidget binds the function that shows the value on
// the widget (ShowWith), which shows it at once; from then on every change shows it through
// that same function, so what a widget is made with and what a setter puts on it cannot
// disagree. What the user changes on the widget comes back through TakeFromWidget. A control
// keeps its widget, once made, for the rest of its life; it drops the bound function first
// when it drops the widget earlier (Unbind).
template <class T>
class WidgetValue {
public:
  explicit WidgetValue(T initial) : value_(std::move(initial)) {}

  [[nodiscard]] const T& Get() const noexcept { return value_; }
  // A copy goes straight into the value, which keeps its room where it has enough.
  void Set(const T& value) {
    value_ = value;
    Show();
  }
  void Set(T&& value) {
    value_ = std::move(value);
    Show();
  }
  // Changes the value in place (adds a line to a list), then shows it.
  template <class F>
  void Update(F&& change) {
    std::forward<F>(change)(value_);
    Show();
  }
  // Called by InitWidget: how the widget shows the value; shows it now.
  void ShowWith(std::function<void(const T&)> show) {
    show_ = std::move(show);
    Show();
  }
  void Unbind() noexcept { show_ = nullptr; }
  // The user changed the value on the widget, which shows it already.
  void TakeFromWidget(T value) { value_ = std::move(value); }

private:
  void Show() {
    if (show_) show_(value_);
  }

  T value_;
  std::function<void(const T&)> show_;  // bound while the widget lives
};

}  // namespace kit
