// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TClass: run-time description of a class: name, ancestor, how to create one, and its tables.

#include "object/NameIndex.h"
#include "object/NameSlots.h"
#include "object/TypeInfo.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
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
  // How many Members() lists, and the one at a place in that list.
  [[nodiscard]] std::size_t MemberCount() const noexcept { return firstOwnMember_ + members_.size(); }
  [[nodiscard]] const kit::MemberInfo& MemberAt(std::size_t place) const noexcept;
  // The place in Members() of the member of that name, or kit::NameIndex::npos. A name
  // that is the member after the one found last is found at once (see TClass.cpp).
  [[nodiscard]] std::size_t MemberPlace(std::string_view name) const noexcept {
    const std::size_t next = nextMember_.place.load(std::memory_order_relaxed);
    if (next < members_.size() && kit::NameIndex::Same(members_[next].name, name)) {
      nextMember_.place.store(next + 1, std::memory_order_relaxed);
      return firstOwnMember_ + next;
    }
    return SearchMemberPlace(name);
  }
  // The names of every property and every handler, ancestors' first (for hints).
  [[nodiscard]] std::vector<std::string> PropertyNames() const;
  [[nodiscard]] std::vector<std::string> HandlerNames() const;

private:
  template <class T>
  friend class TClassBuilder;
  TClass() noexcept;
  // What memberIndex_ compares names with: the name of the member at a place in members_.
  [[nodiscard]] auto MemberName() const noexcept {
    return [this](std::size_t place) -> std::string_view { return members_[place].name; };
  }
  // MemberPlace, by hash.
  [[nodiscard]] std::size_t SearchMemberPlace(std::string_view name) const noexcept;
  // FindMember, for a name whose NameIndex::Hash is known.
  [[nodiscard]] const kit::MemberInfo* FindMember(std::string_view name, std::uint32_t hash) const;
  // A place among members_ that a look-up tries first, copied with the class.
  struct NextMember {
    mutable std::atomic<std::size_t> place{0};
    NextMember() = default;
    NextMember(const NextMember& other) noexcept : place(other.place.load(std::memory_order_relaxed)) {}
    NextMember& operator=(const NextMember& other) noexcept {
      place.store(other.place.load(std::memory_order_relaxed), std::memory_order_relaxed);
      return *this;
    }
    ~NextMember() = default;
  };

  std::uint64_t serial_;  // kept by the class its builder hands it to
  std::string name_;
  const TClass* parent_ = nullptr;
  std::size_t size_ = 0;
  Constructor construct_ = nullptr;
  bool childRuleSet_ = false;
  const TClass* childBase_ = nullptr;
  std::vector<kit::PropertyInfo> properties_;
  // The names of the ancestors' properties and then its own, each at its place in that order:
  // the ancestors' places come first (firstOwn_ of them), so a place names its class.
  kit::NameIndex propertyIndex_;
  std::size_t firstOwn_ = 0;
  std::span<const kit::MemberInfo> members_;  // a compiled table's, or ownMembers_
  std::vector<kit::MemberInfo> ownMembers_;   // members added one by one
  std::deque<std::string> memberNames_;       // their names, at places that never move
  kit::NameSlots memberIndex_;                // name -> place in members_, whose names it compares
  std::size_t firstOwnMember_ = 0;            // the ancestors' members, listed before members_
  NextMember nextMember_;                     // the place after the member last found
  std::vector<kit::HandlerInfo> handlers_;
};
