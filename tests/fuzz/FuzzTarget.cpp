#include "FuzzTarget.h"

#include "form/EReadError.h"
#include "form/FormReader.h"
#include "TestForm.h"

bool ReadFuzzInput(std::string_view data) {
  TTestForm form(nullptr);
  try {
    kit::form::ReadComponent(form, data, "FUZZ");
    return true;
  } catch (const EReadError&) {
    return false;
  }
}
