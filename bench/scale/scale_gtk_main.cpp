// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: peer 3 with a big form: GtkBuilder loading what bench_scale_gen wrote, from
// start to first draw to exit (as peer_gtk_builder).
//
//   peer_scale_gtk FILE.gtk

#include <cstdio>
#include <string>

#include <gtk/gtk.h>

#include "mainicon.xpm"

namespace {
gboolean Quit(gpointer /*unused*/) {
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

gboolean FirstDraw(GtkWidget* /*window*/, cairo_t* /*cr*/, gpointer /*unused*/) {
  static bool seen = false;
  if (!seen) {
    seen = true;
    g_timeout_add(0, Quit, nullptr);
  }
  return FALSE;
}

// The tree chooses the page by the position of its selected entry.
void TreeView1Change(GtkTreeSelection* selection, gpointer pages) {
  GtkTreeModel* model = nullptr;
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return;
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  const int position = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  gtk_stack_set_visible_child_name(GTK_STACK(pages), ("TabSheet" + std::to_string(position + 1)).c_str());
}
}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 2) {
    std::fputs("usage: peer_scale_gtk FILE.gtk\n", stderr);
    return 2;
  }
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "DejaVu Sans 8", nullptr);
  GdkPixbuf* icon = gdk_pixbuf_new_from_xpm_data(mainicon);
  gtk_window_set_default_icon(icon);
  g_object_unref(icon);
  GtkBuilder* builder = gtk_builder_new();
  GError* error = nullptr;
  if (gtk_builder_add_from_file(builder, argv[1], &error) == 0) {
    std::fprintf(stderr, "peer_scale_gtk: %s\n", error->message);
    g_error_free(error);
    g_object_unref(builder);
    return 1;
  }
  gtk_builder_add_callback_symbol(builder, "TreeView1Change", G_CALLBACK(TreeView1Change));
  gtk_builder_connect_signals(builder, gtk_builder_get_object(builder, "Pages"));
  GtkWidget* window = GTK_WIDGET(gtk_builder_get_object(builder, "Form1"));
  gtk_window_move(GTK_WINDOW(window), 320, 224);
  g_signal_connect_after(window, "draw", G_CALLBACK(FirstDraw), nullptr);
  gtk_widget_show(window);
  gtk_main();
  gtk_widget_destroy(window);
  g_object_unref(builder);
  return 0;
}
