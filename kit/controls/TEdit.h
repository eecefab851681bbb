// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TEdit: a single-line edit box.

#include "TWinControl.h"

#include <memory>
#include <string>

namespace kit::qt {
class EventHook;
}  // namespace kit::qt

class QLineEdit;
class QWidget;

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* owner);
  ~TEdit() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] std::string Text() const;
  void SetText(const std::string& text);
  // When on (the default), the height follows the font: its text height plus room for the
  // border.
  [[nodiscard]] bool AutoSize() const noexcept { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void ScaleBy(int multiplier, int divisor) override;

protected:
  std::unique_ptr<QWidget> CreateWidget(QWidget* parent) override;
  void InitWidget() override;

private:
  QLineEdit& View() const;
  void AdjustHeight();

  std::string text_;  // until the widget is made
  bool autoSize_ = true;
  std::unique_ptr<kit::qt::EventHook> fontHook_;
};
