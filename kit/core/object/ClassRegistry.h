// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ClassRegistry: the classes a form description may name, found by class name.

#include <string_view>
#include <vector>

class TClass;

namespace kit {

// Makes `cls` known by its name. Registering the same class again does nothing; another class
// under a registered name raises Exception.
void RegisterClass(const TClass& cls);
// The registered class of that name, or null.
[[nodiscard]] const TClass* FindClass(std::string_view name);
// Every registered class, by name.
[[nodiscard]] std::vector<const TClass*> RegisteredClasses();

}  // namespace kit
