#pragma once
// EReadError: a fault in a form description, with the place where it was found.

#include "object/Exception.h"
#include "form/SourcePos.h"

#include <string>

class EReadError : public Exception {
public:
  // The message reads "SOURCE:LINE:COLUMN: what".
  EReadError(const std::string& source, SourcePos pos, const std::string& what);

  [[nodiscard]] SourcePos Pos() const noexcept { return pos_; }

private:
  SourcePos pos_;
};
