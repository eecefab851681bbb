// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Validator: checks a parsed form description against the registered classes and the form class.

#include "form/Syntax.h"
#include "form/ValidatedTree.h"
#include "names/NameMap.h"
#include "object/TypeInfo.h"

#include <cstddef>
#include <string>
#include <vector>

class TClass;

class EReadError;

namespace kit::form {

// One walk over the tree, in the order of the description, after it is parsed: first every
// object's name, then each object (its class, its place in its parent, its published member,
// then each of its assignments: the property, assigned once, its value), then every published
// member's object.
class Validator final {
public:
  // With `collect`, faults are gathered there and the check goes on past each one, skipping
  // only what depends on it, up to kMaxFaults: one more ends the check with a last entry
  // saying so. Without, the first fault is raised. With `notes`, the tree is
  // read as the generic form of `formClass` (see FormRoot): the root may name any class, and
  // what a form class would bind (a published member for each component, a handler for each
  // event) goes to `notes` instead of being a fault; the events are taken out of the tree.
  Validator(std::string source, const TClass& formClass, std::vector<EReadError>* collect = nullptr,
            std::vector<EReadError>* notes = nullptr);
  static constexpr std::size_t kMaxFaults = 100;

  // Checks the whole tree and fills in its class and property annotations. Nothing unknown
  // or ill-typed is ever skipped.
  void Validate(ObjectNode& root);
  // Validates `root` and hands it over as the applier's input; raises the first fault, also
  // when collecting.
  [[nodiscard]] ValidatedTree Check(ObjectNode root);

private:
  // Each object, in the order of the description.
  struct Named {
    TextView name;  // ObjectName
    SourcePos pos;  // where that is written
    TextView className;
    const TClass* cls = nullptr;  // its class, once found usable
    std::size_t parent = 0;       // the parent's place among objects_; npos for the root
    bool indexed = false;         // the first object of its name
  };
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  struct ValueCheck;  // CheckValue's visitor

  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  // Runs one check; in collecting mode a fault it raises is kept and the caller goes on.
  template <class F>
  bool Recover(F&& check);
  void CheckRoot(const ObjectNode& root);
  void CollectNames(const ObjectNode& node, std::size_t parent);
  void CheckObject(ObjectNode& node, const ObjectNode* parent);
  // Finds the class `node` names and checks it usable (registered, a component, creatable).
  [[nodiscard]] bool CheckClass(ObjectNode& node);
  void CheckChildClass(const ObjectNode& node, const ObjectNode& parent) const;
  void CheckMember(ObjectNode& node, const Named& named);
  void CheckMembersFound(const ObjectNode& root);
  void CheckAssignments(Assignments& assignments, const TClass& cls);
  void CheckValue(const Assignment& assignment, Value& value);
  // The first object of that name, or null.
  [[nodiscard]] const Named* FindObject(std::string_view name) const;
  // Every object's name in order of spelling, for hints.
  [[nodiscard]] std::vector<std::string> ObjectNames() const;

  std::string source_;
  const TClass& formClass_;
  std::vector<EReadError>* collect_;
  bool stopped_ = false;  // collecting, past kMaxFaults: nothing more is checked
  std::vector<EReadError>* notes_;
  std::string rootClass_;  // as the description names it
  std::vector<Named> objects_;
  NameMap<std::size_t> objectIndex_;     // the first object of each name, its place among objects_
  std::size_t visited_ = 0;              // objects CheckObject reached or skipped, in that order
  const ObjectNode* current_ = nullptr;  // the object whose properties are being checked
  std::size_t currentPlace_ = 0;         // its place among objects_
  std::size_t membersFound_ = 0;         // by CheckMember, for the first objects of their names
};

}  // namespace kit::form
