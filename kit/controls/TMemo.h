// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TMemo: a multi-line text box; its text is a list of lines.

#include "TWinControl.h"

#include <memory>

class QPlainTextEdit;
class QWidget;
class TStrings;

class TMemo : public TWinControl {
public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // The text, line by line: held by the memo until its widget is made, the box's own from then on.
  [[nodiscard]] TStrings* Lines() const noexcept { return lines_.get(); }
  [[nodiscard]] bool WordWrap() const noexcept { return wordWrap_; }
  void SetWordWrap(bool wrap);

protected:
  std::unique_ptr<QWidget> CreateWidget(QWidget* parent) override;
  void InitWidget() override;

private:
  QPlainTextEdit& View() const;

  bool wordWrap_ = true;
  std::unique_ptr<TStrings> lines_;
};
