// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The start-up test program's entry routine, as a program's: its main form, then Run, which
// creates and shows the start-up form beside it.

#include "EntryPoint.h"
#include "StartupMain.h"
#include "TApplication.h"

int WinMain(TInstance* /*instance*/, TInstance* /*previousInstance*/, char* /*commandLine*/,
            int /*showCommand*/) {
  try {
    Application->Initialize();
    Application->CreateForm(TStartupMainForm::StaticClass(), &StartupMain);
    Application->Run();
  } catch (Exception& exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
