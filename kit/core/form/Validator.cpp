// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Validator.h"

#include "form/EReadError.h"
#include "names/Identifier.h"
#include "names/NearestName.h"
#include "names/Quote.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace kit::form {

namespace {
std::string At(SourcePos pos) { return std::to_string(pos.line) + ":" + std::to_string(pos.column); }

std::string KindOf(const Value& value) {
  switch (value.data.index()) {
  case 0: return "an integer";
  case 1: return "a string";
  case 2: return "identifier " + Quote(std::get<Value::Identifier>(value.data).name);
  case 3: return "a list";
  default: return "a record";
  }
}

// Every unknown name is answered with the nearest name valid at its place (NearestName): these
// list the names of each kind.
std::vector<std::string> ComponentClassNames() {
  std::vector<std::string> names;
  for (const TClass* cls : RegisteredClasses())
    if (cls->IsComponent() && cls->IsCreatable()) names.push_back(cls->Name());
  return names;
}

std::vector<std::string> MemberNames(const TClass& cls) {
  std::vector<std::string> names;
  for (const MemberInfo* member : cls.Members()) names.emplace_back(member->name);
  return names;
}

std::vector<std::string> ConstantNames(const TIdentMap& constants) {
  std::vector<std::string> names;
  names.reserve(constants.entries.size());
  for (const auto& entry : constants.entries) names.push_back(entry.first);
  return names;
}

// ObjectName, and where it is written: the value of the `Name` property that renames the
// object, else its header.
std::pair<TextView, SourcePos> NameAndPos(const ObjectNode& node) {
  for (const Assignment& a : node.properties)
    if (a.name == "Name")
      if (const auto* text = std::get_if<Value::String>(&a.value.data)) return {text->text, a.value.pos};
  return {node.name, node.pos};
}

// The generic form binds no event: its checked events are taken out.
void EraseEvents(Assignments& assignments) {
  std::erase_if(assignments, [](const Assignment& a) {
    return a.property != nullptr && std::holds_alternative<EventProperty>(a.property->type);
  });
}

std::size_t CountObjects(const ObjectNode& node) {
  std::size_t count = 1;
  for (const ObjectNode& child : node.children) count += CountObjects(child);
  return count;
}
}  // namespace

Validator::Validator(std::string source, const TClass& formClass, std::vector<EReadError>* collect,
                     std::vector<EReadError>* notes)
    : source_(std::move(source)), formClass_(formClass), collect_(collect), notes_(notes) {}

void Validator::Fail(SourcePos pos, const std::string& what) const { throw EReadError(source_, pos, what); }

// Past kMaxFaults faults a description is no draft with slips in it, and each more fault costs
// a search for a hint: the check stops.
template <class F>
bool Validator::Recover(F&& check) {
  if (stopped_) return false;
  try {
    check();
    return true;
  } catch (const EReadError& e) {
    if (collect_ == nullptr) throw;
    stopped_ = collect_->size() == kMaxFaults;
    collect_->push_back(
        stopped_ ? EReadError(source_, e.Pos(),
                              "more than " + std::to_string(kMaxFaults) + " faults; the check stops here")
                 : e);
    return false;
  }
}

void Validator::Validate(ObjectNode& root) {
  rootClass_ = root.className;
  Recover([&] { CheckRoot(root); });
  const std::size_t objects = CountObjects(root);
  objects_.reserve(objects);
  objectIndex_.reserve(objects);
  CollectNames(root, npos);
  CheckObject(root, nullptr);
  if (notes_ == nullptr) CheckMembersFound(root);
}

ValidatedTree Validator::Check(ObjectNode root) {
  const std::size_t before = collect_ != nullptr ? collect_->size() : 0;
  Validate(root);
  if (collect_ != nullptr && collect_->size() > before) throw(*collect_)[before];
  return ValidatedTree(std::move(root), formClass_);
}

void Validator::CheckRoot(const ObjectNode& root) {
  if (notes_ == nullptr && root.className != formClass_.Name())
    Fail(root.classPos, "the root object is a " + Quote(root.className) + ", expected " + formClass_.Name());
}

