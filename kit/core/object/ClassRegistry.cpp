// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/ClassRegistry.h"

#include "object/Exception.h"
#include "object/TClass.h"

#include <map>
#include <string>

namespace kit {

namespace {
std::map<std::string, const TClass*, std::less<>>& Registry() {
  static std::map<std::string, const TClass*, std::less<>> registry;
  return registry;
}
}  // namespace

void RegisterClass(const TClass& cls) {
  auto [it, inserted] = Registry().emplace(cls.Name(), &cls);
  if (!inserted && it->second != &cls) throw Exception("another class is registered as '" + cls.Name() + "'");
}

const TClass* FindClass(std::string_view name) {
  const auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TClass*> RegisteredClasses() {
  std::vector<const TClass*> classes;
  for (const auto& entry : Registry()) classes.push_back(entry.second);
  return classes;
}

}  // namespace kit
