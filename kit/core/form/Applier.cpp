// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Applier.h"

#include "form/EReadError.h"
#include "object/Exception.h"
#include "object/Overloaded.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <utility>

namespace kit::form {

namespace {

TextView IdentOf(const Value& value) { return std::get<Value::Identifier>(value.data).name; }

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
  root_.SetLoading(true);
  root_.SetName(ObjectName(tree));
  Assign(root_, tree.properties);
  const std::size_t count = CountDescendants(tree);  // all of them the root's
  root_.ReserveComponents(count);
  created_.reserve(count);
  CreateChildren(tree, root_);
  for (TComponent* c : created_)  // the generic form publishes none
    if (const MemberInfo* member = root_.ClassType().FindMember(c->Name())) member->set(root_, c);
  ResolveFixups();
  for (TComponent* c : created_) c->SetLoading(false);
  root_.SetLoading(false);
  for (TComponent* c : created_) c->Loaded();
  root_.Loaded();
}

void Applier::CreateChildren(const ObjectNode& node, TComponent& parent) {
  for (const ObjectNode& child : node.children) {
    TComponent* component = child.cls->Create(&root_);
    created_.push_back(component);
    component->SetLoading(true);
    component->SetName(ObjectName(child));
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

void Applier::AssignOne(TObject& target, const Assignment& a) {
  const Value& value = a.value;
  std::visit(Overloaded{
                 [&](const IntegerProperty& p) {
                   if (const auto* n = std::get_if<std::int32_t>(&value.data))
                     p.set(target, *n);
                   else
                     p.set(target, *p.constants->Find(IdentOf(value)));
                 },
                 [&](const StringProperty& p) {
                   const TextView text = std::get<Value::String>(value.data).text;
                   text_.assign(text.data(), text.size());
                   p.set(target, text_);
                 },
                 [&](const BooleanProperty& p) { p.set(target, IdentOf(value) == "true"); },
                 [&](const EnumProperty& p) { p.set(target, *p.type->Ordinal(IdentOf(value))); },
                 [&](const SetProperty& p) {
                   std::uint32_t bits = 0;
                   for (const Value& e : std::get<Value::List>(value.data))
                     bits |= 1u << static_cast<unsigned>(*p.elementType->Ordinal(IdentOf(e)));
                   p.set(target, bits);
                 },
                 [&](const StringsProperty& p) {
                   const Value::List& list = std::get<Value::List>(value.data);
                   lines_.resize(list.size());
                   for (std::size_t i = 0; i < list.size(); ++i) {
                     const TextView line = std::get<Value::String>(list[i].data).text;
                     lines_[i].assign(line.data(), line.size());
                   }
                   p.set(target, lines_);
                 },
                 [&](const ReferenceProperty& p) {
                   fixups_.push_back(Fixup{&target, &p, IdentOf(value), value.pos});
                 },
                 [&](const ObjectProperty& p) { Assign(p.get(target), std::get<Value::Record>(value.data)); },
                 [&](const CollectionProperty& p) {
                   for (const Value& item : std::get<Value::List>(value.data))
                     Assign(p.add(target), std::get<Value::Record>(item.data));
                 },
                 [&](const EventProperty& p) {
                   p.set(target, root_.ClassType().FindHandler(IdentOf(value))->bind(root_));
                 },
             },
             a.property->type);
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

void Applier::Rollback() noexcept {
  for (const MemberInfo* member : root_.ClassType().Members()) member->set(root_, nullptr);
  while (!created_.empty()) {
    root_.DestroyComponent(created_.back());  // all of them are the root's
    created_.pop_back();
  }
}

}  // namespace kit::form
