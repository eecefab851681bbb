// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// StartupSecond: a start-up form, TStartupSecondForm, whose construction can be made to fail.

#include "TForm.h"
#include "TMemo.h"

class TStartupSecondForm : public TForm {
public:  // published: filled in and bound by the form description
  TMemo* Memo1 = nullptr;

public:
  explicit TStartupSecondForm(TComponent* Owner);

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // While true, construction raises an Exception once the description has been read.
  static bool failing;
};

extern TStartupSecondForm* StartupSecond;
