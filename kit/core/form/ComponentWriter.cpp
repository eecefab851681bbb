// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/ComponentWriter.h"

#include "form/ComponentChildren.h"
#include "form/DescriptionWriter.h"
#include "form/Syntax.h"
#include "object/Exception.h"
#include "object/Overloaded.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace kit::form {

namespace {

Value Make(decltype(Value::data) data) { return Value{SourcePos{}, std::move(data), {}, {}}; }
Value Ident(std::string name) { return Make(Value::Identifier{std::move(name)}); }

// Which values are written: those that differ from the same property of a new instance of
// the class, made for the purpose with TClass::CreateUnloaded (so a form class does not read
// its own description) and destroyed when the writing is done. Sub-objects compare with the
// new instance's sub-object, collection items with an item added to it. Defaults are not
// declared in the tables: a declared default could drift from what the constructor really
// does, and a value the writer left out would then read back as something else; comparing
// with a real instance cannot drift, and keeps the tables as they are.
//
// A class that cannot be created compares with a new instance of its nearest creatable
// ancestor, for the properties that ancestor has; every other value is written, as are the
// values of a class whose new instance fails to build.
class Writer {
public:
  explicit Writer(TComponent& root) : root_(root) {}

  ObjectNode Component(TComponent& c) {
    ObjectNode node;
    node.name = c.Name();
    node.className = c.ClassType().Name();
    node.properties = Assignments(c, Fresh(c.ClassType()));
    for (TComponent* child : ComponentChildren(root_, c)) node.children.push_back(Component(*child));
    return node;
  }

private:
  TObject* Fresh(const TClass& cls) {
    const TClass* c = &cls;
    while (c != nullptr && !c->IsCreatable()) c = c->Parent();
    if (c == nullptr || !c->IsComponent()) return nullptr;
    auto it = fresh_.find(c);
    if (it == fresh_.end()) {
      std::unique_ptr<TComponent> instance;
      try {
        instance.reset(c->CreateUnloaded(nullptr));
      } catch (const Exception&) {  // the class's values are all written
      }
      it = fresh_.emplace(c, std::move(instance)).first;
    }
    return it->second.get();
  }

  // A new item of `property` in the new instance `fresh` (one per collection and instance).
  TObject* FreshItem(TObject* fresh, const PropertyInfo& property, const CollectionProperty& collection) {
    if (fresh == nullptr) return nullptr;
    const auto key = std::make_pair(fresh, &property);
    auto it = freshItems_.find(key);
    if (it == freshItems_.end()) it = freshItems_.emplace(key, &collection.add(*fresh)).first;
    return it->second;
  }

  std::vector<Assignment> Assignments(TObject& o, TObject* fresh) {
    std::vector<Assignment> assignments;
    for (const PropertyInfo* p : o.ClassType().Properties()) {
      if (!p->stored) continue;
      // The new instance counts only where it has this very property.
      TObject* base = fresh != nullptr && fresh->ClassType().FindProperty(p->name) == p ? fresh : nullptr;
      if (std::optional<Value> value = PropertyValue(o, base, *p)) {
        Assignment a;
        a.name = p->name;
        a.value = std::move(*value);
        a.property = p;
        assignments.push_back(std::move(a));
      }
    }
    return assignments;
  }

  // The value to write, or nothing when it is the new instance's (or says nothing at all).
  std::optional<Value> PropertyValue(TObject& o, TObject* fresh, const PropertyInfo& p) {
    return std::visit(Overloaded{
                          [&](const IntegerProperty& t) -> std::optional<Value> {
                            const std::int32_t n = t.get(o);
                            if (fresh != nullptr && t.get(*fresh) == n) return std::nullopt;
                            if (t.constants != nullptr)
                              if (const std::string* constant = t.constants->FindName(n))
                                return Ident(*constant);
                            return Make(n);
                          },
                          [&](const StringProperty& t) -> std::optional<Value> {
                            std::string text = t.get(o);
                            if (fresh != nullptr ? t.get(*fresh) == text : text.empty()) return std::nullopt;
                            return Make(Value::String{std::move(text)});
                          },
                          [&](const BooleanProperty& t) -> std::optional<Value> {
                            const bool b = t.get(o);
                            if (fresh != nullptr && t.get(*fresh) == b) return std::nullopt;
                            return Ident(b ? "true" : "false");
                          },
                          [&](const EnumProperty& t) -> std::optional<Value> {
                            const int n = t.get(o);
                            if (fresh != nullptr && t.get(*fresh) == n) return std::nullopt;
                            if (n < 0 || static_cast<std::size_t>(n) >= t.type->values.size())
                              return std::nullopt;
                            return Ident(t.type->values[static_cast<std::size_t>(n)]);
                          },
                          [&](const SetProperty& t) -> std::optional<Value> {
                            const std::uint32_t bits = t.get(o);
                            if (fresh != nullptr && t.get(*fresh) == bits) return std::nullopt;
                            Value::List elements;
                            for (std::size_t i = 0; i < t.elementType->values.size() && i < 32; ++i)
                              if ((bits & (1u << i)) != 0)
                                elements.push_back(Ident(t.elementType->values[i]));
                            return Make(std::move(elements));
                          },
                          [&](const StringsProperty& t) -> std::optional<Value> {
                            const std::vector<std::string> lines = t.get(o);
                            if (fresh != nullptr ? t.get(*fresh) == lines : lines.empty())
                              return std::nullopt;
                            Value::List list;
                            for (const std::string& line : lines) list.push_back(Make(Value::String{line}));
                            return Make(std::move(list));
                          },
                          [&](const ReferenceProperty& t) -> std::optional<Value> {
                            const TComponent* target = t.get(o);
                            if (target == nullptr || target->Name().empty())
                              return std::nullopt;  // nothing to name
                            return Ident(target->Name());
                          },
                          [&](const ObjectProperty& t) -> std::optional<Value> {
                            Value::Record fields =
                                Assignments(t.get(o), fresh != nullptr ? &t.get(*fresh) : nullptr);
                            if (fields.empty()) return std::nullopt;
                            return Make(std::move(fields));
                          },
                          [&](const CollectionProperty& t) -> std::optional<Value> {
                            const std::vector<TObject*> items = t.items(o);
                            if (items.empty()) return std::nullopt;
                            TObject* freshItem = FreshItem(fresh, p, t);
                            Value::List list;
                            for (TObject* item : items) list.push_back(Make(Assignments(*item, freshItem)));
                            return Make(std::move(list));
                          },
                          [&](const EventProperty& t) -> std::optional<Value> {
                            const std::string* handler = t.get(o);
                            if (handler == nullptr) return std::nullopt;
                            return Ident(*handler);
                          },
                      },
                      p.type);
  }

  TComponent& root_;
  std::map<std::pair<TObject*, const PropertyInfo*>, TObject*> freshItems_;
  std::map<const TClass*, std::unique_ptr<TComponent>> fresh_;
};
}  // namespace

std::string WriteComponent(TComponent& root) {
  return FormatDescription(Description{Writer(root).Component(root), {}});
}

}  // namespace kit::form
