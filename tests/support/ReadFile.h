// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ReadFile: a file's whole text, byte for byte, for tests that compare it or read it in.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The file's bytes as they are; empty where it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
