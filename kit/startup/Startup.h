// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Startup: the process's start-up around the program's WinMain, which the library's `main` runs.

#include <functional>

namespace kit {

// Runs WinMain inside a ProgramScope (the toolkit, the registered classes, `Application`)
// and returns its result. `onToolkitStarted`, when given, runs as soon as the toolkit is up,
// before anything else of the library's (a benchmark watches for the first paint with it,
// the failure tests start their probes; the program's own `main` gives none).
int RunProgram(int argc, char** argv, const std::function<void()>& onToolkitStarted = {});

}  // namespace kit
