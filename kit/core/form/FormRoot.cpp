// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/FormRoot.h"

#include "form/EReadError.h"
#include "names/NearestName.h"
#include "names/Quote.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"

#include <vector>

// Every reader of a whole description asks this one function what its root means: formtool's
// check, dump and preview, the build step's check and TForm::CreateFromText. A root names
//   - a registered form class (TForm1): read strictly into that class;
//   - the form base itself (TForm): strictly, or as the generic form where the rule allows it;
//   - a registered class that is no form class (TMemo): refused, whatever the rule;
//   - an unknown class: the generic form where the rule allows it, refused otherwise;
//   - in the build's check of a class's embedded description, that class and no other.

namespace kit::form {

namespace {
std::vector<std::string> FormClassNames(const TClass& formBase) {
  std::vector<std::string> names;
  for (const TClass* cls : RegisteredClasses())
    if (cls->InheritsFrom(formBase)) names.push_back(cls->Name());
  return names;
}
}  // namespace

FormRoot ResolveRoot(const ObjectNode& root, const std::string& source, const RootRule& rule) {
  const TClass& base = *rule.formBase;
  const TClass* cls = FindClass(root.className);
  if (cls != nullptr && !cls->InheritsFrom(base))
    throw EReadError(
        source, root.classPos,
        Quote(root.className) + " is not a form class (a form class derives from " + base.Name() + ")");
  if (rule.expected != nullptr && cls != rule.expected)
    throw EReadError(source, root.classPos,
                     "the root names " + Quote(root.className) + ", but this is the description of " +
                         rule.expected->Name() + DidYouMean(root.className, {rule.expected->Name()}));
  if (rule.genericAllowed && (cls == nullptr || cls == &base)) return {.cls = &base, .generic = true};
  if (cls == nullptr)
    throw EReadError(
        source, root.classPos,
        "unknown form class " + Quote(root.className) + DidYouMean(root.className, FormClassNames(base)));
  return {.cls = cls, .generic = false};
}

}  // namespace kit::form
