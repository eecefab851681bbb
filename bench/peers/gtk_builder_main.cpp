// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Peer 3: the window loaded by GtkBuilder from an embedded string; quits right after its first
// draw has been processed (with --stay it stays open, for looking at it).

#include "GtkWindow.h"

#include <cstring>

#include "mainicon.xpm"

namespace {
gboolean Quit(gpointer /*unused*/) {
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

// Runs after the window's own drawing; queues the quit with a zero-time timer.
gboolean FirstDraw(GtkWidget* /*window*/, cairo_t* /*cr*/, gpointer /*unused*/) {
  static bool seen = false;
  if (!seen) {
    seen = true;
    g_timeout_add(0, Quit, nullptr);
  }
  return FALSE;
}
}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "DejaVu Sans 8", nullptr);
  GdkPixbuf* icon = gdk_pixbuf_new_from_xpm_data(mainicon);  // the program's icon
  gtk_window_set_default_icon(icon);
  g_object_unref(icon);
  GtkPeerWindow built = BuildGtkWindow();
  if (built.window == nullptr) return 1;
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;  // --stay: keep it open
  if (!stay) g_signal_connect_after(built.window, "draw", G_CALLBACK(FirstDraw), nullptr);
  g_signal_connect(built.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show(built.window);
  gtk_main();
  DestroyGtkWindow(built);
  return 0;
}
