// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TEdit: a single-line edit box.

#include "TWinControl.h"
#include "WidgetValue.h"

#include <memory>
#include <string>

class QLineEdit;
class QWidget;

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* owner);
  ~TEdit() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // The text; what the user types into the box comes back here.
  [[nodiscard]] const std::string& Text() const noexcept { return text_.Get(); }
  void SetText(const std::string& text) { text_.Set(text); }
  // When on (the default), the height follows the font: its text height plus room for the
  // border.
  [[nodiscard]] bool AutoSize() const noexcept { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void ScaleBy(int multiplier, int divisor) override;

protected:
  // Final: the edit's widget is its own kind of Qt widget, which the rest of the edit relies on.
  std::unique_ptr<QWidget> CreateWidget(QWidget* parent) final;
  void InitWidget() override;

private:
  QLineEdit& View() const;
  void AdjustHeight();

  friend class EditWidget;  // the widget, which tells the edit of its font changes and typing

  kit::WidgetValue<std::string> text_{std::string()};
  bool autoSize_ = true;
  bool showing_ = false;  // the text is being put on the widget, not typed
};
