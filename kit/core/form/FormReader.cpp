// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/FormReader.h"

#include "form/Applier.h"
#include "form/EReadError.h"
#include "form/Parser.h"
#include "form/Validator.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TComponent.h"
#include "resources/Resources.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <utility>

namespace kit::form {

std::string DescriptionResourceName(const TClass& cls) {
  std::string name = cls.Name();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

ValidatedTree ParseAndValidate(std::string_view text, const std::string& source, const TClass& formClass,
                               std::vector<EReadError>* notes) {
  return Validator(source, formClass, nullptr, notes).Check(Parser(source, text).ParseDescription().root);
}

void ReadComponent(TComponent& root, std::string_view text, const std::string& source,
                   std::vector<EReadError>* notes) {
  Applier(source, root).Apply(ParseAndValidate(text, source, root.ClassType(), notes));
}

void ReadOwnedComponent(TComponent& root, std::string text, const std::string& source,
                        std::vector<EReadError>* notes) {
  ObjectNode tree = Parser(source, std::move(text)).ParseDescription().root;
  Applier(source, root).Apply(Validator(source, root.ClassType(), nullptr, notes).Check(std::move(tree)));
}

namespace {
// An embedded description never changes, and classes are only ever added to the registry, so
// a description that checked out once for a class checks out again: its tree is kept, and the
// next form of the class (a window opened again) goes straight to the applier. A faulty
// description is not kept; every read of it reports the fault again. The class is known by its
// serial number, not its address, which a class made at run time and destroyed leaves to the
// next one made.
const ValidatedTree& CheckedTree(const ResourceEntry& resource, const std::string& name, const TClass& cls) {
  static std::map<std::pair<const ResourceEntry*, std::uint64_t>, const ValidatedTree> checked;
  const auto key = std::make_pair(&resource, cls.Serial());
  auto it = checked.find(key);
  if (it == checked.end()) it = checked.emplace(key, ParseAndValidate(resource.data, name, cls)).first;
  return it->second;
}
}  // namespace

void ReadComponentResource(TComponent& root) {
  const std::string name = DescriptionResourceName(root.ClassType());
  const ResourceEntry* resource = FindResource("RCDATA", name);
  if (resource == nullptr)
    throw Exception("form description " + name + " of " + root.ClassType().Name() +
                    " not found in the executable");
  Applier(name, root).Apply(CheckedTree(*resource, name, root.ClassType()));
}

std::vector<EReadError> CheckDescription(std::string_view text, const std::string& source, ObjectNode* tree,
                                         const RootRule& rule, FormRoot* root,
                                         std::vector<EReadError>* notes) {
  std::vector<EReadError> faults;
  ObjectNode parsed;
  try {
    parsed = Parser(source, text).ParseDescription().root;
  } catch (const EReadError& e) {
    faults.push_back(e);
    return faults;
  }
  RootRule anyComponent = rule;
  if (anyComponent.formBase == nullptr) anyComponent.formBase = &TComponent::StaticClass();
  FormRoot resolved;
  try {
    resolved = ResolveRoot(parsed, source, anyComponent);
  } catch (const EReadError& e) {
    faults.push_back(e);
  }
  std::vector<EReadError> unbound;
  if (resolved.cls != nullptr)
    Validator(source, *resolved.cls, &faults, resolved.generic ? &unbound : nullptr).Validate(parsed);
  if (tree != nullptr) *tree = std::move(parsed);
  if (root != nullptr) *root = resolved;
  if (notes != nullptr) *notes = std::move(unbound);
  return faults;
}

}  // namespace kit::form
