// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: the process entry of the bench build of `sheets`.
//
// The shipped program's `main` (kit/controls/Main.cpp) is RunProgram(argc, argv). This one
// runs the same start-up and adds exactly one thing: FirstPaintQuit, which ends the event loop
// once the main form has been painted the first time. Everything else in the bench build
// (app/WinMain.cpp, the forms library, the kit libraries, the embedded form description and
// icon) is the shipped program's own.

#include "FirstPaintQuit.h"
#include "Startup.h"

int main(int argc, char** argv) {
  return kit::RunProgram(argc, argv, [] { FirstPaintQuit::Install(); });
}
