#include "form/DescriptionWriter.h"

#include "object/Overloaded.h"
#include "object/TClass.h"

#include <cstdio>
#include <sstream>

namespace kit::form {

namespace {
constexpr std::size_t kLineLimit = 110;

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    default: out += c;
    }
  }
  return out + "\"";
}

std::string Integer(const Value& value) {
  const std::int32_t n = std::get<std::int32_t>(value.data);
  const std::string& s = value.spelling;
  const bool hex = s.find('x') != std::string::npos || s.find('X') != std::string::npos;
  if (!hex) return std::to_string(n);
  char buffer[16];
  const auto magnitude = n < 0 ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
  std::snprintf(buffer, sizeof buffer, "%s0x%llX", n < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude));
  return buffer;
}

bool IsScalar(const Value& v) {
  return std::holds_alternative<std::int32_t>(v.data) || std::holds_alternative<Value::String>(v.data) ||
         std::holds_alternative<Value::Identifier>(v.data);
}

std::string Scalar(const Value& v) {
  if (std::holds_alternative<std::int32_t>(v.data)) return Integer(v);
  if (const auto* s = std::get_if<Value::String>(&v.data)) return Quote(s->text);
  return std::get<Value::Identifier>(v.data).name;
}

class Formatter {
public:
  std::string Run(const ObjectNode& root) {
    Comments(root.comments, 0);
    Object(root, 0);
    Comments(root.endComments, 0);
    return out_.str();
  }

private:
  void Indent(int depth) { out_ << std::string(static_cast<std::size_t>(depth) * 2, ' '); }
  void Comments(const Comments& comments, int depth) {
    for (const std::string& c : comments) {
      Indent(depth);
      out_ << "#" << c << "\n";
    }
  }
  void EndLine(const std::string& trailing) {
    if (!trailing.empty()) out_ << "  #" << trailing;
    out_ << "\n";
  }

  void Object(const ObjectNode& node, int depth) {
    Indent(depth);
    out_ << node.name << ": " << node.className << " {";
    EndLine(node.trailing);
    for (const Assignment& a : node.properties) Property(a, depth + 1);
    for (const ObjectNode& child : node.children) {
      out_ << "\n";
      Comments(child.comments, depth + 1);
      Object(child, depth + 1);
    }
    Comments(node.closingComments, depth + 1);
    Indent(depth);
    out_ << "}\n";
  }

  void Property(const Assignment& a, int depth) {
    Comments(a.comments, depth);
    Indent(depth);
    out_ << a.name << " = ";
    ValueText(a.value, depth, a.name.size() + 3 + static_cast<std::size_t>(depth) * 2);
    EndLine(a.trailing);
  }

  // A value that fits on its line and holds only plain values is written inline; others
  // spread over lines, one item or field each.
  std::string Inline(const Value& v) {
    if (IsScalar(v)) return Scalar(v);
    std::string text;
    if (const auto* list = std::get_if<Value::List>(&v.data)) {
      text = "[";
      for (std::size_t i = 0; i < list->size(); ++i) text += (i > 0 ? ", " : "") + Inline((*list)[i]);
      return text + "]";
    }
    const auto& record = std::get<Value::Record>(v.data);
    if (record.empty()) return "{}";
    text = "{ ";
    for (std::size_t i = 0; i < record.size(); ++i)
      text += (i > 0 ? ", " : "") + record[i].name + " = " + Inline(record[i].value);
    return text + " }";
  }

  bool FitsInline(const Value& v, std::size_t column) {
    if (IsScalar(v)) return true;
    if (const auto* list = std::get_if<Value::List>(&v.data)) {
      for (const Value& item : *list)
        if (!IsScalar(item)) return false;
    } else {
      for (const Assignment& field : std::get<Value::Record>(v.data))
        if (!IsScalar(field.value) || !field.comments.empty() || !field.trailing.empty()) return false;
    }
    return column + Inline(v).size() + 1 <= kLineLimit;
  }

