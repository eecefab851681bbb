// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FormReader: loads a component's form description: resource look-up, lexer, parser, validation, applier.

#include "form/FormRoot.h"
#include "form/Syntax.h"
#include "form/ValidatedTree.h"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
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

// Reads `text` into `root`; `source` names the text in error messages. With `notes`, `root` is
// read as the generic form (see FormRoot): nothing bound, what would be bound noted there.
void ReadComponent(TComponent& root, std::string_view text, const std::string& source,
                   std::vector<EReadError>* notes = nullptr);
// The same with a string given up (a description just read from a file): the tree keeps that
// string rather than a copy of it.
void ReadOwnedComponent(TComponent& root, std::string text, const std::string& source,
                        std::vector<EReadError>* notes = nullptr);
template <class Text>
  requires std::same_as<Text, std::string>  // a std::string rvalue; literals take the view
void ReadComponent(TComponent& root, Text&& text, const std::string& source,
                   std::vector<EReadError>* notes = nullptr) {
  ReadOwnedComponent(root, std::forward<Text>(text), source, notes);
}

// The first three stages alone: a checked syntax tree for `formClass`, which ReadComponent
// builds (with `notes`: read as its generic form).
[[nodiscard]] ValidatedTree ParseAndValidate(std::string_view text, const std::string& source,
                                             const TClass& formClass,
                                             std::vector<EReadError>* notes = nullptr);

// Every fault of a description, not only the first: a syntax fault ends the list, validation
// goes on past each fault it finds, up to Validator::kMaxFaults (a last entry then says the
// check stops there). The root's class is what `rule` makes of it (ResolveRoot;
// by default any registered component class, strictly). Fills `tree` and `root` when given;
// `notes` receives what the generic form leaves unbound.
[[nodiscard]] std::vector<EReadError> CheckDescription(std::string_view text, const std::string& source,
                                                       ObjectNode* tree = nullptr, const RootRule& rule = {},
                                                       FormRoot* root = nullptr,
                                                       std::vector<EReadError>* notes = nullptr);

}  // namespace kit::form
