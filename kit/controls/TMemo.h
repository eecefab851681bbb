// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TMemo: a multi-line text box; its text is a list of lines.

#include "MemoLines.h"
#include "MemoText.h"
#include "TWinControl.h"
#include "WidgetValue.h"

#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class QWidget;

class TMemo : public TWinControl {
public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // The text, line by line, kept by the memo with or without its widget; what the user types
  // comes back here.
  [[nodiscard]] TStrings* Lines() const noexcept { return &lines_; }
  [[nodiscard]] bool WordWrap() const noexcept { return wordWrap_.Get(); }
  void SetWordWrap(bool wrap) { wordWrap_.Set(wrap); }

protected:
  // Final: the memo's widget is its own kind of Qt widget, which the rest of the memo relies on.
  std::unique_ptr<QWidget> CreateWidget(QWidget* parent) final;
  void InitWidget() override;

private:
  friend class MemoLines;   // the lines' store
  friend class MemoWidget;  // the widget, which tells the memo of typing

  QPlainTextEdit& View() const;

  kit::WidgetValue<bool> wordWrap_{true};
  kit::WidgetValue<MemoText> text_{MemoText()};
  bool showing_ = false;            // the lines are being put on the widget, not typed
  mutable MemoLines lines_{*this};  // Lines() hands out the memo's own lines from a const memo too
};
