// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TClassBuilder: fills in a class's run-time description, its published properties and members.

#include "names/Identifier.h"
#include "object/BoundHandler.h"
#include "object/EventTypeName.h"
#include "object/Exception.h"
#include "object/MemberTable.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace kit {

// The parameters of a handler type std::function<void(Args...)>, for tools that write
// handlers: each a pointer to a class with a table, or a bool or int (by value or reference).
template <class E>
struct HandlerSignature;
template <class... Args>
struct HandlerSignature<std::function<void(Args...)>> {
  static constexpr std::size_t kArity = sizeof...(Args);
  // `names` as kEventTypeName declares them: "Sender, Node".
  static std::vector<EventParameter> Parameters(std::string_view names) {
    std::vector<EventParameter> parameters;
    (parameters.push_back(Parameter<Args>(NextName(names))), ...);
    (void)names;  // a handler without parameters has none
    return parameters;
  }

private:
  static std::string NextName(std::string_view& names) {
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
  }
  template <class A>
  static EventParameter Parameter(std::string name) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_pointer_v<A>) {
      using Pointee = std::remove_pointer_t<A>;
      std::string cls = std::remove_cv_t<Pointee>::StaticClass().Name();
      return {(std::is_const_v<Pointee> ? "const " : "") + cls + "*", std::move(name), cls};
    } else {
      static_assert(std::is_same_v<Plain, bool> || std::is_same_v<Plain, int>,
                    "a handler parameter is a pointer to a class with a table, a bool or an int");
      std::string type = std::is_same_v<Plain, bool> ? "bool" : "int";
      if constexpr (std::is_const_v<std::remove_reference_t<A>>) type = "const " + type;
      if constexpr (std::is_reference_v<A>) type += "&";
      return {std::move(type), std::move(name), ""};
    }
  }
};

}  // namespace kit

// A declaration the tables cannot hold raises Exception naming the class and what is wrong:
// a name that is no identifier, a name given twice (here or by an ancestor), a set type of
// more than 32 values, NotStored() or ChildrenOnly() with no property before it, and a class
// that does not override ClassType(), whose objects would report their ancestor's table.
template <class T>
class TClassBuilder {
  // A pointer to T's data member of type V. (Named, so that the declarations below read the same
  // to every clang-format: versions 14 and 19 space `V T::* field` differently.)
  template <class V>
  using Field = V T::*;

public:
  TClassBuilder(std::string name, const TClass* parent) {
    cls_.name_ = std::move(name);
    cls_.parent_ = parent;
    if (parent != nullptr) {
      cls_.propertyIndex_ = parent->propertyIndex_;
      cls_.firstOwnMember_ = parent->MemberCount();
    }
    if (!kit::IsIdentifier(cls_.name_)) Refuse("the class name is not an identifier");
  }

  // Lets the reader and CreateForm create instances with `T(TComponent* owner)`.
  TClassBuilder& Creatable() {
    static_assert(std::is_base_of_v<TComponent, T>);
    cls_.size_ = sizeof(T);
    cls_.construct_ = [](void* memory, TComponent* owner) -> TComponent* { return new (memory) T(owner); };
    return *this;
  }
  TClassBuilder& Children(const TClass& base) {
    cls_.childRuleSet_ = true;
    cls_.childBase_ = &base;
    return *this;
  }
  TClassBuilder& NoChildren() {
    cls_.childRuleSet_ = true;
    cls_.childBase_ = nullptr;
    return *this;
  }

