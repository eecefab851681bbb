// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Bench only: the CPU time of the whole process (all its threads), in seconds. The in-process
// benches time with it rather than the wall clock, so that other work on a shared machine
// (builds, other tests) inflates their figures as little as possible. Start-up is timed on the
// wall clock instead: the time a program spends waiting counts there.

#include <ctime>

inline double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
