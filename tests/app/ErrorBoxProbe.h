#pragma once
// ErrorBoxProbe: reports the error box the entry routine shows, then dismisses it.

// Starts watching for a modal message box. When one shows, prints to stdout
//   box: <title>|<text>
//   Form1: null|set
//   other windows shown: <count>
// and accepts the box. Prints "no box" and exits with 3 if none shows within 10 s.
void StartErrorBoxProbe();
