// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Validator: checks a parsed form description against the registered classes and the form class.

#include "form/ObjectListener.h"
#include "form/Syntax.h"
#include "form/ValidatedTree.h"
#include "object/NameIndex.h"
#include "object/TypeInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TClass;

class EReadError;

namespace kit::form {

class Parser;

class Validator final : private ObjectListener {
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
  // The same for the description `parser` reads, each object checked as soon as its
  // properties are read, while they are still in the caches. Raises the first fault, the
  // same as Check would.
  [[nodiscard]] ValidatedTree ParseAndCheck(Parser& parser);

private:
  // A class an object names, found usable (registered, a component, creatable), as the
  // objects of its name take it.
  struct KnownClass {
    TextView name;
    const TClass* cls = nullptr;
    const TClass* parentClass = nullptr;  // a class it was found fit to be a child of
    std::size_t recent = 0;               // its place in recent_
    TClassRef memberType = nullptr;       // a member type it was found to fit
  };

  // Each object, in the order of the description: what a reference to it or a fault about its
  // name needs, apart from its node, which moves while the tree is being parsed.
  struct Named {
    TextView name;  // ObjectName
    SourcePos pos;  // where that is written
    TextView className;
    const TClass* cls = nullptr;  // its class, once found usable
    std::size_t parent = 0;       // the parent's place among objects_; npos for the root
    std::size_t memberPlace = 0;  // of the form class's member of its name, or npos
    bool indexed = false;         // the first object of its name
  };
  // A reference met while parsing to an object not read yet, checked once all are.
  struct Deferred {
    TextView name;
    const ReferenceProperty* property;
    std::size_t from;  // the referring object's place among objects_
  };

  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  // Runs one check; in collecting mode a fault it raises is kept and the caller goes on.
  template <class F>
  bool Recover(F&& check);
  void PropertiesRead(ObjectNode& node, const ObjectNode* parent, int depth) override;
  void CheckRoot(const ObjectNode& root);
  void CollectNames(const ObjectNode& node, std::size_t parent);
  void CollectName(const ObjectNode& node, std::size_t parent);  // adds objects_.back()
  void CheckObject(ObjectNode& node, const ObjectNode* parent);
  // The object at objects_[visited_], its children left out: false when its class is unusable.
  bool CheckBody(ObjectNode& node, const ObjectNode* parent);
  void CheckMembersFound(const ObjectNode& root);
  // True when `target` is an object a reference of `property` from objects_[from] may name.
  [[nodiscard]] bool Fits(const Named& target, const ReferenceProperty& property, std::size_t from) const;
  // While parsing, a reference to a name not read yet is deferred: true then.
  bool Defers(TextView name, const ReferenceProperty& property);
  // The class `node` names, checked usable, or null after a fault.
  [[nodiscard]] KnownClass* UsableClass(ObjectNode& node);
  [[nodiscard]] static std::size_t KnownSlot(std::string_view name);  // its slot in known_
  void CheckChildClass(const ObjectNode& node, const ObjectNode& parent) const;
  void CheckMember(const ObjectNode& node, const Named& named, KnownClass& known);
  void CheckAssignments(Assignments& assignments, std::size_t recent);
  // The rest of a body, from `place` on, those before it found fit: as far as it goes on
  // in a shape with values that fit, then in full.
  [[gnu::noinline]] void CheckAssignmentsRest(Assignments& assignments, std::size_t recent,
                                              std::size_t place);
  // The rest of a body in full, from `place` on, those before it found fit.
  [[gnu::noinline]] void CheckAssignmentsFrom(Assignments& assignments, std::size_t recent,
                                              std::size_t place);
  // Another shape of the class of recent_[recent] that the body's first `place` assignments
  // fit and whose place `place` holds `name` among its distinct ones: made the active one,
  // true; else false.
  [[gnu::noinline]] bool OtherShape(const Assignments& assignments, std::size_t recent, std::size_t place,
                                    std::string_view name);
  // A body unlike each shape from `place` on: a shape of its first `place` properties made the
  // active one, for the rest of the body to fill in.
  [[gnu::noinline]] void NewShape(const Assignments& assignments, std::size_t recent, std::size_t place);
  // True for a value of a kind FitsAtOnce leaves out (a set, a reference, an event, a named
  // constant) that fits its property, seen without a fault; and for a record, or a list of
  // records, of the right kind, whose fields are checked later (`records` is set).
  [[gnu::noinline]] bool FitsRich(const PropertyInfo& property, const Value& value, bool& records);
  // The records among the first `count` assignments, which FitsRich let pass, checked.
  [[gnu::noinline]] void CheckRecords(Assignments& assignments, std::size_t count);
  // The class of that name, as FindClass finds it.
  [[nodiscard]] const TClass* ClassNamed(std::string_view name) const;
  void CheckValue(const Assignment& assignment, Value& value);
  // The property `name` of the class of recent_[recent], assigned at `place` in its body.
  [[nodiscard]] const PropertyInfo* FindProperty(std::size_t recent, std::size_t place,
                                                 std::string_view name);
  [[nodiscard]] std::size_t RecentOf(const TClass& cls);  // its place in recent_, added if new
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
  // Every object by name, the first of each name: an object named as a member of the form
  // class at that member's place, any other in the index, at its place in others_; each a
  // place among objects_.
  std::size_t memberCount_ = 0;  // of the form class
  std::vector<Named> objects_;
  std::vector<std::size_t> memberObjects_;
  NameIndex objectIndex_;
  std::vector<std::size_t> others_;
  std::size_t visited_ = 0;       // objects CheckObject reached or skipped, in that order
  bool namesUnique_ = true;       // no name was refused on its way into the index
  std::size_t membersFound_ = 0;  // objects whose published member was found
  // Classes found usable, by a few characters of their names (see UsableClass).
  static constexpr std::size_t kKnownClasses = 16;
  std::array<KnownClass, kKnownClasses> known_{};
  // The properties assigned so far in each body being checked (a record's above its object's),
  // with where each was first assigned.
  struct Assigned {
    const PropertyInfo* property;
    SourcePos pos;
  };
  std::vector<Assigned> assigned_;
  // For each class a body was checked of, the shapes of its last few bodies: the property each
  // place of such a body assigned (null where none was found). The active shape is the one the
  // last body took; a body unlike each shape replaces one of them from where it parted.
  struct Shape {
    std::vector<const PropertyInfo*> properties;
    // How many of the first places hold a property, each another one.
    std::size_t distinct = 0;
  };
  static constexpr std::size_t kShapes = 4;
  struct Recent {
    const TClass* cls;
    std::array<Shape, kShapes> shapes{};
    std::size_t count = 1;   // shapes in use
    std::size_t active = 0;  // the one the last body took
    std::size_t next = 1;    // the one a body unlike each replaces when all are in use
    // For each shape, the one the body after a body of that shape took last (see Follow).
    std::array<std::uint8_t, kShapes> follows{0, 1, 2, 3};
    std::size_t last = 0;  // the shape of the last body
    static_assert(kShapes == 4);
  };
  std::vector<Recent> recent_;
  // After a body: the shape it took noted, the shape the next body begins in made active.
  static void Follow(Recent& r);
  const ObjectNode* current_ = nullptr;  // the object whose properties are being checked
  std::size_t currentPlace_ = 0;         // its place among objects_
  // While parsing (ParseAndCheck): the place among objects_ of the object open at each depth,
  // the references deferred, and whether a fault was met.
  bool parsing_ = false;
  std::vector<std::size_t> open_;
  std::vector<Deferred> deferred_;
  bool failed_ = false;
  const HandlerInfo* lastHandler_ = nullptr;        // the handler FitsRich found last
  const ObjectProperty* recordProperty_ = nullptr;  // the property CheckRecords met last
  std::size_t recordRecent_ = 0;                    // its type's place in recent_
};

}  // namespace kit::form
