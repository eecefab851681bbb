// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ClassReference.h"

#include "TForm.h"
#include "form/ComponentWriter.h"
#include "form/DescriptionWriter.h"
#include "form/ValueSpelling.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TComponent.h"
#include "object/TypeInfo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <variant>

// The defaults come from the one walk the writer and the dump use (DescribeComponent, every
// value kept) over a new instance of each class; the kinds, in the dump's words, from the class
// tables. A property the writer does not store (Name, a form's ClientWidth) has no default
// here, nor has an event or a reference, which a new instance leaves empty. A sub-object's
// defaults are those of the first listed class that has it; a collection item's, those of an
// item added to a new instance of the first listed class that has the collection.

namespace formtool {

namespace {
// The program's own form classes change with the program; the reference lists the library's.
bool Listed(const TClass& cls) {
  if (!cls.IsComponent() || !cls.IsCreatable()) return false;
  return &cls == &TForm::StaticClass() || !cls.InheritsFrom(TForm::StaticClass());
}

// `text` in a table cell: in backticks, its pipes escaped.
std::string Cell(const std::string& text) {
  if (text.empty()) return "";
  std::string cell = "`";
  for (const char c : text) {
    if (c == '|') cell += '\\';
    cell += c;
  }
  return cell + "`";
}

// The values DescribeComponent gives a new `cls` named after its class, every default kept;
// with `oneItemOf`, after adding an item to that collection of it. The node keeps the texts
// its values view.
kit::form::ObjectNode NewValues(const TClass& cls, const kit::CollectionProperty* oneItemOf = nullptr) {
  const std::unique_ptr<TComponent> instance(cls.CreateUnloaded(nullptr));
  instance->SetName("New" + cls.Name().substr(1));
  if (oneItemOf != nullptr) oneItemOf->add(*instance);
  return kit::form::DescribeComponent(*instance, kit::form::Defaults::Kept);
}

// The value named `name` among `values`, or null.
const kit::form::Value* Find(const kit::form::Assignments& values, const std::string& name) {
  const auto found = std::ranges::find(values, name, &kit::form::Assignment::name);
  return found != values.end() ? &found->value : nullptr;
}

// The enumerated types the properties listed so far take, by name.
using Enumerations = std::map<std::string, const kit::TEnumType*>;

// A class's section: `intro`, its properties with the defaults `values` holds, its events;
// the types of its enumeration and set properties go to `enums`.
std::string Section(const TClass& cls, const std::string& intro, const kit::form::Assignments& values,
                    Enumerations& enums) {
  std::ostringstream properties;
  std::ostringstream events;
  for (const kit::PropertyInfo* p : cls.Properties()) {
    if (const auto* e = std::get_if<kit::EnumProperty>(&p->type)) enums.emplace(e->type->name, e->type);
    if (const auto* set = std::get_if<kit::SetProperty>(&p->type))
      enums.emplace(set->elementType->name, set->elementType);
    if (const auto* event = std::get_if<kit::EventProperty>(&p->type)) {
      events << "| " << Cell(p->name) << " | " << Cell(event->typeName) << " |\n";
      continue;
    }
    const kit::form::Value* value = Find(values, p->name);
    properties << "| " << Cell(p->name) << " | " << kit::form::KindName(p->type) << " | "
               << (value != nullptr ? Cell(kit::form::InlineValue(*value)) : std::string()) << " |\n";
  }
  std::ostringstream out;
  out << "### " << cls.Name() << "\n\n" << intro << "\n\n";
  out << "| property | kind | default |\n|---|---|---|\n" << properties.str();
  if (!events.str().empty()) out << "\n| event | handler type |\n|---|---|\n" << events.str();
  return out.str();
}

// A sub-object's or a collection item's class, with the defaults of its first appearance.
struct Part {
  const TClass* cls;
  std::string intro;
  kit::form::Assignments values;
  std::shared_ptr<kit::form::TextStore> texts;  // what `values` view
};

// The component's section; the classes of its sub-objects and items go to `parts`.
std::string ComponentSection(const TClass& cls, std::map<std::string, Part>& parts, Enumerations& enums) {
  const kit::form::ObjectNode node = NewValues(cls);
  const kit::form::Assignments& values = node.properties;
  for (const kit::PropertyInfo* p : cls.Properties()) {
    if (const auto* object = std::get_if<kit::ObjectProperty>(&p->type)) {
      const kit::form::Value* value = Find(values, p->name);
      if (value != nullptr && !parts.contains(object->type().Name()))
        parts.emplace(object->type().Name(),
                      Part{&object->type(), "A sub-object: `" + cls.Name() + "." + p->name + " = { ... }`.",
                           std::get<kit::form::Value::Record>(value->data), node.texts});
    } else if (const auto* collection = std::get_if<kit::CollectionProperty>(&p->type)) {
      if (parts.contains(collection->itemType().Name())) continue;
      const kit::form::ObjectNode withItem = NewValues(cls, collection);
      const kit::form::Value* items = Find(withItem.properties, p->name);
      if (items != nullptr && !std::get<kit::form::Value::List>(items->data).empty())
        parts.emplace(
            collection->itemType().Name(),
            Part{&collection->itemType(),
                 "A collection item: `" + cls.Name() + "." + p->name + " = [{ ... }, ...]`.",
                 std::get<kit::form::Value::Record>(std::get<kit::form::Value::List>(items->data)[0].data),
                 withItem.texts});
    }
  }
  const std::string intro = cls.Parent() != nullptr ? "Derives from " + cls.Parent()->Name() + "." : "";
  return Section(cls, intro, values, enums);
}

std::string EnumerationSection(const Enumerations& enums) {
  std::ostringstream out;
  out << "### Enumerations\n\nThe identifiers an enumeration property takes, or a set property's brackets "
         "hold.\n\n"
      << "| type | identifiers |\n|---|---|\n";
  for (const auto& [name, type] : enums) {
    out << "| " << name << " |";
    for (std::size_t i = 0; i < type->values.size(); ++i)
      out << (i == 0 ? " " : ", ") << Cell(type->values[i]);
    out << " |\n";
  }
  return out.str();
}
}  // namespace

std::string ClassReference() {
  std::vector<const TClass*> classes = kit::RegisteredClasses();
  std::erase_if(classes, [](const TClass* cls) { return !Listed(*cls); });
  std::ranges::sort(classes, {}, [](const TClass* cls) { return cls->Name(); });
  std::map<std::string, Part> parts;
  Enumerations enums;
  std::string text;
  for (const TClass* cls : classes) {
    if (!text.empty()) text += '\n';
    text += ComponentSection(*cls, parts, enums);
  }
  for (const auto& [name, part] : parts) {
    text += '\n';
    text += Section(*part.cls, part.intro, part.values, enums);
  }
  text += '\n';
  text += EnumerationSection(enums);
  return text;
}

}  // namespace formtool
