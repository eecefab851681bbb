// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// StartupMain: the start-up test program's main form, TStartupMainForm, an empty window.

#include "TForm.h"

class TStartupMainForm : public TForm {
public:
  explicit TStartupMainForm(TComponent* Owner);

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
};

extern TStartupMainForm* StartupMain;
