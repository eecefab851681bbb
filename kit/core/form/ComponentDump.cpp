// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/ComponentDump.h"

#include "form/ComponentWriter.h"
#include "form/DescriptionWriter.h"

namespace kit::form {

std::string DumpComponent(TComponent& root) {
  return DumpDescription(DescribeComponent(root, Defaults::Kept), DumpStyle::Values);
}

}  // namespace kit::form
