// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "StartupMain.h"

#include "object/TClass.h"
#include "object/TClassBuilder.h"

// Defines the main form's global, null until a form is created into it, and its class description,
// built once on the first StaticClass call.
TStartupMainForm* StartupMain = nullptr;

const TClass& TStartupMainForm::StaticClass() {
  static const TClass cls =
      TClassBuilder<TStartupMainForm>("TStartupMainForm", &TForm::StaticClass()).Creatable().Build();
  return cls;
}

TStartupMainForm::TStartupMainForm(TComponent* Owner) : TForm(Owner) {}
