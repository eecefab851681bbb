// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Applier.h"

#include "form/EReadError.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace kit::form {

namespace {

TextView IdentOf(const Value& value) { return std::get<Value::Identifier>(value.data).name; }

// What an identifier of the tree stands for in its type. The validator has found it there; a
// tree that says otherwise is refused rather than read past.
template <class T>
T Found(const std::optional<T>& meaning) {
  if (!meaning) throw Exception("a checked tree names a value its type lacks");
  return *meaning;
}

// The objects below `node`, at every depth.
std::size_t CountDescendants(const ObjectNode& node) {
  std::size_t count = node.children.size();
  for (const ObjectNode& child : node.children) count += CountDescendants(child);
  return count;
}
}  // namespace

Applier::Applier(std::string source, TComponent& root) : source_(std::move(source)), root_(root) {}

// The tree's members and handlers are those of the class it was checked against: it builds a
// root of that class only.
void Applier::Apply(const ValidatedTree& tree) {
  if (&root_.ClassType() != &tree.FormClass())
    throw Exception("a description checked for " + tree.FormClass().Name() + " cannot build a " +
                    root_.ClassType().Name());
  try {
    Build(tree.Root());
  } catch (...) {
    Rollback();
    throw;
  }
}

// While a component is loading it may put off work that later values would undo (laying
// out, rebuilding a tab strip); Loaded is where it catches up, once every component is done.
void Applier::Build(const ObjectNode& tree) {
  rootName_ = root_.Name();
  rootLoading_ = root_.Loading();
  Remember(root_, tree.properties);
  root_.SetLoading(true);
  Name(root_, tree);
  Assign(root_, tree.properties);
  const std::size_t count = CountDescendants(tree);  // all of them the root's
  root_.ReserveComponents(count);
  created_.reserve(count);
  CreateChildren(tree, root_);
  for (const auto& [member, c] : members_) {
    member->Set(root_, c);
    filled_.push_back(member);
  }
  ResolveFixups();
  for (TComponent* c : created_) c->SetLoading(false);
  root_.SetLoading(false);
  for (TComponent* c : created_) c->Loaded();
  root_.Loaded();
}

void Applier::CreateChildren(const ObjectNode& node, TComponent& parent) {
  if (!node.children.empty()) parent.ReserveChildren(node.children.size());
  for (const ObjectNode& child : node.children) {
    TComponent* component = child.cls->Create(&root_);
    created_.push_back(component);
    if (child.member != nullptr) members_.emplace_back(child.member, component);
    component->SetLoading(true);
    Name(*component, child);
    try {
      component->SetParentComponent(&parent);
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      throw EReadError(source_, child.pos, e.Message());
    }
    Assign(*component, child.properties);
    CreateChildren(child, *component);
  }
}

void Applier::Assign(TObject& target, const Assignments& assignments) {
  for (const Assignment& a : assignments) {
    try {
      AssignOne(target, a);
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      throw EReadError(source_, a.pos, a.name + ": " + e.Message());
    }
  }
}