  // Properties. Each is registered with its getter and its setter: member functions of T or
  // callables taking (const T&) and (T&, value). Getters serve the dump and the writer only.
  template <class G, class S>
  TClassBuilder& Integer(std::string name, G get, S set, std::int32_t min = kMinInt,
                         std::int32_t max = kMaxInt, const kit::TIdentMap* constants = nullptr) {
    return Add(std::move(name), kit::IntegerProperty{min, max, constants, Getter<std::int32_t>(get),
                                                     Setter<std::int32_t>(set)});
  }
  template <class G, class S>
  TClassBuilder& String(std::string name, G get, S set) {
    return Add(std::move(name),
               kit::StringProperty{Getter<std::string>(get), Setter<const std::string&>(set)});
  }
  template <class G, class S>
  TClassBuilder& Boolean(std::string name, G get, S set) {
    return Add(std::move(name), kit::BooleanProperty{Getter<bool>(get), Setter<bool>(set)});
  }
  template <class G, class S>
  TClassBuilder& Enum(std::string name, const kit::TEnumType& type, G get, S set) {
    CheckEnumType(type);
    return Add(std::move(name), kit::EnumProperty{&type, Getter<int>(get), Setter<int>(set)});
  }
  template <class G, class S>
  TClassBuilder& Set(std::string name, const kit::TEnumType& elementType, G get, S set) {
    CheckEnumType(elementType);
    if (elementType.values.size() > kMaxSetValues)
      Refuse("set " + name + " of " + elementType.name + ": " + std::to_string(elementType.values.size()) +
             " values, a set holds at most " + std::to_string(kMaxSetValues));
    return Add(std::move(name),
               kit::SetProperty{&elementType, Getter<std::uint32_t>(get), Setter<std::uint32_t>(set)});
  }
  template <class G, class S>
  TClassBuilder& Strings(std::string name, G get, S set) {
    return Add(std::move(name), kit::StringsProperty{Getter<std::vector<std::string>>(get),
                                                     Setter<const std::vector<std::string>&>(set)});
  }
  // The getter returns the V* referred to, or null.
  template <class V, class G, class S>
  TClassBuilder& Reference(std::string name, G get, S set) {
    return Add(
        std::move(name),
        kit::ReferenceProperty{&V::StaticClass, Getter<TComponent*>(get), [set](TObject& o, TComponent* c) {
                                 std::invoke(set, static_cast<T&>(o), static_cast<V*>(c));
                               }});
  }
  template <class V, class F>
  TClassBuilder& Object(std::string name, F get) {
    return Add(std::move(name), kit::ObjectProperty{&V::StaticClass, [get](TObject& o) -> TObject& {
                                                      return std::invoke(get, static_cast<T&>(o));
                                                    }});
  }
  // `items` returns the items in order (a range of V*), `add` appends a new one.
  template <class V, class I, class A>
  TClassBuilder& Collection(std::string name, I items, A add) {
    return Add(std::move(name),
               kit::CollectionProperty{
                   &V::StaticClass,
                   [items](TObject& o) {
                     std::vector<TObject*> all;
                     for (V* item : std::invoke(items, static_cast<T&>(o))) all.push_back(item);
                     return all;
                   },
                   [add](TObject& o) -> TObject& { return std::invoke(add, static_cast<T&>(o)); }});
  }
  // An event whose handler type is the std::function `E`, member `field` of T. It reads back
  // the name of the handler it is bound to when the reader bound it (kit::BoundHandler), an
  // empty name when it holds another function, and null when it is empty.
  template <class E>
  TClassBuilder& Event(std::string name, std::string typeName, Field<E> field) {
    return Add(std::move(name), kit::EventProperty{typeid(E), std::move(typeName),
                                                   [field](const TObject& o) -> const std::string* {
                                                     return HandlerName(static_cast<const T&>(o).*field);
                                                   },
                                                   [field](TObject& o, const std::any& h) {
                                                     static_cast<T&>(o).*field =
                                                         h.has_value() ? std::any_cast<const E&>(h) : E();
                                                   },
                                                   EventParameters<E>()});
  }
  // The last property added, a reference, refers only to a child object of its own object.
  TClassBuilder& ChildrenOnly() {
    auto* reference = std::get_if<kit::ReferenceProperty>(&LastProperty("ChildrenOnly").type);
    if (reference == nullptr) Refuse("ChildrenOnly() follows a property that is not a reference");
    reference->childrenOnly = true;
    return *this;
  }
  // The same, with the handler type's name declared beside its type (kit::kEventTypeName).
  template <class E>
  TClassBuilder& Event(std::string name, Field<E> field) {
    static_assert(!kit::kEventTypeName<E>.name.empty(),
                  "declare the handler type's name with kit::kEventTypeName");
    return Event(std::move(name), std::string(kit::kEventTypeName<E>.name), field);
  }
  // The last property added is read but never written (another property says the same).
  TClassBuilder& NotStored() {
    LastProperty("NotStored").stored = false;
    return *this;
  }

