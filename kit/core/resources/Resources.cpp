// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "resources/Resources.h"

namespace kit {

const ResourceEntry* FindResource(std::string_view kind, std::string_view name) {
  for (const ResourceEntry& entry : ApplicationResources())
    if (entry.kind == kind && entry.name == name) return &entry;
  return nullptr;
}

}  // namespace kit
