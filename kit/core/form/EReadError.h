// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// EReadError: a fault in a form description, with the place where it was found.

#include "form/SourcePos.h"
#include "object/Exception.h"

#include <string>

class EReadError : public Exception {
public:
  // The message reads "SOURCE:LINE:COLUMN: what".
  EReadError(const std::string& source, kit::form::SourcePos pos, const std::string& what);

  [[nodiscard]] kit::form::SourcePos Pos() const noexcept { return pos_; }

private:
  kit::form::SourcePos pos_;
};
