#pragma once
// Validator: checks a parsed form description against the registered classes and the form class.

#include "Syntax.h"

#include <map>
#include <string>
#include <string_view>

class TClass;

class Validator {
public:
  Validator(std::string source, const TClass& formClass);

  // Checks the whole tree and fills in its class and property annotations. Raises EReadError
  // at the first fault: nothing unknown or ill-typed is ever skipped.
  void Validate(ObjectNode& root);

private:
  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  void CollectNames(const ObjectNode& node);
  void CheckObject(ObjectNode& node, const ObjectNode* parent);
  void CheckChildClass(const ObjectNode& node, const ObjectNode& parent) const;
  void CheckMember(const ObjectNode& node) const;
  void CheckAssignments(std::vector<Assignment>& assignments, const TClass& cls);
  void CheckValue(const Assignment& assignment, Value& value);

  std::string source_;
  const TClass& formClass_;
  std::map<std::string, const ObjectNode*, std::less<>> objects_;
};
