#pragma once
// Startup: the process's start-up around the program's WinMain, which the library's `main` runs.

#include <functional>

namespace kit {

// Starts Qt, registers the library's classes, creates the application object, calls WinMain
// and takes everything down again in reverse order; returns WinMain's result. `onQtStarted`,
// when given, runs once the Qt application object exists, before anything else of ours
// (a benchmark uses it to watch for the first paint; the program's own `main` gives none).
int RunProgram(int argc, char** argv, const std::function<void()>& onQtStarted = {});

}  // namespace kit