// One visitor holding the three things every kind of property needs, where an overload set of
// lambdas would store each lambda's own captures again for every assignment.
void Applier::AssignOne(TObject& target, const Assignment& a) {
  struct Setter {
    Applier& self;
    TObject& target;
    const Value& value;

    void operator()(const IntegerProperty& p) const {
      if (const auto* n = IntegerOf(value))
        p.set(target, *n);
      else
        p.set(target, Found(p.constants->Find(IdentOf(value))));
    }
    void operator()(const StringProperty& p) const {
      const TextView text = std::get<Value::String>(value.data).text;
      self.text_.assign(text.data(), text.size());
      p.set(target, self.text_);
    }
    void operator()(const BooleanProperty& p) const { p.set(target, IdentOf(value) == "true"); }
    void operator()(const EnumProperty& p) const { p.set(target, Found(p.type->Ordinal(IdentOf(value)))); }
    void operator()(const SetProperty& p) const {
      std::uint32_t bits = 0;
      for (const Value& e : std::get<Value::List>(value.data))
        bits |= 1u << static_cast<unsigned>(Found(p.elementType->Ordinal(IdentOf(e))));
      p.set(target, bits);
    }
    void operator()(const StringsProperty& p) const {
      const Value::List& list = std::get<Value::List>(value.data);
      std::vector<std::string>& lines = self.lines_;
      lines.resize(list.size());
      for (std::size_t i = 0; i < list.size(); ++i) {
        const TextView line = std::get<Value::String>(list[i].data).text;
        lines[i].assign(line.data(), line.size());
      }
      p.set(target, lines);
    }
    void operator()(const ReferenceProperty& p) const {
      self.fixups_.push_back(Fixup{&target, &p, IdentOf(value), value.pos});
    }
    void operator()(const ObjectProperty& p) const {
      self.Assign(p.get(target), std::get<Value::Record>(value.data));
    }
    void operator()(const CollectionProperty& p) const {
      for (const Value& item : std::get<Value::List>(value.data))
        self.Assign(p.add(target), std::get<Value::Record>(item.data));
    }
    void operator()(const EventProperty& p) const {
      p.set(target, self.root_.ClassType().FindHandler(IdentOf(value))->bind(self.root_));
    }
  };
  std::visit(Setter{*this, target, a.value}, a.property->type);
}

// References are resolved once every object exists, so a description may name an object
// before the object itself appears.
void Applier::ResolveFixups() {
  for (const Fixup& f : fixups_) {
    TComponent* target = f.name == root_.Name() ? &root_ : root_.FindComponent(f.name);
    try {
      f.property->set(*f.target, target);
    } catch (const Exception& e) {
      throw EReadError(source_, f.pos, e.Message());
    }
  }
}

// The name a node gives its object is unique in the description, but the owner may hold a
// component of that name already (one an earlier read built): the clash is placed where the
// name is written, the body's `Name` when it has one.
void Applier::Name(TComponent& component, const ObjectNode& node) {
  try {
    component.SetName(ObjectName(node));
  } catch (const Exception& e) {
    SourcePos pos = node.pos;
    for (const Assignment& a : node.properties)
      if (a.name == "Name" && std::holds_alternative<Value::String>(a.value.data)) pos = a.value.pos;
    throw EReadError(source_, pos, e.Message());
  }
}

// Each kind of value the tables read back is put back as it was; a sub-object's values one by
// one. A collection keeps its items (no table takes one out), and an event that held a function
// set by code keeps what it is given (no table knows that function); an empty event, or one
// bound to a published handler, is put back.
void Applier::Remember(TObject& target, const Assignments& assignments) {
  for (const Assignment& a : assignments) {
    std::visit(
        [&](const auto& p) {
          using P = std::decay_t<decltype(p)>;
          if constexpr (std::is_same_v<P, ObjectProperty>) {
            Remember(p.get(target), std::get<Value::Record>(a.value.data));
          } else if constexpr (std::is_same_v<P, EventProperty>) {
            const std::string* bound = p.get(target);
            if (bound == nullptr) {
              undo_.push_back([&p, &target] { p.set(target, std::any()); });
            } else if (const HandlerInfo* handler = root_.ClassType().FindHandler(*bound)) {
              undo_.push_back([&p, &target, handler, this] { p.set(target, handler->bind(root_)); });
            }
          } else if constexpr (!std::is_same_v<P, CollectionProperty>) {
            undo_.push_back([&p, &target, was = p.get(target)] { p.set(target, was); });
          }
        },
        a.property->type);
  }
}

void Applier::Rollback() noexcept {
  for (const MemberInfo* member : filled_) member->Set(root_, nullptr);
  while (!created_.empty()) {
    root_.DestroyComponent(created_.back());  // all of them are the root's
    created_.pop_back();
  }
  // Newest first, so that a value set twice (the root's name) ends as it was before both.
  for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) {
    try {
      (*undo)();
    } catch (...) {  // NOLINT(bugprone-empty-catch): a setter that refuses its old value keeps the new
    }
  }
  try {
    root_.SetName(rootName_);
  } catch (...) {  // NOLINT(bugprone-empty-catch): the old name, taken meanwhile, stays given up
  }
  root_.SetLoading(rootLoading_);
}

}  // namespace kit::form
