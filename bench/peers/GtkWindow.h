// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Peer 3: the same window loaded by GtkBuilder (GTK 3) from a description embedded as a string.

#include <gtk/gtk.h>

struct GtkPeerWindow {
  GtkBuilder* builder = nullptr;  // owns the list store and text buffer
  GtkWidget* window = nullptr;    // the top-level window, not shown yet
};

// Builds the window and connects the tree's change handler by its handler name.
// window is null when the description cannot be read.
GtkPeerWindow BuildGtkWindow();

// Destroys what BuildGtkWindow built.
void DestroyGtkWindow(GtkPeerWindow& built);
