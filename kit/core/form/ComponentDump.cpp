// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/ComponentDump.h"

#include "form/ComponentChildren.h"
#include "form/DescriptionWriter.h"
#include "object/Overloaded.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <sstream>

namespace kit::form {

namespace {

std::string Identifier(const TEnumType& type, int ordinal) {
  if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < type.values.size())
    return type.values[static_cast<std::size_t>(ordinal)];
  std::string text = "(";
  return text.append(std::to_string(ordinal)).append(" out of range)");
}

// Walks the tables only: no class is known here by name, so every class the registry can
// make dumps the same way, the controls as well as the toolkit-free test classes.
class Dumper {
public:
  explicit Dumper(TComponent& root) : root_(root) {}

  std::string Run() {
    Component(root_, 0);
    return out_.str();
  }

private:
  void Line(int depth, const std::string& text) {
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << "\n";
  }

  void Component(TComponent& c, int depth) {
    Line(depth, c.Name() + ": " + c.ClassType().Name());
    Properties(c, depth + 1);
    for (TComponent* child : ComponentChildren(root_, c)) Component(*child, depth + 1);
  }

  void Properties(TObject& o, int depth) {
    for (const PropertyInfo* p : o.ClassType().Properties())
      if (p->stored) Property(o, *p, depth);
  }

  void Property(TObject& o, const PropertyInfo& p, int depth) {
    const std::string& name = p.name;
    std::visit(
        Overloaded{
            [&](const IntegerProperty& t) {
              const std::int32_t n = t.get(o);
              const std::string* constant = t.constants != nullptr ? t.constants->FindName(n) : nullptr;
              Line(depth, name + " = " +
                              (constant != nullptr ? *constant + " (" + std::to_string(n) + ")"
                                                   : std::to_string(n)));
            },
            [&](const StringProperty& t) { Line(depth, name + " = " + StringLiteral(t.get(o))); },
            [&](const BooleanProperty& t) { Line(depth, name + " = " + (t.get(o) ? "true" : "false")); },
            [&](const EnumProperty& t) { Line(depth, name + " = " + Identifier(*t.type, t.get(o))); },
            [&](const SetProperty& t) {
              const std::uint32_t bits = t.get(o);
              std::string text;
              for (unsigned i = 0; i < 32; ++i)
                if ((bits & (1u << i)) != 0)
                  text += (text.empty() ? "" : ", ") + Identifier(*t.elementType, static_cast<int>(i));
              Line(depth, name + " = [" + text + "]");
            },
            [&](const StringsProperty& t) {
              std::string text;
              for (const std::string& line : t.get(o))
                text += (text.empty() ? "" : ", ") + StringLiteral(line);
              Line(depth, name + " = [" + text + "]");
            },
            [&](const ReferenceProperty& t) {
              const TComponent* target = t.get(o);
              Line(depth, name + " = " + (target != nullptr ? target->Name() : "(none)"));
            },
            [&](const ObjectProperty& t) {
              TObject& sub = t.get(o);
              Line(depth, name + ": " + sub.ClassType().Name());
              Properties(sub, depth + 1);
            },
            [&](const CollectionProperty& t) {
              const std::vector<TObject*> items = t.items(o);
              Line(depth, name + ": " + std::to_string(items.size()) + " x " + t.itemType().Name());
              for (std::size_t i = 0; i < items.size(); ++i) {
                Line(depth + 1, std::string("[").append(std::to_string(i)).append("]"));
                Properties(*items[i], depth + 2);
              }
            },
            [&](const EventProperty& t) {
              const std::string* handler = t.get(o);
              Line(depth, name + " = " + (handler != nullptr ? *handler : "(none)"));
            },
        },
        p.type);
  }

  TComponent& root_;
  std::ostringstream out_;
};
}  // namespace

std::string DumpComponent(TComponent& root) { return Dumper(root).Run(); }

}  // namespace kit::form
