// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Validator.h"

#include "form/EReadError.h"
#include "form/Parser.h"
#include "form/Quote.h"
#include "object/ClassRegistry.h"
#include "object/Identifier.h"
#include "object/NearestName.h"
#include "object/Overloaded.h"
#include "object/TClass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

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

// ObjectName, and where it is written: the value of the `Name` property that renames the
// object, else its header.
std::pair<TextView, SourcePos> NameAndPos(const ObjectNode& node) {
  for (const Assignment& a : node.properties)
    if (a.name == "Name")
      if (const auto* text = std::get_if<Value::String>(&a.value.data)) return {text->text, a.value.pos};
  return {node.name, node.pos};
}

std::vector<std::string> ConstantNames(const TIdentMap& constants) {
  std::vector<std::string> names;
  names.reserve(constants.entries.size());
  for (const auto& entry : constants.entries) names.push_back(entry.first);
  return names;
}

// The place of `name` among the values of `type` (TEnumType::Ordinal), its names compared
// a word at a time.
std::optional<int> OrdinalOf(const TEnumType& type, std::string_view name) {
  for (std::size_t i = 0; i < type.values.size(); ++i)
    if (NameIndex::Same(type.values[i], name)) return static_cast<int>(i);
  return std::nullopt;
}

// True for the commonest values that fit their property: a number in range, a string, lines of
// text, an identifier of the property's type. CheckValue lets them pass before it builds its
// visitor, whose many closures cost more than these checks; any other value it checks in
// full, which gives every message.
[[gnu::always_inline]] inline bool FitsAtOnce(const PropertyType& type, const Value& value) {
  const auto* ident = std::get_if<Value::Identifier>(&value.data);
  if (const auto* p = std::get_if<IntegerProperty>(&type)) {
    const auto* n = IntegerOf(value);
    return n != nullptr && *n >= p->min && *n <= p->max;
  }
  if (std::holds_alternative<StringProperty>(type)) return std::holds_alternative<Value::String>(value.data);
  if (std::holds_alternative<BooleanProperty>(type))
    return ident != nullptr && (ident->name == "true" || ident->name == "false");
  if (const auto* p = std::get_if<EnumProperty>(&type))
    return ident != nullptr && OrdinalOf(*p->type, ident->name).has_value();
  if (std::holds_alternative<StringsProperty>(type)) {
    const auto* lines = std::get_if<Value::List>(&value.data);
    return lines != nullptr && std::all_of(lines->begin(), lines->end(), [](const Value& line) {
             return std::holds_alternative<Value::String>(line.data);
           });
  }
  return false;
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

const Validator::Named* Validator::FindObject(std::string_view name) const {
  const std::size_t place = memberCount_ != 0 ? formClass_.MemberPlace(name) : NameIndex::npos;
  std::size_t object = NameIndex::npos;
  if (place != NameIndex::npos) {
    object = memberObjects_[place];
  } else if (const std::size_t at = objectIndex_.Find(name); at != NameIndex::npos) {
    object = others_[at];
  }
  return object == NameIndex::npos ? nullptr : &objects_[object];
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

void Validator::Fail(SourcePos pos, const std::string& what) const { throw EReadError(source_, pos, what); }

template <class F>
bool Validator::Recover(F&& check) {
  try {
    check();
    return true;
  } catch (const EReadError& e) {
    if (collect_ == nullptr) throw;
    collect_->push_back(e);
    return false;
  }
}

void Validator::Validate(ObjectNode& root) {
  rootClass_ = root.className;
  Recover([&] { CheckRoot(root); });
  memberCount_ = formClass_.MemberCount();
  memberObjects_.assign(memberCount_, NameIndex::npos);
  objects_.reserve(CountObjects(root));
  CollectNames(root, NameIndex::npos);
  CheckObject(root, nullptr);
  if (notes_ == nullptr) CheckMembersFound(root);
}

void Validator::CheckRoot(const ObjectNode& root) {
  if (notes_ == nullptr && root.className != formClass_.Name())
    Fail(root.classPos, "the root object is a " + Quote(root.className) + ", expected " + formClass_.Name());
}

void Validator::CheckMembersFound(const ObjectNode& root) {
  // Every object found its own member when each member was found once: the names the objects
  // found them by are unique when every name went into the index.
  if (namesUnique_ && membersFound_ == memberCount_) return;
  for (const MemberInfo* member : formClass_.Members())
    Recover([&] {
      const Named* object = FindObject(member->name);
      if (object == nullptr || object == objects_.data())  // the root is no member
        Fail(root.pos, "published member " + Quote(member->name) + " of " + formClass_.Name() +
                           " has no object in the description");
    });
}

ValidatedTree Validator::Check(ObjectNode root) {
  const std::size_t before = collect_ != nullptr ? collect_->size() : 0;
  Validate(root);
  if (collect_ != nullptr && collect_->size() > before) throw(*collect_)[before];
  return ValidatedTree(std::move(root), formClass_);
}

// A big description's tree outgrows the caches long before it is read to its end: checked
// after parsing, each object would be fetched again from memory. So each is checked as soon
// as its properties are read, in the order Validate checks them, its names taken into the
// index then too. Checked so, though, a fault would come before those Validate finds first
// (a name taken twice is found before any body is checked), and a reference may name an
// object yet to come: a reference to a name not read yet waits for the end, and at the first
// fault checking stops, and the tree is checked again in full, as Validate checks it, which
// raises its first fault. A tree without faults, nearly every one, is checked once.
ValidatedTree Validator::ParseAndCheck(Parser& parser) {
  if (collect_ != nullptr || notes_ != nullptr) return Check(parser.ParseDescription().root);
  memberCount_ = formClass_.MemberCount();
  memberObjects_.assign(memberCount_, NameIndex::npos);
  objects_.reserve(memberCount_ + 1);  // a form's objects: the root and a member for each other
  parsing_ = true;
  ObjectNode root = parser.ParseDescription(this).root;
  parsing_ = false;
  failed_ = failed_ || !std::all_of(deferred_.begin(), deferred_.end(), [this](const Deferred& reference) {
              const Named* target = FindObject(reference.name);
              return target != nullptr && Fits(*target, *reference.property, reference.from);
            });
  if (!failed_) {
    try {
      CheckRoot(root);
      CheckMembersFound(root);
    } catch (const EReadError&) {
      failed_ = true;
    }
  }
  if (failed_) return Validator(source_, formClass_).Check(std::move(root));
  return ValidatedTree(std::move(root), formClass_);
}

void Validator::PropertiesRead(ObjectNode& node, const ObjectNode* parent, int depth) {
  if (failed_) return;
  const auto level = static_cast<std::size_t>(depth);
  if (open_.size() < level) open_.resize(level);
  open_[level - 1] = objects_.size();
  try {
    CollectName(node, level > 1 ? open_[level - 2] : NameIndex::npos);
    (void)CheckBody(node, parent);
  } catch (const EReadError&) {
    failed_ = true;
  }
}

// The form class's members are declared in the order of their objects, so each name is most
// often the member after the last one found (see TClass::MemberPlace): an object found as a
// member is kept at the member's place, and only the others (the root, and any an error
// leaves without a member) go into the index.
void Validator::CollectNames(const ObjectNode& node, std::size_t parent) {
  const std::size_t self = objects_.size();
  CollectName(node, parent);
  for (const ObjectNode& child : node.children) CollectNames(child, self);
}

void Validator::CollectName(const ObjectNode& node, std::size_t parent) {
  const std::pair<TextView, SourcePos> written = NameAndPos(node);
  const TextView name = written.first;
  const SourcePos pos = written.second;
  const std::size_t place = memberCount_ != 0 ? formClass_.MemberPlace(name) : NameIndex::npos;
  const std::size_t self = objects_.size();
  objects_.push_back(Named{name, pos, node.className, nullptr, parent, place});
  const bool collected = Recover([&] {
    if (!IsIdentifier(name)) Fail(pos, "Name must be an identifier, found " + Quote(name));
    std::size_t first = NameIndex::npos;
    if (place != NameIndex::npos) {
      first = memberObjects_[place];
      if (first == NameIndex::npos) memberObjects_[place] = self;
    } else {
      const std::size_t at = objectIndex_.Add(name);
      if (at < others_.size())
        first = others_[at];
      else
        others_.push_back(self);
    }
    if (first != NameIndex::npos)
      Fail(pos, "duplicate name " + Quote(name) + " (first at " + At(objects_[first].pos) + ")");
    objects_[self].indexed = true;
  });
  if (!collected) namesUnique_ = false;
}

// An object whose class is unusable is left out with everything in it; a misplaced object
// or one without its member is still checked inside.
void Validator::CheckObject(ObjectNode& node, const ObjectNode* parent) {
  if (!CheckBody(node, parent)) {
    visited_ += CountObjects(node) - 1;  // the objects inside, left out with it
    return;
  }
  for (ObjectNode& child : node.children) CheckObject(child, &node);
}

bool Validator::CheckBody(ObjectNode& node, const ObjectNode* parent) {
  const std::size_t visit = visited_++;
  Named& named = objects_[visit];
  std::size_t recent = 0;
  if (parent == nullptr) {
    node.cls = &formClass_;
    recent = RecentOf(formClass_);
  } else {
    KnownClass* known = UsableClass(node);
    if (known == nullptr) return false;
    recent = known->recent;
    if (parent->cls != nullptr && parent->cls != known->parentClass) {
      if (Recover([&] { CheckChildClass(node, *parent); })) known->parentClass = parent->cls;
    }
    const TextView name = named.name;
    if (notes_ != nullptr)
      notes_->emplace_back(source_, named.pos,
                           "note: " + Quote(name) + " would be a published member (" + node.cls->Name() +
                               "* " + name + ") of " + rootClass_);
    else
      Recover([&] { CheckMember(node, named, *known); });
  }
  named.cls = node.cls;
  current_ = &node;
  currentPlace_ = visit;
  CheckAssignments(node.properties, recent);
  return true;
}

// Most objects name one of a few classes: each class found usable is kept in a slot chosen by
// its name's length and last character, and an object naming it again takes it from there
// after one comparison of names. Any other name is looked up and checked in full.
std::size_t Validator::KnownSlot(std::string_view name) {
  return (name.size() * 7 + (name.empty() ? 0 : static_cast<unsigned char>(name.back()))) % kKnownClasses;
}

Validator::KnownClass* Validator::UsableClass(ObjectNode& node) {
  const std::string_view name = node.className;
  KnownClass& slot = known_[KnownSlot(name)];
  if (slot.cls != nullptr && NameIndex::Same(slot.name, name)) {
    node.cls = slot.cls;
    return &slot;
  }
  const bool usable = Recover([&] {
    const TClass* cls = FindClass(name);
    if (cls == nullptr)
      Fail(node.classPos,
           "unknown class " + Quote(node.className) + DidYouMean(node.className, ComponentClassNames()));
    if (!cls->IsComponent()) Fail(node.classPos, "class " + Quote(node.className) + " is not a component");
    if (!cls->IsCreatable()) Fail(node.classPos, "class " + Quote(node.className) + " cannot be created");
    node.cls = cls;
  });
  if (!usable) return nullptr;
  slot = KnownClass{node.className, node.cls, nullptr, RecentOf(*node.cls)};
  return &slot;
}

const TClass* Validator::ClassNamed(std::string_view name) const {
  const KnownClass& slot = known_[KnownSlot(name)];
  if (slot.cls != nullptr && NameIndex::Same(slot.name, name)) return slot.cls;
  return FindClass(name);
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
void Validator::CheckMember(const ObjectNode& node, const Named& named, KnownClass& known) {
  const TextView name = named.name;
  const MemberInfo* member =
      named.memberPlace != NameIndex::npos ? &formClass_.MemberAt(named.memberPlace) : nullptr;
  if (member != nullptr) ++membersFound_;
  if (member == nullptr) {
    const std::string hint = DidYouMean(name, MemberNames(formClass_));
    Fail(named.pos, "no published member " + Quote(name) + " in " + formClass_.Name() +
                        (hint.empty() ? "; declare '" : hint + " Or declare '") + node.cls->Name() + "* " +
                        name + " = nullptr;' in " + formClass_.Name() + " and '.Member(\"" + name + "\", &" +
                        formClass_.Name() + "::" + name +
                        ")' in its class table (formtool class writes both)");
  }
  if (member->type == known.memberType) return;
  if (!node.cls->InheritsFrom(member->type()))
    Fail(node.classPos, "published member " + Quote(name) + " of " + formClass_.Name() + " is a " +
                            member->type().Name() + ", not a " + node.cls->Name());
  known.memberType = member->type;
}

// Bodies of one class mostly assign the same properties in the same order (a form's many
// edits, each with its place and text), or follow one of a few such orders (items that differ
// by a property or two, a group among its items): the property a name found at its place in
// the last body of the class, or in one of its other recent shapes, is confirmed by comparing
// names, and only another name is looked up.
std::size_t Validator::RecentOf(const TClass& cls) {
  const auto it =
      std::find_if(recent_.begin(), recent_.end(), [&cls](const Recent& r) { return r.cls == &cls; });
  if (it != recent_.end()) return static_cast<std::size_t>(it - recent_.begin());
  recent_.push_back(Recent{&cls});
  return recent_.size() - 1;
}

const PropertyInfo* Validator::FindProperty(std::size_t recent, std::size_t place, std::string_view name) {
  Shape& shape = recent_[recent].shapes[recent_[recent].active];
  std::vector<const PropertyInfo*>& properties = shape.properties;
  if (place < properties.size() && properties[place] != nullptr &&
      NameIndex::Same(properties[place]->name, name))
    return properties[place];
  const PropertyInfo* property = recent_[recent].cls->FindProperty(name);
  if (property != nullptr) {
    if (place >= properties.size()) properties.resize(place + 1);
    properties[place] = property;
    if (place <= shape.distinct) {  // the distinct places end before it, or may go on past it
      std::size_t& distinct = shape.distinct;
      distinct = std::min(distinct, place);
      for (; distinct < properties.size() && properties[distinct] != nullptr; ++distinct)
        if (std::find(properties.begin(), properties.begin() + static_cast<std::ptrdiff_t>(distinct),
                      properties[distinct]) != properties.begin() + static_cast<std::ptrdiff_t>(distinct))
          break;
    }
  }
  return property;
}

// A name finds one property of a class, so a property assigned twice is one whose info was
// seen before in the same body; a body assigns each property once, so the search is short.
//
// A body that begins as a shape of its class began, with properties that are each another
// one, can assign none of those twice: while its names are those of the shape's first
// distinct places and its values fit at once, nothing is looked up or searched. From the
// first assignment that is not so, the rest of the body is checked by CheckAssignmentsRest.
void Validator::CheckAssignments(Assignments& assignments, std::size_t recent) {
  const Shape& shape = recent_[recent].shapes[recent_[recent].active];
  const std::size_t count = std::min(assignments.size(), shape.distinct);
  std::size_t place = 0;
  for (; place < count; ++place) {
    Assignment& a = assignments[place];
    const PropertyInfo* property = shape.properties[place];
    if (!NameIndex::Same(property->name, a.name)) break;
    // An integer in range, the commonest value, is seen here; any other value by FitsAtOnce.
    const auto* range = std::get_if<IntegerProperty>(&property->type);
    const auto* n = IntegerOf(a.value);
    if (range != nullptr ? n == nullptr || *n < range->min || *n > range->max
                         : !FitsAtOnce(property->type, a.value))
      break;
    a.property = property;
  }
  if (place < assignments.size()) {
    CheckAssignmentsRest(assignments, recent, place);
    return;
  }
  if (notes_ != nullptr) EraseEvents(assignments);
  if (recent_[recent].count > 1) Follow(recent_[recent]);
}

// Bodies of a few shapes often come in turn (a group, then its items of a few kinds): the
// next body begins in the shape that came after this one last time.
void Validator::Follow(Recent& r) {
  r.follows[r.last] = static_cast<std::uint8_t>(r.active);
  r.last = r.active;
  r.active = r.follows[r.active];
}

// Where the active shape parts from the body, another shape may go on; where a value does not
// fit at once, FitsRich may let it pass. The records among the values let pass are checked
// after those, before the body is checked in full from the first assignment neither lets
// pass: the faults come in the order of the description all the same, as the assignments
// before that one raise none of their own.
void Validator::CheckAssignmentsRest(Assignments& assignments, std::size_t recent, std::size_t place) {
  bool records = false;
  bool unlike = false;  // the body parts from every shape at `place`
  for (;; ++place) {
    const Shape& shape = recent_[recent].shapes[recent_[recent].active];
    if (place >= std::min(assignments.size(), shape.distinct)) break;
    Assignment& a = assignments[place];
    const PropertyInfo* property = shape.properties[place];
    if (!NameIndex::Same(property->name, a.name)) {
      if (!OtherShape(assignments, recent, place, a.name)) {
        unlike = true;
        break;
      }
      property = recent_[recent].shapes[recent_[recent].active].properties[place];
    }
    const auto* range = std::get_if<IntegerProperty>(&property->type);
    const auto* n = IntegerOf(a.value);
    const bool fits = range != nullptr ? n != nullptr && *n >= range->min && *n <= range->max
                                       : FitsAtOnce(property->type, a.value);
    if (!fits && !FitsRich(*property, a.value, records)) break;
    a.property = property;
  }
  if (unlike) NewShape(assignments, recent, place);
  if (records) CheckRecords(assignments, place);
  if (place < assignments.size())
    CheckAssignmentsFrom(assignments, recent, place);
  else if (notes_ != nullptr)
    EraseEvents(assignments);
  Follow(recent_[recent]);
}

bool Validator::OtherShape(const Assignments& assignments, std::size_t recent, std::size_t place,
                           std::string_view name) {
  Recent& r = recent_[recent];
  for (std::size_t s = 0; s < r.count; ++s) {
    const Shape& shape = r.shapes[s];
    if (s == r.active || place >= shape.distinct || !NameIndex::Same(shape.properties[place]->name, name))
      continue;
    bool alike = true;
    for (std::size_t i = 0; i < place && alike; ++i) alike = shape.properties[i] == assignments[i].property;
    if (alike) {
      r.active = s;
      return true;
    }
  }
  return false;
}

// The properties before `place` were confirmed each another one, so they are the new shape's
// distinct places to begin with.
void Validator::NewShape(const Assignments& assignments, std::size_t recent, std::size_t place) {
  Recent& r = recent_[recent];
  std::size_t s = 0;
  if (r.count < kShapes) {
    s = r.count++;
  } else {
    s = r.next;
    if (s == r.active) s = (s + 1) % kShapes;
    r.next = (s + 1) % kShapes;
  }
  Shape& shape = r.shapes[s];
  shape.properties.clear();
  for (std::size_t i = 0; i < place; ++i) shape.properties.push_back(assignments[i].property);
  shape.distinct = place;
  r.active = s;
}

bool Validator::FitsRich(const PropertyInfo& property, const Value& value, bool& records) {
  const PropertyType& type = property.type;
  const auto* ident = std::get_if<Value::Identifier>(&value.data);
  if (const auto* p = std::get_if<SetProperty>(&type)) {
    const auto* list = std::get_if<Value::List>(&value.data);
    if (list == nullptr) return false;
    std::uint32_t elements = 0;
    for (const Value& element : *list) {
      const auto* e = std::get_if<Value::Identifier>(&element.data);
      const std::optional<int> ordinal = e != nullptr ? OrdinalOf(*p->elementType, e->name) : std::nullopt;
      if (!ordinal) return false;
      const std::uint32_t bit = 1U << static_cast<unsigned>(*ordinal);
      if ((elements & bit) != 0) return false;
      elements |= bit;
    }
    return true;
  }
  if (const auto* p = std::get_if<ReferenceProperty>(&type)) {
    if (ident == nullptr) return false;
    const Named* target = FindObject(ident->name);
    if (target == nullptr) return Defers(ident->name, *p);
    return Fits(*target, *p, currentPlace_);
  }
  if (const auto* p = std::get_if<EventProperty>(&type)) {
    if (ident == nullptr || notes_ != nullptr) return false;
    // Most events of a form call one of a few handlers, often the one the last event called.
    if (lastHandler_ == nullptr || !NameIndex::Same(lastHandler_->name, ident->name))
      lastHandler_ = formClass_.FindHandler(ident->name);
    return lastHandler_ != nullptr && lastHandler_->signature == p->signature;
  }
  if (std::holds_alternative<ObjectProperty>(type)) {
    if (!std::holds_alternative<Value::Record>(value.data)) return false;
    records = true;
    return true;
  }
  if (std::holds_alternative<CollectionProperty>(type)) {
    const auto* list = std::get_if<Value::List>(&value.data);
    if (list == nullptr || !std::all_of(list->begin(), list->end(), [](const Value& item) {
          return std::holds_alternative<Value::Record>(item.data);
        }))
      return false;
    records = true;
    return true;
  }
  if (const auto* p = std::get_if<IntegerProperty>(&type))
    return ident != nullptr && p->constants != nullptr && p->constants->Find(ident->name).has_value();
  return false;
}

// A target not checked yet (one later in the description) is taken by its class's name.
bool Validator::Fits(const Named& target, const ReferenceProperty& property, std::size_t from) const {
  const TClass* targetClass = target.cls != nullptr ? target.cls : ClassNamed(target.className);
  if (targetClass == nullptr || !targetClass->InheritsFrom(property.type())) return false;
  return !property.childrenOnly || target.parent == from;
}

bool Validator::Defers(TextView name, const ReferenceProperty& property) {
  if (!parsing_) return false;
  deferred_.push_back(Deferred{name, &property, currentPlace_});
  return true;
}

void Validator::CheckRecords(Assignments& assignments, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    Assignment& a = assignments[i];
    if (const auto* p = std::get_if<ObjectProperty>(&a.property->type)) {
      if (p != recordProperty_) {  // the records of a property, a font, mostly come one after another
        recordProperty_ = p;
        recordRecent_ = RecentOf(p->type());
      }
      CheckAssignments(std::get<Value::Record>(a.value.data), recordRecent_);
    } else if (const auto* c = std::get_if<CollectionProperty>(&a.property->type)) {
      for (Value& item : std::get<Value::List>(a.value.data))
        CheckAssignments(std::get<Value::Record>(item.data), RecentOf(c->itemType()));
    }
  }
}

void Validator::CheckAssignmentsFrom(Assignments& assignments, std::size_t recent, std::size_t place) {
  const TClass& cls = *recent_[recent].cls;
  struct Frame {  // this body's share of assigned_, given back on every way out
    std::vector<Assigned>& assigned;
    std::size_t start;
    ~Frame() { assigned.resize(start); }
  } const frame{assigned_, assigned_.size()};
  for (std::size_t i = 0; i < place; ++i)
    assigned_.push_back(Assigned{assignments[i].property, assignments[i].pos});
  for (auto it = assignments.begin() + static_cast<std::ptrdiff_t>(place); it != assignments.end(); ++it) {
    Assignment& a = *it;
    Recover([&] {
      const PropertyInfo* property = FindProperty(recent, place++, a.name);
      if (property == nullptr)
        Fail(a.pos, "unknown property " + Quote(a.name) + " of " + cls.Name() +
                        DidYouMean(a.name, cls.PropertyNames()));
      const auto first =
          std::find_if(assigned_.begin() + static_cast<std::ptrdiff_t>(frame.start), assigned_.end(),
                       [property](const Assigned& seen) { return seen.property == property; });
      if (first != assigned_.end())
        Fail(a.pos, "property " + Quote(a.name) + " assigned twice (first at " + At(first->pos) + ")");
      assigned_.push_back(Assigned{property, a.pos});
      a.property = property;
      CheckValue(a, a.value);
    });
  }
  if (notes_ != nullptr) EraseEvents(assignments);
}

void Validator::CheckValue(const Assignment& a, Value& value) {
  if (FitsAtOnce(a.property->type, value)) return;
  const auto wrongKind = [&](const std::string& wanted) {
    Fail(value.pos, a.name + " needs " + wanted + ", found " + KindOf(value));
  };
  const auto* ident = std::get_if<Value::Identifier>(&value.data);
  std::visit(
      Overloaded{
          [&](const IntegerProperty& p) {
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
              wrongKind("an integer");
            }
            if (n < p.min || n > p.max)
              Fail(value.pos, a.name + " must lie in " + std::to_string(p.min) + ".." +
                                  std::to_string(p.max) + ", found " + std::to_string(n));
          },
          [&](const StringProperty&) {
            if (!std::holds_alternative<Value::String>(value.data)) wrongKind("a string");
          },
          [&](const BooleanProperty&) {
            if (ident == nullptr || (ident->name != "true" && ident->name != "false"))
              Fail(value.pos,
                   a.name + " needs true or false, found " + KindOf(value) +
                       (ident != nullptr ? DidYouMean(ident->name, {"true", "false"}) : std::string()));
          },
          [&](const EnumProperty& p) {
            if (ident == nullptr) wrongKind("a " + p.type->name + " identifier");
            if (!p.type->Ordinal(ident->name))
              Fail(value.pos, Quote(ident->name) + " is not a " + p.type->name + " value" +
                                  DidYouMean(ident->name, p.type->values));
          },
          [&](const SetProperty& p) {
            const auto* list = std::get_if<Value::List>(&value.data);
            if (list == nullptr) wrongKind("a list of " + p.elementType->name + " identifiers");
            std::uint32_t elements = 0;  // a set type has at most 32 values
            for (const Value& element : *list) {
              const auto* e = std::get_if<Value::Identifier>(&element.data);
              const std::optional<int> ordinal =
                  e != nullptr ? p.elementType->Ordinal(e->name) : std::nullopt;
              if (!ordinal)
                Fail(element.pos,
                     "set element of " + a.name + " must be a " + p.elementType->name + " value" +
                         (e != nullptr ? DidYouMean(e->name, p.elementType->values) : std::string()));
              const std::uint32_t bit = 1U << static_cast<unsigned>(*ordinal);
              if ((elements & bit) != 0) Fail(element.pos, Quote(e->name) + " appears twice in " + a.name);
              elements |= bit;
            }
          },
          [&](const StringsProperty&) {
            const auto* list = std::get_if<Value::List>(&value.data);
            if (list == nullptr) wrongKind("a list of strings");
            for (const Value& line : *list)
              if (!std::holds_alternative<Value::String>(line.data))
                Fail(line.pos, a.name + " holds only strings, found " + KindOf(line));
          },
          [&](const ReferenceProperty& p) {
            if (ident == nullptr) wrongKind("the name of a " + p.type().Name());
            const Named* found = FindObject(ident->name);
            if (found == nullptr && Defers(ident->name, p)) return;
            if (found == nullptr)
              Fail(value.pos, "no object named " + Quote(ident->name) + " in the description" +
                                  DidYouMean(ident->name, ObjectNames()));
            const Named& target = *found;
            const TClass* targetClass = target.cls != nullptr ? target.cls : FindClass(target.className);
            if (targetClass == nullptr || !targetClass->InheritsFrom(p.type()))
              Fail(value.pos, a.name + " needs a " + p.type().Name() + ", '" + ident->name + "' is a " +
                                  target.className);
            if (p.childrenOnly && target.parent != currentPlace_)
              Fail(value.pos, a.name + " needs an object inside " + Quote(ObjectName(*current_)) + ", " +
                                  Quote(ident->name) + " is not one");
          },
          [&](const ObjectProperty& p) {
            auto* record = std::get_if<Value::Record>(&value.data);
            if (record == nullptr) wrongKind("a record '{ ... }' of " + p.type().Name() + " properties");
            CheckAssignments(*record, RecentOf(p.type()));
          },
          [&](const CollectionProperty& p) {
            auto* list = std::get_if<Value::List>(&value.data);
            if (list == nullptr) wrongKind("a list of " + p.itemType().Name() + " records");
            for (Value& item : *list) {
              auto* record = std::get_if<Value::Record>(&item.data);
              if (record == nullptr)
                Fail(item.pos,
                     a.name + " holds only " + p.itemType().Name() + " records, found " + KindOf(item));
              CheckAssignments(*record, RecentOf(p.itemType()));
            }
          },
          [&](const EventProperty& p) {
            if (ident == nullptr) wrongKind("the name of a handler");
            if (notes_ != nullptr) {
              notes_->emplace_back(source_, value.pos,
                                   "note: " + a.name + " would call handler " + Quote(ident->name) + " (" +
                                       p.typeName + ") of " + rootClass_);
              return;
            }
            const HandlerInfo* handler = formClass_.FindHandler(ident->name);
            if (handler == nullptr)
              Fail(value.pos, "no published handler " + Quote(ident->name) + " in " + formClass_.Name() +
                                  DidYouMean(ident->name, formClass_.HandlerNames()));
            if (handler->signature != p.signature)
              Fail(value.pos, "handler " + Quote(ident->name) + " of " + formClass_.Name() +
                                  " does not fit " + a.name + " (" + p.typeName + ")");
          },
      },
      a.property->type);
}

}  // namespace kit::form
