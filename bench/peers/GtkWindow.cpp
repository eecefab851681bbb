// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "GtkWindow.h"

#include <cstdio>
#include <string>

#include "mainicon.xpm"

namespace {
// The window: a fixed layout holding a framed page stack filling the client area and, in front
// of it, the tree list in a scrolled frame; page 1 a text view, page 2 an entry.
const char kWindowDescription[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk+" version="3.20"/>
  <object class="GtkListStore" id="Items">
    <columns>
      <column type="gchararray"/>
    </columns>
    <data>
      <row><col id="0">Show Sheet1</col></row>
      <row><col id="0">Show Sheet2</col></row>
    </data>
  </object>
  <object class="GtkTextBuffer" id="Memo1Text">
    <property name="text">This is Sheet 1 !!!</property>
  </object>
  <object class="GtkWindow" id="Form1">
    <property name="title">Form1</property>
    <property name="default-width">356</property>
    <property name="default-height">217</property>
    <child>
      <object class="GtkFixed" id="Client">
        <property name="visible">True</property>
        <child>
          <object class="GtkFrame" id="PageControl1">
            <property name="visible">True</property>
            <property name="width-request">356</property>
            <property name="height-request">217</property>
            <property name="shadow-type">in</property>
            <child>
              <object class="GtkStack" id="Pages">
                <property name="visible">True</property>
                <child>
                  <object class="GtkFixed" id="TabSheet1">
                    <property name="visible">True</property>
                    <child>
                      <object class="GtkTextView" id="Memo1">
                        <property name="visible">True</property>
                        <property name="width-request">113</property>
                        <property name="height-request">89</property>
                        <property name="buffer">Memo1Text</property>
                        <property name="wrap-mode">word</property>
                      </object>
                      <packing>
                        <property name="x">168</property>
                        <property name="y">48</property>
                      </packing>
                    </child>
                  </object>
                  <packing>
                    <property name="name">TabSheet1</property>
                  </packing>
                </child>
                <child>
                  <object class="GtkFixed" id="TabSheet2">
                    <property name="visible">True</property>
                    <child>
                      <object class="GtkEntry" id="Edit1">
                        <property name="visible">True</property>
                        <property name="width-request">121</property>
                        <property name="height-request">21</property>
                        <property name="width-chars">1</property>
                        <property name="text">This is Sheet 2!!!</property>
                      </object>
                      <packing>
                        <property name="x">168</property>
                        <property name="y">80</property>
                      </packing>
                    </child>
                  </object>
                  <packing>
                    <property name="name">TabSheet2</property>
                  </packing>
                </child>
              </object>
            </child>
          </object>
          <packing>
            <property name="x">0</property>
            <property name="y">0</property>
          </packing>
        </child>
        <child>
          <object class="GtkScrolledWindow" id="TreeFrame">
            <property name="visible">True</property>
            <property name="width-request">121</property>
            <property name="height-request">161</property>
            <property name="shadow-type">in</property>
            <child>
              <object class="GtkTreeView" id="TreeView1">
                <property name="visible">True</property>
                <property name="model">Items</property>
                <property name="headers-visible">False</property>
                <property name="show-expanders">True</property>
                <property name="enable-tree-lines">True</property>
                <property name="level-indentation">19</property>
                <child internal-child="selection">
                  <object class="GtkTreeSelection">
                    <signal name="changed" handler="TreeView1Change"/>
                  </object>
                </child>
                <child>
                  <object class="GtkTreeViewColumn">
                    <child>
                      <object class="GtkCellRendererText"/>
                      <attributes>
                        <attribute name="text">0</attribute>
                      </attributes>
                    </child>
                  </object>
                </child>
              </object>
            </child>
          </object>
          <packing>
            <property name="x">16</property>
            <property name="y">24</property>
          </packing>
        </child>
      </object>
    </child>
  </object>
</interface>
)";

// The change handler: the tree chooses the page by the position of its selected entry.
void TreeView1Change(GtkTreeSelection* selection, gpointer pages) {
  // Filled in by the selection query below, so the handler needs no pointer to the model of its
  // own.
  GtkTreeModel* model = nullptr;
  GtkTreeIter iter;
  // The signal also arrives when the selection becomes empty; the page on show then stays. This
  // query works for selections of at most one row, which is the tree view's default mode.
  if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return;
  // The path is a new object that this handler must free. The index array read from it belongs to
  // the path, so the position is copied out before the free.
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  // Index 0 of the path is the top-level row. The embedded list is flat, so that is the row
  // itself: "Show Sheet2" gives 1.
  const int position = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  // Rows count from 0 and page names from 1: row 1 selects "TabSheet2", the name given in that
  // page's packing. The temporary string lives until the call returns, so its character pointer
  // stays valid.
  gtk_stack_set_visible_child_name(GTK_STACK(pages), ("TabSheet" + std::to_string(position + 1)).c_str());
}

// What both builds do once the builder holds the description (`read`, false with `error` set
// when it could not): the handler connected, the window placed.
GtkPeerWindow Connect(GtkBuilder* builder, bool read, GError* error) {
  // The builder goes into the result at once, so the failure path can release it through
  // DestroyGtkWindow; the window stays null until the lookup below.
  GtkPeerWindow built{.builder = builder};
  if (!read) {
    std::fprintf(stderr, "GtkBuilder: %s\n", error->message);
    g_error_free(error);
    // Takes the result by reference, drops the builder and clears both members. The caller
    // therefore gets an empty struct with nothing to release, and tests the window for null.
    DestroyGtkWindow(built);
    return built;
  }
  // Must come before the signals are connected. The handler is local to this source file, so a
  // lookup among the program's exported symbols would not find it; this entry ties the name in the
  // description to the function.
  gtk_builder_add_callback_symbol(builder, "TreeView1Change", G_CALLBACK(TreeView1Change));
  // The second argument becomes the user data of the connected handlers, which is how
  // TreeView1Change receives the stack. A description loaded from a file therefore also needs a
  // GtkStack with the id "Pages".
  gtk_builder_connect_signals(builder, gtk_builder_get_object(builder, "Pages"));
  // The lookup adds no reference. GTK itself keeps a top-level window alive until it is destroyed,
  // which DestroyGtkWindow does explicitly.
  built.window = GTK_WIDGET(gtk_builder_get_object(builder, "Form1"));
  gtk_window_move(GTK_WINDOW(built.window), 320, 224);
  return built;
}

// Timer callback that ends the running main loop; returning G_SOURCE_REMOVE makes it fire once.
gboolean Quit(gpointer /*unused*/) {
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

// Runs after the window's own drawing; queues the quit with a zero-time timer.
gboolean FirstDraw(GtkWidget* /*window*/, cairo_t* /*cr*/, gpointer /*unused*/) {
  // Drawing happens again on later repaints, so this flag lets just the first one queue a quit. It
  // is static and thus shared by all windows of the process: one quit is queued per run.
  static bool seen = false;
  if (!seen) {
    seen = true;
    // Leaves the quit to a later pass of the main loop, so the drawing in progress can finish
    // first.
    g_timeout_add(0, Quit, nullptr);
  }
  // FALSE tells GTK that the draw event is not consumed, so its normal handling goes on.
  return FALSE;
}
}  // namespace

void StartGtkPeer(int* argc, char*** argv) {
  // Has to run before the other GTK calls here. It takes pointers because it removes the options
  // GTK recognises from the argument list, leaving the program's own options for the caller to
  // read afterwards.
  gtk_init(argc, argv);
  // Set before a window is built, so that its widgets are measured with this font from the start.
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "DejaVu Sans 8", nullptr);
  GdkPixbuf* icon = gdk_pixbuf_new_from_xpm_data(mainicon);  // the program's icon
  gtk_window_set_default_icon(icon);
  // The default icon list holds its own reference, so the one from loading is given up here.
  g_object_unref(icon);
}

