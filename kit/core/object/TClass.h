// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TClass: run-time description of a class: name, ancestor, how to create one, and its tables.

#include "names/NameMap.h"
#include "object/TypeInfo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class TComponent;

class TClass {
public:
  using Constructor = TComponent* (*)(void* memory, TComponent* owner);

  // A class's tables point into it: it moves (its builder hands it over) but is never copied.
  TClass(const TClass&) = delete;
  TClass& operator=(const TClass&) = delete;
  TClass(TClass&&) noexcept = default;
  TClass& operator=(TClass&&) = delete;
  ~TClass() = default;

  [[nodiscard]] const std::string& Name() const noexcept { return name_; }
  // A number no other class has had or will have in this process, as an address may be
  // (a class made at run time and destroyed leaves its address to the next): for keys that
  // must never name another class.
  [[nodiscard]] std::uint64_t Serial() const noexcept { return serial_; }
  [[nodiscard]] const TClass* Parent() const noexcept { return parent_; }
  [[nodiscard]] bool InheritsFrom(const TClass& other) const noexcept;
  [[nodiscard]] bool IsComponent() const noexcept;

  // Creation. A class that cannot be created has no constructor.
  [[nodiscard]] bool IsCreatable() const noexcept { return construct_ != nullptr; }
  [[nodiscard]] std::size_t InstanceSize() const noexcept { return size_; }
  // Constructs an instance in `memory` (InstanceSize bytes from ::operator new), then lets it
  // finish with AfterConstruction. If either raises, nothing is left in `memory`, which the
  // caller still frees.
  TComponent* ConstructAt(void* memory, TComponent* owner) const;
  // Allocates and constructs an instance owned by `owner`.
  TComponent* Create(TComponent* owner) const;
  // Allocates and constructs an instance without AfterConstruction: a form class does not
  // read its embedded description. For tools that fill it from elsewhere (formtool reads a
  // file into it) and for the writer's instance of defaults.
  TComponent* CreateUnloaded(TComponent* owner) const;

  // The class every child object must derive from, or null when it holds no children.
  [[nodiscard]] const TClass* ChildBase() const noexcept;

  // Look-ups walk the ancestors; null when absent.
  [[nodiscard]] const kit::PropertyInfo* FindProperty(std::string_view name) const;
  [[nodiscard]] const kit::MemberInfo* FindMember(std::string_view name) const;
  [[nodiscard]] const kit::HandlerInfo* FindHandler(std::string_view name) const;
  // Every published property, ancestors' first.
  [[nodiscard]] std::vector<const kit::PropertyInfo*> Properties() const;
  // Every published member, ancestors' first.
  [[nodiscard]] std::vector<const kit::MemberInfo*> Members() const;
  // How many Members() lists.
  [[nodiscard]] std::size_t MemberCount() const noexcept { return firstOwnMember_ + members_.size(); }
  // The names of every property and every handler, ancestors' first (for hints).
  [[nodiscard]] std::vector<std::string> PropertyNames() const;
  [[nodiscard]] std::vector<std::string> HandlerNames() const;

private:
  template <class T>
  friend class TClassBuilder;
  TClass() noexcept;

  std::uint64_t serial_;  // kept by the class its builder hands it to
  std::string name_;
  const TClass* parent_ = nullptr;
  std::size_t size_ = 0;
  Constructor construct_ = nullptr;
  bool childRuleSet_ = false;
  const TClass* childBase_ = nullptr;
  // Its own properties, at addresses that never move, and every property it publishes, its
  // ancestors' too, by name: one look-up finds any.
  std::deque<kit::PropertyInfo> properties_;
  kit::NameMap<const kit::PropertyInfo*> propertyIndex_;
  // Its own members (an ancestor's are the ancestor's), each found by its place in the list.
  std::vector<kit::MemberInfo> members_;
  kit::NameMap<std::size_t> memberIndex_;
  std::deque<std::string> memberNames_;  // the names of members added one by one, never moved
  std::size_t firstOwnMember_ = 0;       // the ancestors' members, listed before members_
  std::vector<kit::HandlerInfo> handlers_;
};
