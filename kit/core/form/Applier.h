// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Applier: builds the components of a validated description into a root component of its form class.

#include "form/Syntax.h"
#include "form/ValidatedTree.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class EReadError;

class TComponent;
class TObject;

namespace kit {
struct MemberInfo;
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
  // step raises, what this read changed is undone before the exception goes on: every
  // component created here is destroyed, every member it filled is reset, and the root gets
  // back its name and the values the description set (but for the items a collection of the
  // root was given, which no class table takes out, and an event of the root that held a
  // function set by code). A failed load leaves nothing behind.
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
  // Keeps, for Rollback, how to put back the values `assignments` are about to change.
  void Remember(TObject& target, const Assignments& assignments);
  // Gives `component` the name its node says, or raises EReadError at that name.
  void Name(TComponent& component, const ObjectNode& node);
  void Rollback() noexcept;

  std::string source_;
  TComponent& root_;
  std::vector<TComponent*> created_;                                // in order of creation
  std::vector<std::pair<const MemberInfo*, TComponent*>> members_;  // to fill, in order of creation
  std::vector<const MemberInfo*> filled_;                           // the root's members this read filled
  // What the root was before this read: its name, whether it was loading, and how to put back
  // each value the description sets, in the order set.
  std::string rootName_;
  bool rootLoading_ = false;
  std::vector<std::function<void()>> undo_;
  std::vector<Fixup> fixups_;
  // What a string or a list of lines is handed to its setter in, kept from one value to the
  // next so that their buffers are reused (a setter copies what it keeps).
  std::string text_;
  std::vector<std::string> lines_;
};

}  // namespace kit::form
