// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TextView: a name or text of a syntax tree, a view into its TextStore that joins onto strings.

#include <string>
#include <string_view>

namespace kit::form {

// A std::string_view that also turns into a std::string where one is wanted, and joins with
// `+` like one, so that messages and setters taking strings read a tree's texts as before.
// It never owns what it views: see TextStore.
class TextView : public std::string_view {
public:
  constexpr TextView() noexcept = default;
  constexpr TextView(std::string_view text) noexcept
      : std::string_view(text) {}  // NOLINT(google-explicit-constructor)
  constexpr TextView(const char* text) noexcept
      : std::string_view(text) {}  // NOLINT(google-explicit-constructor)
  // A view of a temporary string would dangle at once.
  TextView(std::string&&) = delete;

  operator std::string() const { return std::string(data(), size()); }  // NOLINT(google-explicit-constructor)

  friend std::string operator+(std::string left, TextView right) { return left.append(right); }
  friend std::string operator+(TextView left, const std::string& right) {
    return std::string(left).append(right);
  }
  friend std::string operator+(const char* left, TextView right) { return std::string(left).append(right); }
  friend std::string operator+(TextView left, const char* right) { return std::string(left).append(right); }
  friend std::string operator+(TextView left, char right) { return std::string(left) += right; }
};

}  // namespace kit::form
