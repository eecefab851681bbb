// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FormReader: loads a component's form description: resource look-up, lexer, parser, validation, applier.

#include "form/Syntax.h"
#include "form/ValidatedTree.h"

#include <string>
#include <string_view>
#include <vector>

class EReadError;

class TClass;
class TComponent;

namespace kit::form {

// The resource name of a class's description: its name in upper case ("TFORM1").
[[nodiscard]] std::string DescriptionResourceName(const TClass& cls);

// Reads the embedded description of `root`'s class into `root`. Raises Exception when there
// is no such description, EReadError when it is faulty.
void ReadComponentResource(TComponent& root);

// Reads `text` into `root`; `source` names the text in error messages.
void ReadComponent(TComponent& root, std::string_view text, const std::string& source);

// The first three stages alone: a checked syntax tree for `formClass`, which ReadComponent
// builds.
[[nodiscard]] ValidatedTree ParseAndValidate(std::string_view text, const std::string& source,
                                             const TClass& formClass);

// Every fault of a description, not only the first: a syntax fault ends the list, validation
// goes on past each fault it finds. The root object's class is looked up among the registered
// classes. Fills `tree` when given.
[[nodiscard]] std::vector<EReadError> CheckDescription(std::string_view text, const std::string& source,
                                                       ObjectNode* tree = nullptr);

}  // namespace kit::form
