// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ComponentChildren: the components a description nests inside one of its objects.

#include <vector>

class TComponent;

namespace kit::form {

// The components `root` owns whose parent component (TComponent::GetParentComponent) is
// `node`, in the order `root` owns them, which is the order the reader made them in. Inside
// the root also go the components that have no parent at all.
[[nodiscard]] std::vector<TComponent*> ComponentChildren(const TComponent& root, const TComponent& node);

}  // namespace kit::form
