// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ErrorBoxProbe: reports the error box the entry routine shows, then dismisses it.

// Starts watching for a modal message box. When one shows, prints to stdout
//   box: <title>|<text>
//   Form1: null|set
//   other windows shown: <count>
// and accepts the box. Prints "no box" and exits with 3 if none shows within 10 s.
void StartErrorBoxProbe();

// Starts watching for the main form to show. When it does, prints to stdout
//   window: <title> icon: set|none
// and closes it as its close button would. Prints "no window" and exits with 3 if it does
// not show within 10 s; a message box meanwhile is reported as by StartErrorBoxProbe.
void StartWindowProbe();
