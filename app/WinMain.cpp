// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The program's entry routine: create the main form, run until it closes, show what fails.

#include "EntryPoint.h"
#include "TApplication.h"
#include "Unit1.h"

int WinMain(TInstance* /*instance*/, TInstance* /*previousInstance*/, char* /*commandLine*/,
            int /*showCommand*/) {
  try {
    Application->Initialize();
    Application->CreateForm(TForm1::StaticClass(), &Form1);
    Application->Run();
  } catch (Exception& exception) {
    Application->ShowException(&exception);
  } catch (...) {
    try {
      throw Exception("");
    } catch (Exception& exception) {
      Application->ShowException(&exception);
    }
  }
  return 0;
}
