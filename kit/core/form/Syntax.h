#pragma once
// Syntax: the tree a form description parses into; every node keeps its line and column.

#include "form/SourcePos.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class TClass;

namespace kit {
struct PropertyInfo;
}  // namespace kit

namespace kit::form {

struct Assignment;

struct Value {
  struct Identifier {
    std::string name;
  };
  struct String {
    std::string text;
  };
  using List = std::vector<Value>;
  using Record = std::vector<Assignment>;  // `{ Name = value ... }`

  SourcePos pos;
  std::variant<std::int32_t, String, Identifier, List, Record> data;
  std::string spelling;  // an integer as written (decimal or hexadecimal)
};

// Comments ride along for tools that write a description back out: `comments` are the
// comment lines before a node, `trailing` a comment at the end of its first line.
using Comments = std::vector<std::string>;

struct Assignment {
  std::string name;
  SourcePos pos;
  Value value;
  Comments comments;
  std::string trailing;
  const PropertyInfo* property = nullptr;  // filled in by validation
};

struct ObjectNode {
  std::string name;
  SourcePos pos;  // of the name
  std::string className;
  SourcePos classPos;
  std::vector<Assignment> properties;
  std::vector<ObjectNode> children;
  Comments comments;
  std::string trailing;         // after the opening brace
  Comments closingComments;     // before the closing brace
  Comments endComments;         // after the closing brace of the root
  const TClass* cls = nullptr;  // filled in by validation
};

}  // namespace kit::form
