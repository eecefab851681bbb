// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// hostile_descriptions DIR LENGTH...: writes each case of HostileDescriptions.h at each length
// to DIR/<case>_<length>.form and lists them on standard output, one a line:
// "FILE strict|any faulty|builds" (strict: TForm1's own description, checked with
// `formtool check --resource TFORM1`).

#include "HostileDescriptions.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: hostile_descriptions DIR LENGTH...\n";
    return 2;
  }
  const std::string dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const auto length = static_cast<std::size_t>(std::strtoull(argv[i], nullptr, 10));
    if (length < 8) {
      std::cerr << "hostile_descriptions: a length is at least 8, not " << argv[i] << "\n";
      return 2;
    }
    for (const HostileDescription& c : HostileDescriptions(length)) {
      const std::string file = dir + "/" + c.what + "_" + std::to_string(length) + ".form";
      std::ofstream out(file, std::ios::binary);
      out << c.text;
      if (!out.flush()) {
        std::cerr << "hostile_descriptions: cannot write " << file << "\n";
        return 1;
      }
      std::cout << file << (c.strict ? " strict" : " any") << (c.faulty ? " faulty" : " builds") << "\n";
    }
  }
  return 0;
}
