// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ValidatedTree: a description's syntax tree that passed validation, the only input the applier takes.

#include "form/Syntax.h"

#include <utility>

class TClass;

namespace kit::form {

class ValidatedTree {
public:
  [[nodiscard]] const ObjectNode& Root() const noexcept { return root_; }
  // The form class the tree was checked against: the class of the root it may build.
  [[nodiscard]] const TClass& FormClass() const noexcept { return *formClass_; }

private:
  friend class Validator;  // the only maker
  ValidatedTree(ObjectNode root, const TClass& formClass) : root_(std::move(root)), formClass_(&formClass) {}

  ObjectNode root_;
  const TClass* formClass_;
};

}  // namespace kit::form
