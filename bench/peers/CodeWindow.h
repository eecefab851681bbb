// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Peer 1, the floor: the window built by hand-written Qt Widgets code.

class QWidget;

// The window, not shown yet: caption "Form1", frame at (320,224), client 356x217, DejaVu Sans
// 11 px; a tree (16,24) 121x161 with "Show Sheet1" and "Show Sheet2" in front of a framed page
// stack filling the client area; page 1 a plain-text memo (168,48) 113x89, page 2 a line edit
// (168,80) 121x21. Choosing tree entry 0/1 shows page 1/2. The caller owns the window.
QWidget* BuildCodeWindow();
