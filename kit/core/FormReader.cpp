#include "FormReader.h"

#include "Applier.h"
#include "Exception.h"
#include "Parser.h"
#include "Resources.h"
#include "TClass.h"
#include "TComponent.h"
#include "Validator.h"

#include <cctype>

std::string DescriptionResourceName(const TClass& cls) {
  std::string name = cls.Name();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

ObjectNode ParseAndValidate(std::string_view text, const std::string& source, const TClass& formClass) {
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
