// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Peer 3: the window loaded by GtkBuilder from an embedded string; quits right after its first
// draw has been processed (with --stay it stays open, for looking at it).

#include "GtkWindow.h"

#include <cstring>

int main(int argc, char** argv) {
  StartGtkPeer(&argc, &argv);
  GtkPeerWindow built = BuildGtkWindow();
  if (built.window == nullptr) return 1;
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;  // --stay: keep it open
  if (!stay) QuitAfterFirstDraw(built.window);
  g_signal_connect(built.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show(built.window);
  gtk_main();
  DestroyGtkWindow(built);
  return 0;
}
