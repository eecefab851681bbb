// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TComponent: an object with a name and an owner; an owner destroys what it owns.

#include "names/NameMap.h"
#include "object/TObject.h"

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

class TComponent : public TObject {
public:
  // Joins `owner`'s components when it is not null; the owner destroys it from then on.
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  // `delete` on a component: it leaves its owner while still whole (the owner is told, see
  // ComponentRemoved), and only then is destroyed.
  void operator delete(TComponent* component, std::destroying_delete_t);

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] TComponent* Owner() const noexcept { return owner_; }
  [[nodiscard]] const std::string& Name() const noexcept { return name_; }
  // Names are identifiers, unique among the components of one owner; empty means unnamed.
  void SetName(std::string name);

  [[nodiscard]] int ComponentCount() const noexcept { return static_cast<int>(components_.size()); }
  [[nodiscard]] TComponent* Components(int index) const;
  [[nodiscard]] TComponent* FindComponent(std::string_view name) const;
  // Room for `count` more components, named or not, so that a reader about to make many
  // grows this one's tables once.
  void ReserveComponents(std::size_t count);
  // Destroys every owned component, newest first.
  void DestroyComponents();
  // Destroys one component this one owns, now. Raises Exception for any other.
  void DestroyComponent(TComponent* component);
  // Takes a component this one owns out of its components and hands it to the caller, who
  // destroys it. Raises Exception for any other.
  [[nodiscard]] std::unique_ptr<TComponent> RemoveComponent(TComponent* component);

  // Runs once the most derived constructor has finished, when the component is created
  // through its class (TClass::Create, CreateForm).
  virtual void AfterConstruction() {}

  // Tells the owner that one of its components is leaving it, on every way out, while the
  // component is still whole and still listed among the owner's components.
  virtual void ComponentRemoved(TComponent* /*component*/) {}

  // True while the form reader is assigning this component's values.
  [[nodiscard]] bool Loading() const noexcept { return loading_; }
  void SetLoading(bool loading) noexcept { loading_ = loading; }

  // Called by the form reader.
  virtual void SetParentComponent(TComponent* parent);
  // Room for `count` more components to be given this one as their parent (a control's list
  // of controls), so that reading them in grows it once; nothing by default.
  virtual void ReserveChildren(std::size_t /*count*/) {}
  // What SetParentComponent made this component's parent (null when none), for the dump and
  // the writer, which nest a description's objects the way the reader read them.
  [[nodiscard]] virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void Loaded() {}

  [[nodiscard]] static bool IsValidName(std::string_view name);

private:
  void Insert(TComponent* component);
  // The one way out of an owner's components: tells the owner, then takes the component out.
  [[nodiscard]] std::unique_ptr<TComponent> Unlink(TComponent* component) noexcept;

  TComponent* owner_ = nullptr;
  bool loading_ = false;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
  kit::NameMap<TComponent*> names_;  // the named ones among them, by name
};
