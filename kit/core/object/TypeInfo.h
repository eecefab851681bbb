// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TypeInfo: descriptions of the value types a published property can have.

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

class TObject;
class TComponent;
class TClass;

namespace kit {

// A class, named by the function that returns it: a class's tables may name the class itself
// (an entry holding entries, a link to another of its kind) before it is complete.
using TClassRef = const TClass& (*)();

// An enumerated type: its identifiers, whose ordinals are their positions.
struct TEnumType {
  std::string name;
  std::vector<std::string> values;

  [[nodiscard]] std::optional<int> Ordinal(std::string_view ident) const;
};

// Named constants an integer property also accepts (colours, character sets).
struct TIdentMap {
  std::vector<std::pair<std::string, std::int32_t>> entries;

  [[nodiscard]] std::optional<std::int32_t> Find(std::string_view ident) const;
  // The first constant that stands for `value`, or null.
  [[nodiscard]] const std::string* FindName(std::int32_t value) const;
};

// Each kind of property reads its value back (`get`, for the dump and the writer) and takes a
// new one (`set`, for the reader).
struct IntegerProperty {
  std::int32_t min;
  std::int32_t max;
  const TIdentMap* constants;  // may be null
  std::function<std::int32_t(const TObject&)> get;
  std::function<void(TObject&, std::int32_t)> set;
};
struct StringProperty {
  std::function<std::string(const TObject&)> get;
  std::function<void(TObject&, const std::string&)> set;
};
struct BooleanProperty {
  std::function<bool(const TObject&)> get;
  std::function<void(TObject&, bool)> set;
};
struct EnumProperty {
  const TEnumType* type;
  std::function<int(const TObject&)> get;
  std::function<void(TObject&, int)> set;
};
struct SetProperty {
  const TEnumType* elementType;  // at most 32 elements; bit n stands for ordinal n
  std::function<std::uint32_t(const TObject&)> get;
  std::function<void(TObject&, std::uint32_t)> set;
};
struct StringsProperty {
  std::function<std::vector<std::string>(const TObject&)> get;
  std::function<void(TObject&, const std::vector<std::string>&)> set;
};
struct ReferenceProperty {
  TClassRef type;
  std::function<TComponent*(const TObject&)> get;  // null when it refers to nothing
  std::function<void(TObject&, TComponent*)> set;
  bool childrenOnly = false;  // refers only to a child of its own object (a page control's page)
};
struct ObjectProperty {  // a sub-object the owner keeps, such as a font
  TClassRef type;
  std::function<TObject&(TObject&)> get;
};
struct CollectionProperty {  // a list of items the owner creates on request
  TClassRef itemType;
  std::function<std::vector<TObject*>(TObject&)> items;  // in order
  std::function<TObject&(TObject&)> add;
};
// One parameter of a handler type, as a form class's handler declares it.
struct EventParameter {
  std::string type;       // "TTreeNode*"
  std::string name;       // "Node"
  std::string className;  // the class `type` points to ("TTreeNode"), or empty
};
struct EventProperty {
  std::type_index signature;  // the std::function type of the handler
  std::string typeName;
  // The name of the published handler the event is bound to (see BoundHandler), an empty
  // name when it holds another function, or null when it is empty.
  std::function<const std::string*(const TObject&)> get;
  // The any holds that std::function; an empty any empties the event.
  std::function<void(TObject&, const std::any&)> set;
  // The handler's parameters, from the type's declaration (kit::kEventTypeName); null when
  // the type's parameter names are declared nowhere. Asked only by tools, so made on request.
  std::vector<EventParameter> (*parameters)() = nullptr;
};

using PropertyType =
    std::variant<IntegerProperty, StringProperty, BooleanProperty, EnumProperty, SetProperty, StringsProperty,
                 ReferenceProperty, ObjectProperty, CollectionProperty, EventProperty>;

struct PropertyInfo {
  std::string name;
  PropertyType type;
  // False for a property the writer leaves out because another one says the same (a form's
  // ClientWidth is its Width less the frame) or the description says it elsewhere (Name).
  bool stored = true;
};

// A published member of a form class: a component pointer the reader fills by name. A
// compiled class lists its members in a constant MemberTable; a class built at run time adds
// them one by one (TClassBuilder::Member), and keeps their names.
struct MemberInfo {
  std::string_view name;
  TClassRef type = nullptr;
  // Stores a component in the member; given this entry, whose `field` holds the member
  // pointer when the entry was made at run time.
  void (*store)(TObject& form, TComponent* component, const MemberInfo& self) = nullptr;
  std::array<unsigned char, sizeof(std::ptrdiff_t)> field{};

  void Set(TObject& form, TComponent* component) const { store(form, component, *this); }
};

// A published handler of a form class: a method the reader binds to an event by name.
struct HandlerInfo {
  std::string name;
  std::type_index signature;
  std::function<std::any(TObject& form)> bind;
};

}  // namespace kit
