// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Applier: builds the components of a validated description into a root component of its form class.

#include "form/Syntax.h"
#include "form/ValidatedTree.h"

#include <string>
#include <string_view>
#include <vector>

class EReadError;

class TComponent;
class TObject;

namespace kit {
struct ReferenceProperty;
}  // namespace kit

namespace kit::form {

// Private to the reader: FormReader's functions are its only users, and a tree reaches it
// only as a ValidatedTree.
class Applier {
  friend void ReadComponent(TComponent& root, std::string_view text, const std::string& source,
                            std::vector<EReadError>* notes);
  friend void ReadOwnedComponent(TComponent& root, std::string text, const std::string& source,
                                 std::vector<EReadError>* notes);
  friend void ReadComponentResource(TComponent& root);

  Applier(std::string source, TComponent& root);

  // Creates every child object, assigns the stored values, fills the root's published members,
  // binds events and resolves references, then tells each new component it is loaded. If any
  // step raises, every component created here is destroyed and every member it filled is reset
  // before the exception goes on: a failed load leaves nothing behind.
  void Apply(const ValidatedTree& tree);

  struct Fixup {
    TObject* target;
    const ReferenceProperty* property;
    std::string name;
    SourcePos pos;
  };

  void Build(const ObjectNode& tree);
  void CreateChildren(const ObjectNode& node, TComponent& parent);
  void Assign(TObject& target, const Assignments& assignments);
  void AssignOne(TObject& target, const Assignment& assignment);
  void ResolveFixups();
  void Rollback() noexcept;

  std::string source_;
  TComponent& root_;
  std::vector<TComponent*> created_;  // in order of creation
  std::vector<Fixup> fixups_;
  // What a string or a list of lines is handed to its setter in, kept from one value to the
  // next so that their buffers are reused (a setter copies what it keeps).
  std::string text_;
  std::vector<std::string> lines_;
};

}  // namespace kit::form
