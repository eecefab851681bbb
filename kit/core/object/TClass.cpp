// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/TClass.h"

#include "object/TComponent.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace {
std::uint64_t NextSerial() noexcept {
  static std::atomic<std::uint64_t> made{0};
  return made.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

TClass::TClass() noexcept : serial_(NextSerial()) {}

bool TClass::InheritsFrom(const TClass& other) const noexcept {
  for (const TClass* c = this; c != nullptr; c = c->parent_)
    if (c == &other) return true;
  return false;
}

bool TClass::IsComponent() const noexcept { return InheritsFrom(TComponent::StaticClass()); }

// Two-phase construction: a C++ base class constructor cannot see the class it is building a
// part of, so work that needs the most derived class (a form reading the description named
// after its class, and filling that class's members) runs in AfterConstruction, once the
// constructors of every class in the chain have finished.
TComponent* TClass::ConstructAt(void* memory, TComponent* owner) const {
  TComponent* component = construct_(memory, owner);
  try {
    component->AfterConstruction();
  } catch (...) {
    // It leaves its owner while whole (the owner is told), then ends, as a whole object.
    if (owner != nullptr) (void)owner->RemoveComponent(component).release();
    component->~TComponent();
    throw;
  }
  return component;
}

TComponent* TClass::Create(TComponent* owner) const {
  void* memory = ::operator new(size_);
  try {
    return ConstructAt(memory, owner);
  } catch (...) {
    ::operator delete(memory);
    throw;
  }
}

TComponent* TClass::CreateUnloaded(TComponent* owner) const {
  void* memory = ::operator new(size_);
  try {
    return construct_(memory, owner);
  } catch (...) {
    ::operator delete(memory);
    throw;
  }
}

const TClass* TClass::ChildBase() const noexcept {
  for (const TClass* c = this; c != nullptr; c = c->parent_)
    if (c->childRuleSet_) return c->childBase_;
  return nullptr;
}

const kit::PropertyInfo* TClass::FindProperty(std::string_view name) const {
  const auto it = propertyIndex_.find(name);
  return it == propertyIndex_.end() ? nullptr : it->second;
}

// A member look-up asks each class of the chain in turn, the class itself first (a form class
// has members, its ancestors rarely do).
const kit::MemberInfo* TClass::FindMember(std::string_view name) const {
  for (const TClass* c = this; c != nullptr; c = c->parent_) {
    if (c->memberIndex_.empty()) continue;
    if (const auto it = c->memberIndex_.find(name); it != c->memberIndex_.end())
      return &c->members_[it->second];
  }
  return nullptr;
}

const kit::HandlerInfo* TClass::FindHandler(std::string_view name) const {
  for (const TClass* c = this; c != nullptr; c = c->parent_)
    for (const auto& h : c->handlers_)
      if (h.name == name) return &h;
  return nullptr;
}

std::vector<const kit::PropertyInfo*> TClass::Properties() const {
  std::vector<const kit::PropertyInfo*> all;
  if (parent_ != nullptr) all = parent_->Properties();
  for (const auto& p : properties_) all.push_back(&p);
  return all;
}

std::vector<const kit::MemberInfo*> TClass::Members() const {
  std::vector<const kit::MemberInfo*> all;
  if (parent_ != nullptr) all = parent_->Members();
  for (const auto& m : members_) all.push_back(&m);
  return all;
}

std::vector<std::string> TClass::PropertyNames() const {
  std::vector<std::string> names = parent_ != nullptr ? parent_->PropertyNames() : std::vector<std::string>();
  for (const auto& p : properties_) names.push_back(p.name);
  return names;
}

std::vector<std::string> TClass::HandlerNames() const {
  std::vector<std::string> names = parent_ != nullptr ? parent_->HandlerNames() : std::vector<std::string>();
  for (const auto& h : handlers_) names.push_back(h.name);
  return names;
}
