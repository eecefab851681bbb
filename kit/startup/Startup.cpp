// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

#include "EntryPoint.h"
#include "ProgramScope.h"

#include <string>

// The program module's handle; the program gets its address and never looks inside.
struct TInstance {};

namespace {
TInstance programModule;

// The command line after the program name, its arguments joined by spaces.
std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}
}  // namespace

namespace kit {

int RunProgram(int argc, char** argv, const std::function<void()>& onToolkitStarted) {
  const ProgramScope scope(argc, argv, {.platform = {}, .onToolkitStarted = onToolkitStarted});
  std::string commandLine = CommandLineOf(argc, argv);
  return WinMain(&programModule, nullptr, commandLine.data(), kShowNormal);
}

}  // namespace kit
