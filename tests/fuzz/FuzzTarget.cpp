// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "FuzzTarget.h"

#include "TestForm.h"
#include "Unit1.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Lexer.h"

#include <string>

namespace {
// The class the root object names ("Form1: TForm1 {"), or nothing when the text does not
// begin like that; the read itself reports what is wrong with it.
std::string RootClassOf(std::string_view data) {
  try {
    kit::form::Lexer lexer("FUZZ", data);
    const auto next = [&lexer] {
      kit::form::Token token = lexer.Next();
      while (token.kind == kit::form::TokenKind::Comment) token = lexer.Next();
      return token;
    };
    const kit::form::Token name = next();
    const kit::form::Token colon = next();
    const kit::form::Token cls = next();
    if (name.kind == kit::form::TokenKind::Identifier && colon.kind == kit::form::TokenKind::Colon &&
        cls.kind == kit::form::TokenKind::Identifier)
      return cls.text;
  } catch (const EReadError&) {
  }
  return {};
}

template <class Form>
void ReadInto(std::string_view data) {
  Form form(nullptr);  // made directly, not through its class: it reads no embedded description
  kit::form::ReadComponent(form, data, "FUZZ");
}
}  // namespace

// The program's main form reads its own description (forms/Unit1.form, a seed of the fuzzer);
// anything else is read as a test form, whose class takes every kind of control.
bool ReadFuzzInput(std::string_view data) {
  try {
    if (RootClassOf(data) == TForm1::StaticClass().Name())
      ReadInto<TForm1>(data);
    else
      ReadInto<TTestForm>(data);
    return true;
  } catch (const EReadError&) {
    return false;
  }
}