// Every name first, so that a reference may name an object further down.
void Validator::CollectNames(const ObjectNode& node, std::size_t parent) {
  const std::pair<TextView, SourcePos> written = NameAndPos(node);
  const TextView name = written.first;
  const SourcePos pos = written.second;
  const std::size_t self = objects_.size();
  objects_.push_back(Named{name, pos, node.className, nullptr, parent});
  Recover([&] {
    if (!IsIdentifier(name)) Fail(pos, "Name must be an identifier, found " + Quote(name));
    const auto [first, added] = objectIndex_.try_emplace(std::string(name), self);
    if (!added)
      Fail(pos, "duplicate name " + Quote(name) + " (first at " + At(objects_[first->second].pos) + ")");
    objects_[self].indexed = true;
  });
  for (const ObjectNode& child : node.children) CollectNames(child, self);
}

const Validator::Named* Validator::FindObject(std::string_view name) const {
  const auto it = objectIndex_.find(name);
  return it == objectIndex_.end() ? nullptr : &objects_[it->second];
}

// In the order a sorted map of the names would list them, which decides between two names as
// near as each other.
std::vector<std::string> Validator::ObjectNames() const {
  std::vector<std::string> names;
  for (const Named& object : objects_)
    if (object.indexed) names.emplace_back(object.name);
  std::sort(names.begin(), names.end());
  return names;
}

// An object whose class is unusable is left out with everything in it; a misplaced object
// or one without its member is still checked inside.
void Validator::CheckObject(ObjectNode& node, const ObjectNode* parent) {
  const std::size_t place = visited_++;
  Named& named = objects_[place];
  if (parent == nullptr) {
    node.cls = &formClass_;
  } else {
    if (!CheckClass(node)) {
      visited_ += CountObjects(node) - 1;  // the objects inside, left out with it
      return;
    }
    Recover([&] { CheckChildClass(node, *parent); });
    if (notes_ != nullptr)
      notes_->emplace_back(source_, named.pos,
                           "note: " + Quote(named.name) + " would be a published member (" +
                               node.cls->Name() + "*" +
                               (named.name.size() > kQuotedMax ? std::string() : " " + named.name) + ") of " +
                               Cut(rootClass_));
    else
      Recover([&] { CheckMember(node, named); });
  }
  named.cls = node.cls;
  current_ = &node;
  currentPlace_ = place;
  CheckAssignments(node.properties, *node.cls);
  for (ObjectNode& child : node.children) CheckObject(child, &node);
}

bool Validator::CheckClass(ObjectNode& node) {
  return Recover([&] {
    const TClass* cls = FindClass(node.className);
    if (cls == nullptr)
      Fail(node.classPos,
           "unknown class " + Quote(node.className) + DidYouMean(node.className, ComponentClassNames()));
    if (!cls->IsComponent()) Fail(node.classPos, "class " + Quote(node.className) + " is not a component");
    if (!cls->IsCreatable()) Fail(node.classPos, "class " + Quote(node.className) + " cannot be created");
    node.cls = cls;
  });
}

void Validator::CheckChildClass(const ObjectNode& node, const ObjectNode& parent) const {
  const TClass* base = parent.cls->ChildBase();
  if (base == nullptr)
    Fail(node.pos, parent.cls->Name() + " " + Quote(ObjectName(parent)) + " cannot hold child objects");
  if (!node.cls->InheritsFrom(*base))
    Fail(node.classPos, parent.cls->Name() + " " + Quote(ObjectName(parent)) + " holds only " + base->Name() +
                            " objects, not " + node.cls->Name());
}

// A component the class lacks is most often one just added to the description: the message
// says how to declare it, after the nearest published name in case it is a misspelling.
void Validator::CheckMember(ObjectNode& node, const Named& named) {
  const TextView name = named.name;
  const MemberInfo* member = formClass_.FindMember(name);
  if (member == nullptr) {
    const std::string hint = DidYouMean(name, MemberNames(formClass_));
    // The declaration to write, unless the name is too long to show whole four times.
    const std::string declare = name.size() > kQuotedMax
                                    ? "it in " + formClass_.Name() + " and its class table"
                                    : "'" + node.cls->Name() + "* " + name + " = nullptr;' in " +
                                          formClass_.Name() + " and '.Member(\"" + name + "\", &" +
                                          formClass_.Name() + "::" + name + ")' in its class table";
    Fail(named.pos, "no published member " + Quote(name) + " in " + formClass_.Name() +
                        (hint.empty() ? "; declare " : hint + " Or declare ") + declare +
                        " (formtool class writes both)");
  }
  if (named.indexed) ++membersFound_;
  if (!node.cls->InheritsFrom(member->type()))
    Fail(node.classPos, "published member " + Quote(name) + " of " + formClass_.Name() + " is a " +
                            member->type().Name() + ", not a " + node.cls->Name());
  node.member = member;
}