  // Published members and handlers of a form class.
  // A compiled class's members: a constant table (formtool class writes one), its names
  // checked when it is compiled; each is added as Member adds one.
  template <std::size_t N>
  TClassBuilder& Members(const kit::MemberTable<N>& table) {
    cls_.members_.reserve(cls_.members_.size() + N);
    cls_.memberIndex_.reserve(cls_.memberIndex_.size() + N);
    for (const kit::MemberInfo& member : table.Members()) AddMember(member);
    return *this;
  }
  // A class of many members added one by one (one built at run time) says how many first, so
  // that its tables grow once. After a compiled table, that many more: the table becomes a
  // list of the class's own, as the first member added after it would make it.
  TClassBuilder& ReserveMembers(std::size_t count) {
    cls_.members_.reserve(cls_.members_.size() + count);
    cls_.memberIndex_.reserve(cls_.memberIndex_.size() + count);
    return *this;
  }
  template <class V>
  TClassBuilder& Member(std::string name, Field<V*> field) {
    CheckName("member", name);
    kit::MemberInfo member;
    member.name = cls_.memberNames_.emplace_back(std::move(name));
    member.type = &V::StaticClass;
    static_assert(sizeof field <= sizeof member.field && std::is_trivially_copyable_v<Field<V*>>);
    std::memcpy(member.field.data(), &field, sizeof field);
    member.store = [](TObject& form, TComponent* component, const kit::MemberInfo& self) {
      Field<V*> stored = nullptr;
      std::memcpy(&stored, self.field.data(), sizeof stored);
      static_cast<T&>(form).*stored = static_cast<V*>(component);
    };
    AddMember(member);
    return *this;
  }
  template <class... Args>
  TClassBuilder& Handler(const std::string& name, void (T::*method)(Args...)) {
    using Signature = std::function<void(Args...)>;
    CheckName("handler", name);
    if (cls_.FindHandler(name) != nullptr) Refuse("handler " + name + " is declared twice");
    cls_.handlers_.push_back(kit::HandlerInfo{
        name, typeid(Signature), [name, method](TObject& form) -> std::any {
          T* self = &static_cast<T&>(form);
          return Signature(kit::BoundHandler<Signature>(
              name, [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); }));
        }});
    return *this;
  }

  [[nodiscard]] TClass Build() {
    if constexpr (!std::is_same_v<decltype(&T::ClassType), const TClass& (T::*)() const>)
      Refuse("the class does not override ClassType(), so its objects would report " +
             (cls_.parent_ != nullptr ? cls_.parent_->Name() : std::string("another class")) +
             " as their class");
    return std::move(cls_);
  }

private:
  static constexpr std::size_t kMaxSetValues = 32;  // one bit each in a std::uint32_t
  static constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

  // The handler's parameters (kit::EventProperty::parameters), when the type's names are declared.
  template <class E>
  static constexpr auto EventParameters() -> std::vector<kit::EventParameter> (*)() {
    constexpr kit::EventTypeName declared = kit::kEventTypeName<E>;
    if constexpr (declared.name.empty()) {
      return nullptr;
    } else {
      static_assert(declared.Count() == kit::HandlerSignature<E>::kArity,
                    "kit::kEventTypeName names as many parameters as the handler type has");
      return [] { return kit::HandlerSignature<E>::Parameters(kit::kEventTypeName<E>.parameters); };
    }
  }

  // What an event reads back (see Event).
  template <class E>
  static const std::string* HandlerName(const E& event) {
    static const std::string unnamed;
    if (!event) return nullptr;
    const auto* bound = event.template target<kit::BoundHandler<E>>();
    return bound != nullptr ? &bound->Name() : &unnamed;
  }

  template <class V, class F>
  static std::function<V(const TObject&)> Getter(F get) {
    return
        [get](const TObject& o) -> V { return static_cast<V>(std::invoke(get, static_cast<const T&>(o))); };
  }
  template <class V, class F>
  static std::function<void(TObject&, V)> Setter(F set) {
    return [set](TObject& o, V v) { std::invoke(set, static_cast<T&>(o), v); };
  }
  [[noreturn]] void Refuse(const std::string& what) const {
    throw Exception("class table " + cls_.name_ + ": " + what);
  }
  void CheckName(std::string_view kind, const std::string& name) const {
    if (!kit::IsIdentifier(name)) Refuse(std::string(kind) + " name '" + name + "' is not an identifier");
  }
  void CheckEnumType(const kit::TEnumType& type) const {
    CheckName("type", type.name);
    for (std::size_t i = 0; i < type.values.size(); ++i) {
      CheckName(type.name + " value", type.values[i]);
      for (std::size_t j = 0; j < i; ++j)
        if (type.values[j] == type.values[i])
          Refuse(type.name + " value " + type.values[i] + " is given twice");
    }
  }
  kit::PropertyInfo& LastProperty(const std::string& modifier) {
    if (cls_.properties_.empty()) Refuse(modifier + "() with no property before it");
    return cls_.properties_.back();
  }
  // Adds a member after the class's others, refused when an ancestor or one of them has its name.
  void AddMember(const kit::MemberInfo& member) {
    if ((cls_.parent_ != nullptr && cls_.parent_->FindMember(member.name) != nullptr) ||
        !cls_.memberIndex_.try_emplace(std::string(member.name), cls_.members_.size()).second)
      Refuse("member " + std::string(member.name) + " is declared twice");
    cls_.members_.push_back(member);
  }
  TClassBuilder& Add(std::string name, kit::PropertyType type) {
    CheckName("property", name);
    if (cls_.propertyIndex_.contains(name)) Refuse("property " + name + " is declared twice");
    const kit::PropertyInfo& property =
        cls_.properties_.emplace_back(kit::PropertyInfo{name, std::move(type)});
    cls_.propertyIndex_.emplace(std::move(name), &property);
    return *this;
  }

  TClass cls_;
};