  void ValueText(const Value& v, int depth, std::size_t column) {
    if (FitsInline(v, column)) {
      out_ << Inline(v);
      return;
    }
    if (const auto* list = std::get_if<Value::List>(&v.data)) {
      out_ << "[\n";
      for (const Value& item : *list) {
        Indent(depth + 1);
        ValueText(item, depth + 1, static_cast<std::size_t>(depth + 1) * 2);
        out_ << ",\n";
      }
      Indent(depth);
      out_ << "]";
      return;
    }
    out_ << "{\n";
    for (const Assignment& field : std::get<Value::Record>(v.data)) Property(field, depth + 1);
    Indent(depth);
    out_ << "}";
  }

  std::ostringstream out_;
};


class Dumper {
public:
  std::string Run(const ObjectNode& root) {
    Object(root, 0);
    return out_.str();
  }

private:
  void Line(int depth, const std::string& text) {
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << "\n";
  }

  void Object(const ObjectNode& node, int depth) {
    Line(depth, node.name + ": " + node.className);
    for (const Assignment& a : node.properties) Property(a, depth + 1);
    for (const ObjectNode& child : node.children) Object(child, depth + 1);
  }

  void Property(const Assignment& a, int depth) {
    if (a.property == nullptr) {
      Line(depth, a.name + " = ?");
      return;
    }
    const Value& v = a.value;
    std::visit(
        Overloaded{
            [&](const IntegerProperty& p) {
              std::string text = a.name + ": integer = " + Scalar(v);
              if (const auto* id = std::get_if<Value::Identifier>(&v.data))
                if (p.constants != nullptr)
                  if (const auto n = p.constants->Find(id->name)) text += " (" + std::to_string(*n) + ")";
              Line(depth, text);
            },
            [&](const StringProperty&) { Line(depth, a.name + ": string = " + Scalar(v)); },
            [&](const BooleanProperty&) { Line(depth, a.name + ": boolean = " + Scalar(v)); },
            [&](const EnumProperty& p) { Line(depth, a.name + ": " + p.type->name + " = " + Scalar(v)); },
            [&](const SetProperty& p) {
              std::string text = a.name + ": set of " + p.elementType->name + " = [";
              const auto& elements = std::get<Value::List>(v.data);
              for (std::size_t i = 0; i < elements.size(); ++i)
                text += (i > 0 ? ", " : "") + Scalar(elements[i]);
              Line(depth, text + "]");
            },
            [&](const StringsProperty&) {
              const auto& list = std::get<Value::List>(v.data);
              Line(depth, a.name + ": strings, " + std::to_string(list.size()) + " lines");
              for (const Value& line : list) Line(depth + 1, Scalar(line));
            },
            [&](const ReferenceProperty& p) {
              Line(depth, a.name + ": reference to " + p.type().Name() + " = " + Scalar(v));
            },
            [&](const ObjectProperty& p) {
              Line(depth, a.name + ": " + p.type().Name());
              for (const Assignment& field : std::get<Value::Record>(v.data)) Property(field, depth + 1);
            },
            [&](const CollectionProperty& p) {
              const auto& items = std::get<Value::List>(v.data);
              Line(depth, a.name + ": " + std::to_string(items.size()) + " x " + p.itemType().Name());
              for (std::size_t i = 0; i < items.size(); ++i) {
                Line(depth + 1, std::string(1, '[').append(std::to_string(i)).append("]"));
                for (const Assignment& field : std::get<Value::Record>(items[i].data))
                  Property(field, depth + 2);
              }
            },
            [&](const EventProperty& p) {
              Line(depth, a.name + ": event " + p.typeName + " = " + Scalar(v));
            },
        },
        a.property->type);
  }

  std::ostringstream out_;
};
}  // namespace

std::string FormatDescription(const ObjectNode& root) { return Formatter().Run(root); }

std::string DumpDescription(const ObjectNode& root) { return Dumper().Run(root); }

}  // namespace kit::form
