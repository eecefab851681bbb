// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/ClassRegistry.h"

#include "object/Exception.h"
#include "object/NameIndex.h"
#include "object/TClass.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace kit {

namespace {
// The classes in order of registration, found by name through the index.
struct Registry {
  // A name's position in the index is its class's place in `classes`, so the two must grow
  // together and `classes` must keep its order.
  NameIndex index;
  std::vector<const TClass*> classes;
};
// Built on the first call, so that static initialisers elsewhere can register classes in whatever
// order they run.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

// Only the address is kept: `cls` must outlive its use through the registry.
void RegisterClass(const TClass& cls) {
  Registry& registry = TheRegistry();
  // A known name gives its old position, a new one the next: with three classes registered, 3,
  // which equals the size.
  const std::size_t at = registry.index.Add(cls.Name());
  if (at == registry.classes.size())
    registry.classes.push_back(&cls);
  else if (registry.classes[at] != &cls)
    throw Exception("another class is registered as '" + cls.Name() + "'");
}

const TClass* FindClass(std::string_view name) {
  const Registry& registry = TheRegistry();
  const std::size_t at = registry.index.Find(name);
  return at == NameIndex::npos ? nullptr : registry.classes[at];
}

std::vector<const TClass*> RegisteredClasses() {
  // A copy is sorted, since sorting the registry's own list would part it from the index.
  std::vector<const TClass*> classes = TheRegistry().classes;
  std::sort(classes.begin(), classes.end(),
            [](const TClass* a, const TClass* b) { return a->Name() < b->Name(); });
  return classes;
}

}  // namespace kit
