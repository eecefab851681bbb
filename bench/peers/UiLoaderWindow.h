// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Peer 2: the window loaded from the Qt Designer form ":/Form1.ui" (a Qt resource) by QUiLoader.

class QUiLoader;
class QWidget;

// Loads the window with `loader` and connects the tree's change handler, finding both ends by
// their object names. The caller owns the window; null when the form cannot be read.
QWidget* LoadUiWindow(QUiLoader& loader);