GtkPeerWindow BuildGtkWindow() {
  GtkBuilder* builder = gtk_builder_new();
  GError* error = nullptr;
  // sizeof counts the array's closing zero byte, so one is subtracted to pass the length of the
  // XML text alone. A return of 0 means failure, with the reason in the error.
  const bool read =
      gtk_builder_add_from_string(builder, kWindowDescription, sizeof kWindowDescription - 1, &error) != 0;
  // Hands the builder over: on success it travels in the result, on failure Connect has already
  // released it.
  return Connect(builder, read, error);
}

GtkPeerWindow LoadGtkWindow(const char* path) {
  GtkBuilder* builder = gtk_builder_new();
  GError* error = nullptr;
  // A missing file and a malformed description both end up in the error, so Connect reports them
  // the same way as for the embedded text.
  const bool read = gtk_builder_add_from_file(builder, path, &error) != 0;
  return Connect(builder, read, error);
}

void QuitAfterFirstDraw(GtkWidget* window) {
  // Connecting after the default handler means FirstDraw runs once the window and its children
  // have drawn. Call this before showing the window, or its first draw may already be over.
  g_signal_connect_after(window, "draw", G_CALLBACK(FirstDraw), nullptr);
}

void DestroyGtkWindow(GtkPeerWindow& built) {
  // The window goes first: the builder holds references to the objects it made, so the pointer is
  // still valid here even if the user has already closed the window. Releasing the builder alone
  // would not destroy a top-level window.
  if (built.window != nullptr) gtk_widget_destroy(built.window);
  if (built.builder != nullptr) g_object_unref(built.builder);
  // Clearing both members makes a second call on the same struct do nothing.
  built = GtkPeerWindow{};
}
