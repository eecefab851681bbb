// Bench only: the process entry of the bench build of `sheets`.
//
// The shipped program takes its `main` from the library (kit/controls/Startup.cpp). This file
// mirrors that `main` line for line -- Qt application object, RegisterControlClasses(), the
// application object, WinMain, teardown -- and adds exactly one line: FirstPaintQuit, which ends
// the event loop once the main form has been painted the first time. Everything else in the
// bench build (app/WinMain.cpp, the forms library, the kit libraries, the embedded form
// description and icon) is the shipped program's own. Keep this file in step with Startup.cpp.

#include "EntryPoint.h"
#include "RegisterControls.h"
#include "TApplication.h"

#include "FirstPaintQuit.h"

#include <QApplication>
#include <string>

// As in Startup.cpp: the program module's handle.
struct TInstance {};

namespace {
TInstance programModule;

// As in Startup.cpp: the command line after the program name, its arguments joined by spaces.
std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  FirstPaintQuit::Install();  // the bench's only addition
  RegisterControlClasses();

  std::string commandLine = CommandLineOf(argc, argv);
  int result = 0;
  {
    TApplication application(nullptr);
    Application = &application;
    result = WinMain(&programModule, nullptr, commandLine.data(), kShowNormal);
    application.DestroyComponents();
    Application = nullptr;
  }
  return result;
}
