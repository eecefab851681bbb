// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The process entry of a program built on the library: its start-up around WinMain.

#include "Startup.h"

int main(int argc, char** argv) { return kit::RunProgram(argc, argv); }
