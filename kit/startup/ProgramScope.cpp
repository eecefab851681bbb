// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ProgramScope.h"

#include "RegisterControls.h"
#include "TApplication.h"

#include <QApplication>

// The start-up every program of the library shares, written once: the program's own `main`
// (RunProgram), the tests, the fuzzer, the soak and the benchmarks all run inside one of these.
//
// Order matters both ways. Up: the toolkit first (every widget needs it), then the hook a
// caller asked for, then the class registration, then the application object, which from
// then on is `Application`. Down, in reverse: what waits for the event loop to delete it goes
// (the widgets of controls a handler destroyed, released forms), the application's forms are
// destroyed while `Application` still names their owner (a form's destructor may ask for it), then the
// application object, then the toolkit.
//
// The workarounds of Qt's faults come and go with the application object
// (kit/qt/PlatformFixes.cpp), which also makes the toolkit's end wait on Wayland.

namespace kit {

struct ProgramScope::Toolkit {
  Toolkit(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

ProgramScope::ProgramScope(int& argc, char** argv, const Options& options, const Program& program) {
  if (program.toolkit) {
    if (!options.platform.empty()) qputenv("QT_QPA_PLATFORM", options.platform.c_str());
    toolkit_ = std::make_unique<Toolkit>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the main form's close ends the loop
    if (options.onToolkitStarted) options.onToolkitStarted();
  }
  RegisterControlClasses();
  if (program.registerClasses) program.registerClasses();
  if (!program.toolkit) return;
  application_ = std::make_unique<TApplication>(nullptr);
  ::Application = application_.get();
}

ProgramScope::~ProgramScope() {
  if (!application_) return;
  // What was left for the event loop to delete (widgets of controls a handler destroyed,
  // released forms) goes first: once the loop has ended nothing else would delete it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  application_->DestroyComponents();
  ::Application = nullptr;
  application_.reset();
  toolkit_.reset();
}

}  // namespace kit
