// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// EntryPoint: the program's entry routine, which the library's start-up calls once Qt is running.

// An opaque handle of the running program module.
struct TInstance;

// The program defines this. The library's `main` calls it on the main thread with the
// program's instance handle, a null previous instance, the command line after the program
// name, and the initial show command (kShowNormal); its result is the exit code.
int WinMain(TInstance* instance, TInstance* previousInstance, char* commandLine, int showCommand);

constexpr int kShowNormal = 1;
