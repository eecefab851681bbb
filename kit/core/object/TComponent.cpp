// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/TComponent.h"

#include "object/Exception.h"
#include "object/Identifier.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <algorithm>

// Ownership: an owner holds what it owns by unique_ptr, in order of creation. A component
// that is destroyed while its owner lives (by its owner, or by anyone else first) takes
// itself out of that list in its destructor, releasing the pointer that would otherwise
// destroy it twice. An owner that is being destroyed pops each component off the list
// before destroying it, so the component finds no owner to leave.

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
  if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::Insert(TComponent* component) {
  components_.emplace_back(component);
  component->owner_ = this;
}

void TComponent::Remove(TComponent* component) noexcept {
  const auto it = std::find_if(components_.rbegin(), components_.rend(),
                               [component](const auto& c) { return c.get() == component; });
  if (it == components_.rend()) return;
  (void)it->release();  // the component is being destroyed already
  components_.erase(std::next(it).base());
  if (!component->name_.empty()) names_.erase(component->name_);
  component->owner_ = nullptr;
  ComponentRemoved(component);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    if (!last->name_.empty()) names_.erase(last->name_);
    last->owner_ = nullptr;
    last.reset();
  }
}

void TComponent::DestroyComponent(TComponent* component) {
  const auto it = std::find_if(components_.begin(), components_.end(),
                               [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) throw Exception("'" + Name() + "' does not own that component");
  std::unique_ptr<TComponent> doomed = std::move(*it);
  components_.erase(it);
  if (!doomed->name_.empty()) names_.erase(doomed->name_);
  doomed->owner_ = nullptr;
  ComponentRemoved(doomed.get());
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

bool TComponent::IsValidName(std::string_view name) { return kit::IsIdentifier(name); }

void TComponent::SetName(std::string name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidName(name)) throw Exception("'" + name + "' is not a valid component name");
  if (owner_ != nullptr) {
    if (!name.empty() && !owner_->names_.emplace(name, this).second)
      throw Exception("a component named '" + name + "' already exists");
    if (!name_.empty()) owner_->names_.erase(name_);
  }
  name_ = std::move(name);
}

void TComponent::SetParentComponent(TComponent* /*parent*/) {}
