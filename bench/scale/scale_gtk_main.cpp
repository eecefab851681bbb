// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: peer 3 with a big form: GtkBuilder loading what bench_scale_gen wrote, from
// start to first draw to exit (as peer_gtk_builder).
//
//   peer_scale_gtk FILE.gtk

#include <cstdio>

#include "GtkWindow.h"

int main(int argc, char** argv) {
  StartGtkPeer(&argc, &argv);
  if (argc != 2) {
    std::fputs("usage: peer_scale_gtk FILE.gtk\n", stderr);
    return 2;
  }
  GtkPeerWindow built = LoadGtkWindow(argv[1]);
  if (built.window == nullptr) return 1;
  QuitAfterFirstDraw(built.window);
  gtk_widget_show(built.window);
  gtk_main();
  DestroyGtkWindow(built);
  return 0;
}
