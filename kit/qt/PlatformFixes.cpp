// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "PlatformFixes.h"

#include "fixes/FractionalScaleFrames.h"
#include "fixes/LogicalPixelExtents.h"

#include <QGuiApplication>
#include <QThread>

// The faults worked around, each measured on Qt 6.4.2 (Debian 12) and Qt 6.8.2 (Debian 13),
// and each found on both:
// - accessible places and sizes in Qt's logical pixels where the screen's are due, a point
//   finding a control hidden under another, a stack of pages told as a layered pane, a line
//   edit's text told in empty runs: LogicalPixelExtents, once an assistive technology listens;
// - a text field's selection on taking the focus told before its focus: SelectionBeforeFocus, with it;
// - a tree's own focus told after its current entry's: LateTreeFocus, from the tree's widget;
// - one-pixel frames lost or doubled at screen scales other than 1: FractionalScaleFrames, where a
//   screen is scaled (at scale 1 Qt draws them whole and nothing is installed);
// - Qt's Wayland reading thread left blocked at the toolkit's end: the pause below.
//
// On Wayland the toolkit's end waits a moment first. Qt's Wayland client reads the display in
// a thread of its own; each pass of the main event loop prepares the next read for it
// (wl_display_prepare_read) and wakes it. If the toolkit is destroyed before that thread has
// woken, the thread sees "quitting" and ends without cancelling the read, so libwayland counts
// a reader that never reads; the client's second reading thread then blocks for ever in
// wl_display_read_events, and QApplication's destructor waits for it for ever: the window is
// gone, the process stays. Qt 6.4.2 and 6.8.2 alike: with the pause left out, desktop.wayland's
// close by the title bar hung in 7 of 8 runs on Qt 6.4.2 and in 4 of 6 on Qt 6.8.2, on one
// CPU under load; with it, in none (desktop.wayland runs the program on one CPU to keep this
// seen).

namespace kit::qt {
namespace {
constexpr unsigned long kWaylandSettleMs = 20;
}

void InstallPlatformFixes() {
  LogicalPixelExtents::Install();
  FractionalScaleFrames::InstallWhereNeeded();
}

void RemovePlatformFixes() {
  LogicalPixelExtents::Remove();
  if (QGuiApplication::platformName() == QLatin1String("wayland")) QThread::msleep(kWaylandSettleMs);
}

}  // namespace kit::qt
