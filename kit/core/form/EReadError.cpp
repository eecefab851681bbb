// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/EReadError.h"

// Puts the place into the text handed to Exception and also keeps it, so Pos() needs no parsing.
EReadError::EReadError(const std::string& source, kit::form::SourcePos pos, const std::string& what)
    : Exception(source + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": " + what),
      pos_(pos) {}
