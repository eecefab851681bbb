// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ProgramScope.h"

#include "RegisterControls.h"
#include "TApplication.h"

#include <QApplication>
#include <QThread>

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
// On Wayland the toolkit's end waits a moment first. Qt's Wayland client reads the display in
// a thread of its own; each pass of the main event loop prepares the next read for it
// (wl_display_prepare_read) and wakes it. If the toolkit is destroyed before that thread has
// woken, the thread sees "quitting" and ends without cancelling the read, so libwayland counts
// a reader that never reads; the client's second reading thread then blocks for ever in
// wl_display_read_events, and QApplication's destructor waits for it for ever: the window is
// gone, the process stays. Seen on one CPU (Qt 6.4.2) in about one close in four, never with
// the pause (desktop.wayland runs the program on one CPU to keep this seen).

namespace kit {

namespace {
constexpr unsigned long kWaylandSettleMs = 20;
}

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
  if (QGuiApplication::platformName() == QLatin1String("wayland")) QThread::msleep(kWaylandSettleMs);
  toolkit_.reset();
}

}  // namespace kit
