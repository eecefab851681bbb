// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/ComponentWriter.h"

#include "form/ComponentChildren.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/Lexer.h"
#include "form/ValueSpelling.h"
#include "object/Exception.h"
#include "object/Overloaded.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace kit::form {

namespace {

Value Make(decltype(Value::data) data) { return Value{SourcePos{}, std::move(data), {}}; }

// Why the lexer would not read `text` back from its string literal, or nothing when it would.
// The writer asks the lexer itself, so the two cannot disagree on what a string may hold.
std::optional<std::string> Unreadable(const std::string& text) {
  const std::string literal = StringLiteral(text);
  try {
    Lexer lexer("", literal);
    const Token token = lexer.Next();
    if (token.kind == TokenKind::String && token.text == text && lexer.Next().kind == TokenKind::End)
      return std::nullopt;
    return std::string("it does not read back");
  } catch (const EReadError& e) {
    const std::string& message = e.Message();  // ":LINE:COLUMN: what"
    return message.substr(message.find(": ") + 2);
  }
}

// A new instance of `cls` for the walk to compare with, or null when one fails to build (then
// the class's values are all kept).
std::unique_ptr<TComponent> FreshInstance(const TClass& cls) {
  try {
    return std::unique_ptr<TComponent>(cls.CreateUnloaded(nullptr));
  } catch (const Exception&) {
    return nullptr;
  }
}

// The walk. Which values Defaults::LeftOut leaves out: those equal to the same property of a
// new instance of the class, made for the purpose with TClass::CreateUnloaded (so a form class
// does not read its own description) and destroyed when the walk is done. Sub-objects compare
// with the new instance's sub-object, collection items with an item added to it. Defaults are
// not declared in the tables: a declared default could drift from what the constructor really
// does, and a value left out would then read back as something else; comparing with a real
// instance cannot drift, and keeps the tables as they are.
//
// A class that cannot be created compares with a new instance of its nearest creatable
// ancestor, for the properties that ancestor has; every other value is kept, as are the
// values of a class whose new instance fails to build. A value equal to the new instance's is
// left out before it is checked: it reads back as it is whatever it holds.
class Walker {
public:
  Walker(TComponent& root, Defaults defaults) : root_(root), defaults_(defaults) {}

  ObjectNode Run() {
    ObjectNode node = Component(root_);
    node.texts = store_;
    for (int i = 0; i < root_.ComponentCount(); ++i) {
      const TComponent* c = root_.Components(i);
      if (visited_.count(c) == 0) {
        const TComponent* parent = c->GetParentComponent();
        const std::string parentName = parent != nullptr ? parent->Name() : std::string();
        throw Exception("cannot write " + c->Name() + ": its parent " +
                        (parentName.empty() ? "" : "'" + parentName + "' ") +
                        "is not in the description of " + root_.Name());
      }
    }
    return node;
  }

private:
  ObjectNode Component(TComponent& c) {
    visited_.insert(&c);
    if (c.Name().empty()) {
      const TComponent* owner = c.Owner();
      throw Exception("cannot write a " + c.ClassType().Name() +
                      (owner != nullptr && !owner->Name().empty() ? " owned by " + owner->Name() : "") +
                      ": it has no name");
    }
    ObjectNode node;
    node.name = store_->Keep(c.Name());
    node.className = store_->Keep(c.ClassType().Name());
    node.cls = &c.ClassType();
    node.properties = Assignments(c, Fresh(c.ClassType()), c.Name());
    for (TComponent* child : ComponentChildren(root_, c)) node.children.push_back(Component(*child));
    return node;
  }

