// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "FormClassWriter.h"

#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TypeInfo.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

// `formtool class` writes what a form author would otherwise write by hand, in the layout of
// forms/Unit1.h and Unit1.cpp (clang-format clean as it comes): a published member for every
// component of the description, in the order the description names them, of the component's
// class; a handler for every handler name an event names, once, with the parameters of the
// event's type; the constructor; the class table naming all of them; and the form's global.
// The class is registered and its description embedded by the one CMake line it prints.
//
// A class's header is named after it (TMemo: "TMemo.h"); a handler's parameters come from the
// class tables: the event's type as declared with its name (kit::kEventTypeName), so a new
// event type needs nothing here.

namespace formtool {

namespace {
// "TObject* Sender, TTreeNode* Node" without the names: "TObject* /*Sender*/, TTreeNode* /*Node*/".
std::string Unnamed(const std::string& parameters) {
  std::string out;
  std::size_t start = 0;
  while (start < parameters.size()) {
    std::size_t end = parameters.find(", ", start);
    if (end == std::string::npos) end = parameters.size();
    const std::string one = parameters.substr(start, end - start);
    const std::size_t space = one.rfind(' ');
    if (!out.empty()) out += ", ";
    out += one.substr(0, space + 1) + "/*" + one.substr(space + 1) + "*/";
    start = end + 2;
  }
  return out;
}
}  // namespace

FormClassWriter::FormClassWriter(const kit::form::ObjectNode& tree, std::string unit, std::string formBase)
    : unit_(std::move(unit)),
      formBase_(std::move(formBase)),
      className_(tree.className),
      variable_(kit::form::ObjectName(tree)) {
  headers_.push_back(formBase_ + ".h");
  Collect(tree, true);
  std::sort(headers_.begin(), headers_.end());
  headers_.erase(std::unique(headers_.begin(), headers_.end()), headers_.end());
}

void FormClassWriter::Collect(const kit::form::ObjectNode& node, bool isRoot) {
  if (!isRoot) {
    members_.push_back({std::string(kit::form::ObjectName(node)), node.className});
    headers_.push_back(node.className + ".h");
  }
  CollectEvents(node.properties, isRoot ? formBase_ : node.className);
  for (const kit::form::ObjectNode& child : node.children) Collect(child, false);
}

void FormClassWriter::CollectEvents(const kit::form::Assignments& assignments, const std::string& className) {
  const TClass* cls = kit::FindClass(className);
  if (cls == nullptr) return;
  for (const kit::form::Assignment& a : assignments) {
    const kit::PropertyInfo* property = cls->FindProperty(a.name);
    if (property == nullptr) continue;
    const auto* event = std::get_if<kit::EventProperty>(&property->type);
    const auto* handler = std::get_if<kit::form::Value::Identifier>(&a.value.data);
    if (event == nullptr || handler == nullptr) continue;
    if (std::any_of(handlers_.begin(), handlers_.end(),
                    [&](const Handler& h) { return h.name == handler->name; }))
      continue;
    if (event->parameters == nullptr) {
      unknownEvents_.push_back(event->typeName);
      continue;
    }
    std::string parameters;
    for (const kit::EventParameter& p : event->parameters()) {
      parameters += (parameters.empty() ? "" : ", ") + p.type + " " + p.name;
      if (!p.className.empty() && p.className != "TObject") headers_.push_back(p.className + ".h");
    }
    handlers_.push_back({handler->name, parameters});
  }
}

std::string FormClassWriter::Header() const {
  std::string out =
      // REUSE-IgnoreStart (the header this writes, not this file's)
      "// SPDX-FileCopyrightText: 2026 The sheets developers\n"
      "// SPDX-License-Identifier: MIT\n\n"
      // REUSE-IgnoreEnd
      "#pragma once\n"
      "// " +
      unit_ + ": the form " + className_ + ", built from its description " + unit_ + ".form.\n\n";
  for (const std::string& header : headers_) out += "#include \"" + header + "\"\n";
  out += "\nclass " + className_ + " : public " + formBase_ + " {\n";
  out += "public:  // published: filled in and bound by the form description\n";
  for (const Member& m : members_) out += "  " + m.type + "* " + m.name + " = nullptr;\n";
  for (const Handler& h : handlers_) out += "  void " + h.name + "(" + h.parameters + ");\n";
  if (!members_.empty() || !handlers_.empty()) out += "\n";
  out +=
      "public:\n"
      "  explicit " +
      className_ +
      "(TComponent* Owner);\n\n"
      "  static const TClass& StaticClass();\n"
      "  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }\n"
      "};\n\n"
      "extern " +
      className_ + "* " + variable_ + ";\n";
  return out;
}

std::string FormClassWriter::Source() const {
  const std::string lead = "  static const TClass cls = ";
  const std::string indent(lead.size() + 4, ' ');
  std::string out =
      // REUSE-IgnoreStart (the header this writes, not this file's)
      "// SPDX-FileCopyrightText: 2026 The sheets developers\n"
      "// SPDX-License-Identifier: MIT\n\n"
      // REUSE-IgnoreEnd
      "#include \"" +
      unit_ +
      ".h\"\n\n"
      "#include \"object/MemberTable.h\"\n"
      "#include \"object/TClass.h\"\n"
      "#include \"object/TClassBuilder.h\"\n\n" +
      className_ + "* " + variable_ +
      " = nullptr;\n\n"
      "// The published section: what the form description may name.\n"
      "const TClass& " +
      className_ + "::StaticClass() {\n";
  if (!members_.empty()) {
    out += "  static constexpr kit::MemberTable kMembers({\n";
    for (const Member& m : members_)
      out += "      kit::Published<&" + className_ + "::" + m.name + ">(\"" + m.name + "\"),\n";
    out += "  });\n";
  }
  out += lead + "TClassBuilder<" + className_ + ">(\"" + className_ + "\", &" + formBase_ +
         "::StaticClass())\n" + indent + ".Creatable()\n";
  if (!members_.empty()) out += indent + ".Members(kMembers)\n";
  for (const Handler& h : handlers_)
    out += indent + ".Handler(\"" + h.name + "\", &" + className_ + "::" + h.name + ")\n";
  out += indent +
         ".Build();\n"
         "  return cls;\n"
         "}\n\n" +
         className_ + "::" + className_ + "(TComponent* Owner) : " + formBase_ + "(Owner) {}\n";
  for (const Handler& h : handlers_)
    out += "\nvoid " + className_ + "::" + h.name + "(" + Parameters(h, false) + ") {}\n";
  return out;
}

std::string FormClassWriter::Parameters(const Handler& handler, bool named) const {
  return named ? handler.parameters : Unnamed(handler.parameters);
}

}  // namespace formtool
