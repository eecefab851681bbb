// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Peer 3: the same window loaded by GtkBuilder (GTK 3) from a description embedded as a string
// (or, for the big form, from a file), and how the GTK peers start and end.

#include <gtk/gtk.h>

struct GtkPeerWindow {
  GtkBuilder* builder = nullptr;  // owns the list store and text buffer
  GtkWidget* window = nullptr;    // the top-level window, not shown yet
};

// Starts GTK as every GTK peer runs: the program's font and window icon.
void StartGtkPeer(int* argc, char*** argv);

// Builds the window and connects the tree's change handler by its handler name.
// Both members are null when the description cannot be read.
GtkPeerWindow BuildGtkWindow();

// The same from a description in a file (bench_scale_gen's), whose tree's entries choose the
// pages "TabSheet1", "TabSheet2", ... by their positions.
GtkPeerWindow LoadGtkWindow(const char* path);

// Quits the main loop right after the window's first draw has been processed.
void QuitAfterFirstDraw(GtkWidget* window);

// Destroys what BuildGtkWindow built.
void DestroyGtkWindow(GtkPeerWindow& built);