  TObject* Fresh(const TClass& cls) {
    if (defaults_ == Defaults::Kept) return nullptr;
    const TClass* c = &cls;
    while (c != nullptr && !c->IsCreatable()) c = c->Parent();
    if (c == nullptr || !c->IsComponent()) return nullptr;
    auto it = fresh_.find(c);
    if (it == fresh_.end()) {
      it = fresh_.emplace(c, FreshInstance(*c)).first;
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

  // The stored properties of `o`, an object at `where` ("Thing1", "Thing1.Items[0]").
  Value::Record Assignments(TObject& o, TObject* fresh, const std::string& where) {
    Value::Record assignments;
    for (const PropertyInfo* p : o.ClassType().Properties()) {
      if (!p->stored) continue;
      // The new instance counts only where it has this very property.
      TObject* base = fresh != nullptr && fresh->ClassType().FindProperty(p->name) == p ? fresh : nullptr;
      if (std::optional<Value> value = PropertyValue(o, base, *p, where + "." + p->name)) {
        Assignment a;
        a.name = store_->Keep(p->name);
        a.value = std::move(*value);
        a.property = p;
        assignments.push_back(std::move(a));
      }
    }
    return assignments;
  }

  [[noreturn]] static void Fail(const std::string& where, const std::string& why) {
    throw Exception("cannot write " + where + ": " + why);
  }

  Value Text(const std::string& text, const std::string& where) {
    if (std::optional<std::string> why = Unreadable(text)) Fail(where, *why);
    return Make(Value::String{store_->Keep(text)});
  }

  Value Ident(std::string_view name) { return Make(Value::Identifier{store_->Keep(name)}); }

  Value Reference(const TComponent& target, const std::string& where) {
    if (target.Name().empty())
      Fail(where, "it refers to a " + target.ClassType().Name() + " that has no name");
    if (&target != &root_ && target.Owner() != &root_)
      Fail(where, "it refers to '" + target.Name() + "', which is not in the description of " + root_.Name());
    return Ident(target.Name());
  }

  // The value to write, or nothing when it is the new instance's or there is none.
  std::optional<Value> PropertyValue(TObject& o, TObject* fresh, const PropertyInfo& p,
                                     const std::string& where) {
    const bool keep = defaults_ == Defaults::Kept;
    return std::visit(
        Overloaded{
            [&](const IntegerProperty& t) -> std::optional<Value> {
              const std::int32_t n = t.get(o);
              if (fresh != nullptr && t.get(*fresh) == n) return std::nullopt;
              if (n < t.min || n > t.max)
                Fail(where, std::to_string(n) + " lies outside " + std::to_string(t.min) + ".." +
                                std::to_string(t.max));
              if (t.constants != nullptr)
                if (const std::string* constant = t.constants->FindName(n)) return Ident(*constant);
              return Make(Value::Integer{n, {}});
            },
            [&](const StringProperty& t) -> std::optional<Value> {
              const std::string text = t.get(o);
              if (fresh != nullptr ? t.get(*fresh) == text : text.empty() && !keep) return std::nullopt;
              return Text(text, where);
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
                Fail(where, std::to_string(n) + " is not a " + t.type->name + " value");
              return Ident(t.type->values[static_cast<std::size_t>(n)]);
            },
            [&](const SetProperty& t) -> std::optional<Value> {
              const std::uint32_t bits = t.get(o);
              if (fresh != nullptr && t.get(*fresh) == bits) return std::nullopt;
              Value::List elements;
              for (std::size_t i = 0; i < 32; ++i) {
                if ((bits & (1u << i)) == 0) continue;
                if (i >= t.elementType->values.size())
                  Fail(where, "element " + std::to_string(i) + " is not a " + t.elementType->name + " value");
                elements.push_back(Ident(t.elementType->values[i]));
              }
              return Make(std::move(elements));
            },
            [&](const StringsProperty& t) -> std::optional<Value> {
              const std::vector<std::string> lines = t.get(o);
              if (fresh != nullptr ? t.get(*fresh) == lines : lines.empty() && !keep) return std::nullopt;
              Value::List list;
              for (std::size_t i = 0; i < lines.size(); ++i)
                list.push_back(Text(lines[i], where + "[" + std::to_string(i) + "]"));
              return Make(std::move(list));
            },
            [&](const ReferenceProperty& t) -> std::optional<Value> {
              const TComponent* target = t.get(o);
              if (target == nullptr) return std::nullopt;
              return Reference(*target, where);
            },
            [&](const ObjectProperty& t) -> std::optional<Value> {
              Value::Record fields =
                  Assignments(t.get(o), fresh != nullptr ? &t.get(*fresh) : nullptr, where);
              if (fields.empty() && !keep) return std::nullopt;
              return Make(std::move(fields));
            },
            [&](const CollectionProperty& t) -> std::optional<Value> {
              const std::vector<TObject*> items = t.items(o);
              if (items.empty() && !keep) return std::nullopt;
              TObject* freshItem = FreshItem(fresh, p, t);
              Value::List list;
              for (std::size_t i = 0; i < items.size(); ++i)
                list.push_back(
                    Make(Assignments(*items[i], freshItem, where + "[" + std::to_string(i) + "]")));
              return Make(std::move(list));
            },
            [&](const EventProperty& t) -> std::optional<Value> {
              const std::string* handler = t.get(o);
              if (handler == nullptr) return std::nullopt;
              if (handler->empty()) Fail(where, "it holds a function that is no published handler");
              return Ident(*handler);
            },
        },
        p.type);
  }

  TComponent& root_;
  Defaults defaults_;
  std::shared_ptr<TextStore> store_ = std::make_shared<TextStore>();  // the tree's texts
  std::set<const TComponent*> visited_;
  std::map<std::pair<TObject*, const PropertyInfo*>, TObject*> freshItems_;
  std::map<const TClass*, std::unique_ptr<TComponent>> fresh_;
};
}  // namespace

ObjectNode DescribeComponent(TComponent& root, Defaults defaults) { return Walker(root, defaults).Run(); }

std::string WriteComponent(TComponent& root) {
  return FormatDescription(Description{DescribeComponent(root, Defaults::LeftOut), {}});
}

}  // namespace kit::form
