#pragma once
// TEdit: a single-line edit box.

#include "TWinControl.h"

#include <string>

class QLineEdit;

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* owner);
  ~TEdit() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] std::string Text() const;
  void SetText(const std::string& text);

private:
  QLineEdit& View() const;
};
