// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: runs programs alternately and times each run.
//
//   bench_spawn ROUNDS PROGRAM...
//
// Round r runs every program once, the order rotated by r (A B C, B C A, ...), each to its
// end before the next starts. For each run it prints
//   run round=R program=P wall_ms=W maxrss_kb=K
// W: from just before posix_spawn to the reaped exit, on the monotonic clock; K: the child's
// peak resident set from wait4. Children inherit the environment; their standard output goes
// to standard error, so that standard output carries the figures only. A run that fails ends
// the whole bench with status 1.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {
double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: bench_spawn ROUNDS PROGRAM...\n", stderr);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::vector<char*> programs(argv + 2, argv + argc);
  const std::size_t n = programs.size();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);

  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < n; ++i) {
      char* program = programs[(i + static_cast<std::size_t>(round)) % n];
      char* childArgv[] = {program, nullptr};
      const double start = NowMs();
      pid_t pid = 0;
      if (posix_spawn(&pid, program, &actions, nullptr, childArgv, environ) != 0) {
        std::fprintf(stderr, "bench_spawn: cannot start %s\n", program);
        return 1;
      }
      int status = 0;
      rusage usage{};
      if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("bench_spawn: wait4");
        return 1;
      }
      const double wall = NowMs() - start;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_spawn: %s failed (status %d)\n", program, status);
        return 1;
      }
      std::printf("run round=%d program=%s wall_ms=%.3f maxrss_kb=%ld\n", round, program, wall,
                  usage.ru_maxrss);
      std::fflush(stdout);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return 0;
}
