// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Exception: the library's base exception class, carrying a message string.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
  explicit Exception(std::string message);

  [[nodiscard]] const std::string& Message() const noexcept { return message_; }
  [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};
