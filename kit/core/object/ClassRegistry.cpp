// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/ClassRegistry.h"

#include "names/NameMap.h"
#include "object/Exception.h"
#include "object/TClass.h"

#include <algorithm>
#include <string>

namespace kit {

namespace {
// Keeps one map from class name to the address of its class, filled by registration and read by
// look-ups; it owns no class, so a registered one must outlive every use.
kit::NameMap<const TClass*>& TheRegistry() {
  // Built on the first call, so registering during another source file's static initialisation
  // finds a ready map.
  static kit::NameMap<const TClass*> registry;
  return registry;
}
}  // namespace

void RegisterClass(const TClass& cls) {
  const auto [it, added] = TheRegistry().try_emplace(cls.Name(), &cls);
  // try_emplace leaves an existing entry alone, so the first class keeps the name even when this
  // throws.
  if (!added && it->second != &cls) throw Exception("another class is registered as '" + cls.Name() + "'");
}

const TClass* FindClass(std::string_view name) {
  const kit::NameMap<const TClass*>& registry = TheRegistry();
  const auto it = registry.find(name);
  return it == registry.end() ? nullptr : it->second;
}

std::vector<const TClass*> RegisteredClasses() {
  std::vector<const TClass*> classes;
  for (const auto& entry : TheRegistry()) classes.push_back(entry.second);
  // Gives a name order whatever order the map iterates in.
  std::sort(classes.begin(), classes.end(),
            [](const TClass* a, const TClass* b) { return a->Name() < b->Name(); });
  return classes;
}

}  // namespace kit
