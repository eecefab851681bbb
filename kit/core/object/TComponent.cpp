// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/TComponent.h"

#include "names/Identifier.h"
#include "names/Quote.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <algorithm>

// Ownership: an owner holds what it owns by unique_ptr, in order of creation. Every way a
// component leaves its owner goes through Unlink, which tells the owner first
// (ComponentRemoved), while the component is still whole, and then takes it off the list:
// the owner destroying what it owns (DestroyComponents, DestroyComponent), someone else
// handing it out (RemoveComponent), and `delete` on the component, which first leaves the
// owner (the destroying operator delete below) and only then runs the destructors. So an
// owner that keeps a pointer to one of its components (the application its main form, a
// form its published members) can drop it in time.
//
// One way is left that reaches ~TComponent with the owner still set: a constructor that
// raises after this one has run. The component leaves in the destructor then, as far as it
// was ever built.

const TClass& TComponent::StaticClass() {
  static const TClass cls = TClassBuilder<TComponent>("TComponent", &TObject::StaticClass())
                                .String("Name", &TComponent::Name, &TComponent::SetName)
                                .NotStored()  // a description names an object in its header
                                .Build();
  return cls;
}

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->Insert(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) (void)owner_->Unlink(this).release();  // being destroyed already
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
  if (component->owner_ != nullptr) (void)component->owner_->Unlink(component).release();  // deleted here
  void* whole = dynamic_cast<void*>(component);
  component->~TComponent();
  ::operator delete(whole);
}

void TComponent::Insert(TComponent* component) {
  components_.emplace_back(component);
  component->owner_ = this;
}

std::unique_ptr<TComponent> TComponent::Unlink(TComponent* component) noexcept {
  const auto it = std::find_if(components_.rbegin(), components_.rend(),
                               [component](const auto& c) { return c.get() == component; });
  if (it == components_.rend()) return nullptr;
  ComponentRemoved(component);
  std::unique_ptr<TComponent> unlinked = std::move(*it);
  components_.erase(std::next(it).base());
  if (const auto named = names_.find(component->name_); named != names_.end() && named->second == component)
    names_.erase(named);
  component->owner_ = nullptr;
  return unlinked;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) Unlink(components_.back().get()).reset();
}

void TComponent::DestroyComponent(TComponent* component) { RemoveComponent(component).reset(); }

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this)
    throw Exception(kit::Quote(Name()) + " does not own that component");
  return Unlink(component);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw Exception("component index " + std::to_string(index) + " out of range");
  return components_[static_cast<std::size_t>(index)].get();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

void TComponent::ReserveComponents(std::size_t count) {
  components_.reserve(components_.size() + count);
  names_.reserve(names_.size() + count);
}

bool TComponent::IsValidName(std::string_view name) { return kit::IsIdentifier(name); }

void TComponent::SetName(std::string name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidName(name))
    throw Exception(kit::Quote(name) + " is not a valid component name");
  if (owner_ != nullptr) {
    if (!name.empty() && owner_->FindComponent(name) != nullptr)
      throw Exception("a component named " + kit::Quote(name) + " already exists");
    if (!name_.empty()) owner_->names_.erase(name_);
  }
  name_ = std::move(name);
  if (owner_ != nullptr && !name_.empty()) owner_->names_.emplace(name_, this);
}

void TComponent::SetParentComponent(TComponent* /*parent*/) {}
