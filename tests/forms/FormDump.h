#pragma once
// FormDump: a form's component tree and every value the library exposes, as plain text.

#include <string>

class TForm;

[[nodiscard]] std::string DumpForm(const TForm& form);