// CheckMember counts the members found by the first objects of their names, each a different
// one: when that is all of them, every member has its object, and none is looked up again.
void Validator::CheckMembersFound(const ObjectNode& root) {
  if (membersFound_ == formClass_.MemberCount()) return;
  for (const MemberInfo* member : formClass_.Members())
    Recover([&] {
      const Named* object = FindObject(member->name);
      if (object == nullptr || object == objects_.data())  // the root is no member
        Fail(root.pos, "published member " + Quote(member->name) + " of " + formClass_.Name() +
                           " has no object in the description");
    });
}

// Each assignment: its property, found once in its body, and its value. A property assigned
// twice is one an earlier assignment of the body found.
void Validator::CheckAssignments(Assignments& assignments, const TClass& cls) {
  for (auto it = assignments.begin(); it != assignments.end(); ++it) {
    Assignment& a = *it;
    a.property = nullptr;
    Recover([&] {
      const PropertyInfo* property = cls.FindProperty(a.name);
      if (property == nullptr)
        Fail(a.pos, "unknown property " + Quote(a.name) + " of " + cls.Name() +
                        DidYouMean(a.name, cls.PropertyNames()));
      const auto first = std::find_if(
          assignments.begin(), it, [property](const Assignment& seen) { return seen.property == property; });
      if (first != it)
        Fail(a.pos, "property " + Quote(a.name) + " assigned twice (first at " + At(first->pos) + ")");
      a.property = property;
      CheckValue(a, a.value);
    });
  }
  if (notes_ != nullptr) EraseEvents(assignments);
}

// One visitor holding what every kind of property needs, where an overload set of lambdas
// would store each lambda's own captures again for every value.
struct Validator::ValueCheck {
  Validator& self;
  const Assignment& a;
  Value& value;
  const Value::Identifier* ident;

  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const { self.Fail(pos, what); }
  [[noreturn]] void WrongKind(const std::string& wanted) const {
    Fail(value.pos, a.name + " needs " + wanted + ", found " + KindOf(value));
  }

