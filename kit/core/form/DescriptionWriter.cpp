// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/DescriptionWriter.h"

#include "object/Overloaded.h"
#include "object/TClass.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>

namespace kit::form {

namespace {
constexpr std::size_t kLineLimit = 110;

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
  if (const auto* s = std::get_if<Value::String>(&v.data)) return StringLiteral(s->text);
  return std::get<Value::Identifier>(v.data).name;
}

// Comments are written from the bodies they stand in, in order, each at its place among the
// members: a body's members are written one a line, and before each member (and before the
// closing brace or bracket) come the comments placed there. The first comment of a place, if
// it trailed the line before the place (the opening line, or the previous member's last line),
// ends that line again and reads back as trailing at the same place; every other comment goes
// on a line of its own, indented as the members are. A trailing comment from inside a member
// (`X = # ...` on the line before its value) stands before the member and is written on a line
// of its own there, since the line it ended is not written. So formatting the result again
// changes nothing, and no comment ever leaves its body.
class CommentCursor {
public:
  explicit CommentCursor(const Comments& comments) : comments_(comments) {}

  // The comment that ends the line before place `at`, where the member there (if any) starts
  // at `member`: the first comment of the place, if it was trailing and stood before `member`.
  const Comment* Trailing(std::uint32_t at, const SourcePos* member) {
    if (next_ >= comments_.size()) return nullptr;
    const Comment& c = comments_[next_];
    if (c.at > at || !c.trailing || (member != nullptr && c.pos.line >= member->line)) return nullptr;
    ++next_;
    return &c;
  }
  // The next comment placed at or before `at`.
  const Comment* Before(std::uint32_t at) {
    return next_ < comments_.size() && comments_[next_].at <= at ? &comments_[next_++] : nullptr;
  }

private:
  const Comments& comments_;
  std::size_t next_ = 0;
};

constexpr std::uint32_t kEndOfBody = std::numeric_limits<std::uint32_t>::max();

class Formatter {
public:
  std::string Run(const Description& description) {
    CommentCursor comments(description.comments);
    OwnLines(comments, 0, 0);
    Object(description.root, 0);
    EndLine(comments, 1, nullptr);
    OwnLines(comments, kEndOfBody, 0);
    return out_.str();
  }

private:
  void Indent(int depth) { out_ << std::string(static_cast<std::size_t>(depth) * 2, ' '); }
  void OwnLines(CommentCursor& comments, std::uint32_t at, int depth) {
    while (const Comment* c = comments.Before(at)) {
      Indent(depth);
      out_ << "#" << c->text << "\n";
    }
  }
  void EndLine(CommentCursor& comments, std::uint32_t at, const SourcePos* member) {
    if (const Comment* c = comments.Trailing(at, member)) out_ << "  #" << c->text;
    out_ << "\n";
  }

  // The rest of a body's opening line, then each member on lines of its own with its comments
  // (a blank line first from member `spaced` on), then the comments before the closing line.
  // `pos(i)` is where member i starts; `write(i)` writes it from its indentation up to its
  // line end.
  template <class Pos, class Write>
  void Members(const Comments& comments, std::size_t count, std::size_t spaced, int depth, Pos pos,
               Write write) {
    CommentCursor cursor(comments);
    for (std::uint32_t i = 0; i < count; ++i) {
      EndLine(cursor, i, &pos(i));
      if (i >= spaced) out_ << "\n";
      OwnLines(cursor, i, depth);
      write(i);
    }
    EndLine(cursor, static_cast<std::uint32_t>(count), nullptr);
    OwnLines(cursor, kEndOfBody, depth);
  }

  // Objects, properties and values end without their line's end: the caller's body ends it.
  void Object(const ObjectNode& node, int depth) {
    Indent(depth);
    out_ << node.name << ": " << node.className << " {";
    const std::size_t properties = node.properties.size();
    Members(
        node.comments, properties + node.children.size(), properties, depth + 1,
        [&](std::size_t i) -> const SourcePos& {
          return i < properties ? node.properties[i].pos : node.children[i - properties].pos;
        },
        [&](std::size_t i) {
          if (i < properties)
            Property(node.properties[i], depth + 1);
          else
            Object(node.children[i - properties], depth + 1);
        });
    Indent(depth);
    out_ << "}";
  }

  void Property(const Assignment& a, int depth) {
    Indent(depth);
    out_ << a.name << " = ";
    ValueText(a.value, depth, a.name.size() + 3 + static_cast<std::size_t>(depth) * 2);
  }

  // A value that fits on its line and holds only plain values and no comments is written
  // inline; others spread over lines, one item or field each.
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
    if (!v.comments.empty()) return false;
    if (const auto* list = std::get_if<Value::List>(&v.data)) {
      for (const Value& item : *list)
        if (!IsScalar(item)) return false;
    } else {
      for (const Assignment& field : std::get<Value::Record>(v.data))
        if (!IsScalar(field.value)) return false;
    }
    return column + Inline(v).size() + 1 <= kLineLimit;
  }

  void ValueText(const Value& v, int depth, std::size_t column) {
    if (FitsInline(v, column)) {
      out_ << Inline(v);
      return;
    }
    if (const auto* list = std::get_if<Value::List>(&v.data)) {
      out_ << "[";
      Members(
          v.comments, list->size(), list->size(), depth + 1,
          [&](std::size_t i) -> const SourcePos& { return (*list)[i].pos; },
          [&](std::size_t i) {
            Indent(depth + 1);
            ValueText((*list)[i], depth + 1, static_cast<std::size_t>(depth + 1) * 2);
            out_ << ",";
          });
      Indent(depth);
      out_ << "]";
      return;
    }
    const auto& record = std::get<Value::Record>(v.data);
    out_ << "{";
    Members(
        v.comments, record.size(), record.size(), depth + 1,
        [&](std::size_t i) -> const SourcePos& { return record[i].pos; },
        [&](std::size_t i) { Property(record[i], depth + 1); });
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

// Quoted, with the four escapes the lexer reads back.
std::string StringLiteral(std::string_view text) {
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

std::string FormatDescription(const Description& description) { return Formatter().Run(description); }

std::string DumpDescription(const ObjectNode& root) { return Dumper().Run(root); }

}  // namespace kit::form
