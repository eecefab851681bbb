// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/ComponentChildren.h"

#include "object/TComponent.h"

namespace kit::form {

std::vector<TComponent*> ComponentChildren(const TComponent& root, const TComponent& node) {
  std::vector<TComponent*> children;
  // Every call scans all that `root` owns, so Walker's one call per component makes the walk
  // quadratic.
  for (int i = 0; i < root.ComponentCount(); ++i) {
    TComponent* c = root.Components(i);
    const TComponent* parent = c->GetParentComponent();
    // A component whose parent lies outside the tree matches no node visited, so Walker::Run finds
    // it unvisited and throws.
    if (parent == &node || (parent == nullptr && &node == &root)) children.push_back(c);
  }
  return children;
}

}  // namespace kit::form
