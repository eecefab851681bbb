// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: writes the big-form benchmark's window of P pages x C controls three ways.
//
//   bench_scale_gen P C DIR   writes DIR/scale-P-C.form (the library's description),
//                             DIR/scale-P-C.ui (QUiLoader) and DIR/scale-P-C.gtk (GtkBuilder)

#include "ScaleForms.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "bench_scale_gen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
    std::fputs("usage: bench_scale_gen PAGES CONTROLS DIR\n", stderr);
    return 2;
  }
  ScaleForms forms;
  forms.pages = std::atoi(argv[1]);
  forms.controls = std::atoi(argv[2]);
  const std::string base =
      std::string(argv[3]) + "/scale-" + std::to_string(forms.pages) + "-" + std::to_string(forms.controls);
  const bool ok = Write(base + ".form", forms.SheetsDescription()) &&
                  Write(base + ".ui", forms.UiDescription()) && Write(base + ".gtk", forms.GtkDescription());
  return ok ? 0 : 1;
}
