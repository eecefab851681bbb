// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FormClassWriter: the C++ form class a checked description needs, as a header and a source.

#include "form/Syntax.h"

#include <string>
#include <vector>

namespace formtool {

class FormClassWriter {
public:
  // `tree` is a parsed description whose every class is registered; `unit` names the files
  // (Unit2: Unit2.h and Unit2.cpp); `formBase` is the class the new one derives from.
  FormClassWriter(const kit::form::ObjectNode& tree, std::string unit, std::string formBase);

  [[nodiscard]] std::string Header() const;
  [[nodiscard]] std::string Source() const;
  // Event types whose handler parameters are not known here (no class is written then).
  [[nodiscard]] const std::vector<std::string>& UnknownEvents() const noexcept { return unknownEvents_; }

private:
  struct Member {
    std::string name;
    std::string type;
  };
  struct Handler {
    std::string name;
    std::string parameters;  // as declared: "TObject* Sender, TTreeNode* Node"
  };

  void Collect(const kit::form::ObjectNode& node, bool isRoot);
  void CollectEvents(const kit::form::Assignments& assignments, const std::string& className);
  [[nodiscard]] std::string Parameters(const Handler& handler, bool named) const;

  std::string unit_;
  std::string formBase_;
  std::string className_;
  std::string variable_;  // the form's global: the root's name
  std::vector<Member> members_;
  std::vector<Handler> handlers_;
  std::vector<std::string> headers_;
  std::vector<std::string> unknownEvents_;
};

}  // namespace formtool
