// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "GtkWindow.h"

#include <cstdio>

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
  GtkTreeModel* model = nullptr;
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return;
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  const int position = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  if (position == 0) gtk_stack_set_visible_child_name(GTK_STACK(pages), "TabSheet1");
  if (position == 1) gtk_stack_set_visible_child_name(GTK_STACK(pages), "TabSheet2");
}
}  // namespace

GtkPeerWindow BuildGtkWindow() {
  GtkPeerWindow built;
  built.builder = gtk_builder_new();
  GError* error = nullptr;
  if (gtk_builder_add_from_string(built.builder, kWindowDescription, sizeof kWindowDescription - 1, &error) ==
      0) {
    std::fprintf(stderr, "GtkBuilder: %s\n", error->message);
    g_error_free(error);
    return built;
  }
  gtk_builder_add_callback_symbol(built.builder, "TreeView1Change", G_CALLBACK(TreeView1Change));
  gtk_builder_connect_signals(built.builder, gtk_builder_get_object(built.builder, "Pages"));
  built.window = GTK_WIDGET(gtk_builder_get_object(built.builder, "Form1"));
  gtk_window_move(GTK_WINDOW(built.window), 320, 224);
  return built;
}

void DestroyGtkWindow(GtkPeerWindow& built) {
  if (built.window != nullptr) gtk_widget_destroy(built.window);
  if (built.builder != nullptr) g_object_unref(built.builder);
  built = GtkPeerWindow{};
}