  void operator()(const IntegerProperty& p) const {
    std::int32_t n = 0;
    if (const auto* i = IntegerOf(value)) {
      n = *i;
    } else if (ident != nullptr && p.constants != nullptr) {
      const auto c = p.constants->Find(ident->name);
      if (!c)
        Fail(value.pos, "unknown constant " + Quote(ident->name) + " for " + a.name +
                            DidYouMean(ident->name, ConstantNames(*p.constants)));
      return;
    } else {
      WrongKind("an integer");
    }
    if (n < p.min || n > p.max)
      Fail(value.pos, a.name + " must lie in " + std::to_string(p.min) + ".." + std::to_string(p.max) +
                          ", found " + std::to_string(n));
  }
  void operator()(const StringProperty&) const {
    if (!std::holds_alternative<Value::String>(value.data)) WrongKind("a string");
  }
  void operator()(const BooleanProperty&) const {
    if (ident == nullptr || (ident->name != "true" && ident->name != "false"))
      Fail(value.pos, a.name + " needs true or false, found " + KindOf(value) +
                          (ident != nullptr ? DidYouMean(ident->name, {"true", "false"}) : std::string()));
  }
  void operator()(const EnumProperty& p) const {
    if (ident == nullptr) WrongKind("a " + p.type->name + " identifier");
    if (!p.type->Ordinal(ident->name))
      Fail(value.pos, Quote(ident->name) + " is not a " + p.type->name + " value" +
                          DidYouMean(ident->name, p.type->values));
  }
  void operator()(const SetProperty& p) const {
    const auto* list = std::get_if<Value::List>(&value.data);
    if (list == nullptr) WrongKind("a list of " + p.elementType->name + " identifiers");
    std::uint32_t elements = 0;  // a set type has at most 32 values
    for (const Value& element : *list) {
      const auto* e = std::get_if<Value::Identifier>(&element.data);
      const std::optional<int> ordinal = e != nullptr ? p.elementType->Ordinal(e->name) : std::nullopt;
      if (!ordinal)
        Fail(element.pos, "set element of " + a.name + " must be a " + p.elementType->name + " value" +
                              (e != nullptr ? DidYouMean(e->name, p.elementType->values) : std::string()));
      const std::uint32_t bit = 1U << static_cast<unsigned>(*ordinal);
      if ((elements & bit) != 0) Fail(element.pos, Quote(e->name) + " appears twice in " + a.name);
      elements |= bit;
    }
  }
  void operator()(const StringsProperty&) const {
    const auto* list = std::get_if<Value::List>(&value.data);
    if (list == nullptr) WrongKind("a list of strings");
    for (const Value& line : *list)
      if (!std::holds_alternative<Value::String>(line.data))
        Fail(line.pos, a.name + " holds only strings, found " + KindOf(line));
  }
  void operator()(const ReferenceProperty& p) const {
    if (ident == nullptr) WrongKind("the name of a " + p.type().Name());
    const Named* found = self.FindObject(ident->name);
    if (found == nullptr)
      Fail(value.pos, "no object named " + Quote(ident->name) + " in the description" +
                          DidYouMean(ident->name, self.ObjectNames()));
    const Named& target = *found;
    // A target not checked yet (one later in the description) is taken by its class's name.
    const TClass* targetClass = target.cls != nullptr ? target.cls : FindClass(target.className);
    if (targetClass == nullptr || !targetClass->InheritsFrom(p.type()))
      Fail(value.pos, a.name + " needs a " + p.type().Name() + ", " + Quote(ident->name) + " is a " +
                          Cut(target.className));
    if (p.childrenOnly && target.parent != self.currentPlace_)
      Fail(value.pos, a.name + " needs an object inside " + Quote(ObjectName(*self.current_)) + ", " +
                          Quote(ident->name) + " is not one");
  }
  void operator()(const ObjectProperty& p) const {
    auto* record = std::get_if<Value::Record>(&value.data);
    if (record == nullptr) WrongKind("a record '{ ... }' of " + p.type().Name() + " properties");
    self.CheckAssignments(*record, p.type());
  }
  void operator()(const CollectionProperty& p) const {
    auto* list = std::get_if<Value::List>(&value.data);
    if (list == nullptr) WrongKind("a list of " + p.itemType().Name() + " records");
    for (Value& item : *list) {
      auto* record = std::get_if<Value::Record>(&item.data);
      if (record == nullptr)
        Fail(item.pos, a.name + " holds only " + p.itemType().Name() + " records, found " + KindOf(item));
      self.CheckAssignments(*record, p.itemType());
    }
  }
  void operator()(const EventProperty& p) const {
    if (ident == nullptr) WrongKind("the name of a handler");
    const TClass& formClass = self.formClass_;
    if (self.notes_ != nullptr) {
      self.notes_->emplace_back(self.source_, value.pos,
                                "note: " + a.name + " would call handler " + Quote(ident->name) + " (" +
                                    p.typeName + ") of " + Cut(self.rootClass_));
      return;
    }
    const HandlerInfo* handler = formClass.FindHandler(ident->name);
    if (handler == nullptr)
      Fail(value.pos, "no published handler " + Quote(ident->name) + " in " + formClass.Name() +
                          DidYouMean(ident->name, formClass.HandlerNames()));
    if (handler->signature != p.signature)
      Fail(value.pos, "handler " + Quote(ident->name) + " of " + formClass.Name() + " does not fit " +
                          a.name + " (" + p.typeName + ")");
  }
};

void Validator::CheckValue(const Assignment& a, Value& value) {
  std::visit(ValueCheck{*this, a, value, std::get_if<Value::Identifier>(&value.data)}, a.property->type);
}

}  // namespace kit::form
