// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/DescriptionWriter.h"

#include "form/ValueSpelling.h"
#include "object/Overloaded.h"
#include "object/TClass.h"

#include <cstdint>
#include <limits>
#include <sstream>

namespace kit::form {

namespace {
constexpr std::size_t kLineLimit = 110;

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
    return column + InlineValue(v).size() + 1 <= kLineLimit;
  }

  void ValueText(const Value& v, int depth, std::size_t column) {
    if (FitsInline(v, column)) {
      out_ << InlineValue(v);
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

// The lines of a dump: an object's name and class, then its properties, one value a line
// (sub-objects and collection items nested), then its children, two spaces a level. With
// `kinds`, each value also says its kind.
class Dumper {
public:
  explicit Dumper(DumpStyle style) : kinds_(style == DumpStyle::Kinds) {}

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
    Properties(node.properties, depth + 1);
    for (const ObjectNode& child : node.children) Object(child, depth + 1);
  }

  void Properties(const Assignments& properties, int depth) {
    for (const Assignment& a : properties) Property(a, depth);
  }

  void Entry(const Assignment& a, int depth, const std::string& kind, const std::string& text) {
    Line(depth, a.name + (kinds_ ? ": " + kind : std::string()) + " = " + text);
  }

  void Property(const Assignment& a, int depth) {
    if (a.property == nullptr) {
      Line(depth, a.name + " = ?");
      return;
    }
    const std::string text = InlineValue(a.value);
    std::visit(Overloaded{
                   [&](const IntegerProperty& p) {
                     std::string shown = text;
                     if (const auto* id = std::get_if<Value::Identifier>(&a.value.data))
                       if (p.constants != nullptr)
                         if (const auto n = p.constants->Find(id->name))
                           shown += " (" + std::to_string(*n) + ")";
                     Entry(a, depth, KindName(a.property->type), shown);
                   },
                   [&](const ObjectProperty& p) {
                     Line(depth, a.name + ": " + p.type().Name());
                     Properties(std::get<Value::Record>(a.value.data), depth + 1);
                   },
                   [&](const CollectionProperty& p) {
                     const auto& items = std::get<Value::List>(a.value.data);
                     Line(depth, a.name + ": " + std::to_string(items.size()) + " x " + p.itemType().Name());
                     for (std::size_t i = 0; i < items.size(); ++i) {
                       Line(depth + 1, std::string(1, '[').append(std::to_string(i)).append("]"));
                       Properties(std::get<Value::Record>(items[i].data), depth + 2);
                     }
                   },
                   [&](const auto&) { Entry(a, depth, KindName(a.property->type), text); },
               },
               a.property->type);
  }

  bool kinds_;
  std::ostringstream out_;
};
}  // namespace

std::string KindName(const PropertyType& type) {
  return std::visit(Overloaded{
                        [](const IntegerProperty&) -> std::string { return "integer"; },
                        [](const StringProperty&) -> std::string { return "string"; },
                        [](const BooleanProperty&) -> std::string { return "boolean"; },
                        [](const EnumProperty& p) { return p.type->name; },
                        [](const SetProperty& p) { return "set of " + p.elementType->name; },
                        [](const StringsProperty&) -> std::string { return "strings"; },
                        [](const ReferenceProperty& p) { return "reference to " + p.type().Name(); },
                        [](const ObjectProperty& p) { return p.type().Name(); },
                        [](const CollectionProperty& p) { return "collection of " + p.itemType().Name(); },
                        [](const EventProperty& p) { return "event " + p.typeName; },
                    },
                    type);
}

std::string FormatDescription(const Description& description) { return Formatter().Run(description); }

std::string DumpDescription(const ObjectNode& root, DumpStyle style) { return Dumper(style).Run(root); }

}  // namespace kit::form
