/*
 * Builds a root component's contents from a textual form description, given directly or found as a
 * resource named after the root's class. Parsing and validation both finish before anything is
 * applied, so a fault in either leaves the root untouched. A separate check stops short of
 * building and returns its faults as a list.
 */
#include "FormReader.h"

#include "Applier.h"
#include "ClassRegistry.h"
#include "EReadError.h"
#include "Exception.h"
#include "Parser.h"
#include "Resources.h"
#include "TClass.h"
#include "TComponent.h"
#include "Validator.h"

#include <cctype>

std::string DescriptionResourceName(const TClass& cls) {
  std::string name = cls.Name();
  // The cast to unsigned char matters because toupper is undefined for negative char values;
  // TMainForm becomes TMAINFORM.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

ObjectNode ParseAndValidate(std::string_view text, const std::string& source, const TClass& formClass) {
  // Not const, since validation writes class and property annotations into the tree.
  ObjectNode tree = Parser(source, text).ParseDescription();
  Validator(source, formClass).Validate(tree);
  return tree;
}

void ReadComponent(TComponent& root, std::string_view text, const std::string& source) {
  const ObjectNode tree = ParseAndValidate(text, source, root.ClassType());
  Applier(source, root).Apply(tree);
}

void ReadComponentResource(TComponent& root) {
  const std::string name = DescriptionResourceName(root.ClassType());
  const ResourceEntry* resource = FindResource("RCDATA", name);
  if (resource == nullptr)
    throw Exception("form description " + name + " of " + root.ClassType().Name() +
                    " not found in the executable");
  ReadComponent(root, resource->data, name);
}

std::vector<EReadError> CheckDescription(std::string_view text, const std::string& source, ObjectNode* tree) {
  std::vector<EReadError> faults;
  ObjectNode parsed;
  try {
    parsed = Parser(source, text).ParseDescription();
  } catch (const EReadError& e) {
    faults.push_back(e);
    return faults;
  }
  // With no root here, the class to check against comes from the text itself.
  const TClass* formClass = FindClass(parsed.className);
  if (formClass == nullptr || !formClass->IsComponent()) {
    faults.emplace_back(source, parsed.classPos, "unknown form class '" + parsed.className + "'");
  } else {
    Validator(source, *formClass, &faults).Validate(parsed);
  }
  // Reached even when faults were recorded; only a parse fault leaves the caller's tree unchanged.
  if (tree != nullptr) *tree = std::move(parsed);
  return faults;
}
