#include "Startup.h"

#include "EntryPoint.h"
#include "RegisterControls.h"
#include "TApplication.h"

#include <QApplication>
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

int kit::RunProgram(int argc, char** argv, const std::function<void()>& onQtStarted) {
  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the main form's close ends the loop
  if (onQtStarted) onQtStarted();
  kit::RegisterControlClasses();

  std::string commandLine = CommandLineOf(argc, argv);
  int result = 0;
  {
    TApplication application(nullptr);
    Application = &application;
    result = WinMain(&programModule, nullptr, commandLine.data(), kShowNormal);
    application.DestroyComponents();  // the forms go while Application still names their owner
    Application = nullptr;
  }
  return result;
}
