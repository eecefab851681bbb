// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "StartupSecond.h"

#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

// Defines a form whose construction fails on demand: its class description binds Memo1 by name,
// and a static flag decides whether the constructor throws.
TStartupSecondForm* StartupSecond = nullptr;
bool TStartupSecondForm::failing = false;

const TClass& TStartupSecondForm::StaticClass() {
  static const TClass cls = TClassBuilder<TStartupSecondForm>("TStartupSecondForm", &TForm::StaticClass())
                                .Creatable()
                                .Member("Memo1", &TStartupSecondForm::Memo1)
                                .Build();
  return cls;
}

TStartupSecondForm::TStartupSecondForm(TComponent* Owner) : TForm(Owner) {
  // Thrown once the TForm base is built, so unwinding destroys that base.
  if (failing) throw Exception("StartupSecond: cannot open");
}
