// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: peer 3's window built by GtkBuilder and destroyed, in process.
//
//   bench_form_build_gtk [count]
//
// Prints `form_build gtkbuilder cold_us=C build_us=B count=N` like bench_form_build_qt: C is
// the first build and destroy (GTK registers its widget types on first use), B the mean of the
// next N, in microseconds of the process's CPU time (CpuTime.h). Each build is gtk_builder_new +
// gtk_builder_add_from_string + connecting the handler, then destroying the window and the builder; pending
// events are processed inside the timing.

#include "GtkWindow.h"

#include "CpuTime.h"

#include <cstdio>
#include <cstdlib>

namespace {
void BuildAndDestroy() {
  GtkPeerWindow built = BuildGtkWindow();
  if (built.window == nullptr) std::abort();
  DestroyGtkWindow(built);
  while (gtk_events_pending()) gtk_main_iteration();
}
}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (count <= 0) {
    std::fputs("usage: bench_form_build_gtk [count]\n", stderr);
    return 2;
  }
  gtk_init(&argc, &argv);
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "DejaVu Sans 8", nullptr);

  const double coldStart = ProcessCpuSeconds();
  BuildAndDestroy();
  const double cold = (ProcessCpuSeconds() - coldStart) * 1e6;

  const double warmStart = ProcessCpuSeconds();
  for (int i = 0; i < count; ++i) BuildAndDestroy();
  const double warm = (ProcessCpuSeconds() - warmStart) * 1e6 / count;
  std::printf("form_build gtkbuilder cold_us=%.1f build_us=%.2f count=%d\n", cold, warm, count);
  return 0;
}
