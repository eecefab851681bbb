// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FuzzTarget: one input of the form reader's fuzzer, read with the real controls, and its dictionary.

#include <string>
#include <string_view>

// Reads `data` as a description into a fresh form and destroys it again: a TForm1 when the
// root object is one (the program's own description), a TTestForm otherwise. Returns whether
// the description passed validation. A faulty description must end in EReadError; on one that
// passes, the reader's invariants must hold, or std::logic_error says which broke:
//   - the form builds (what validation accepts, the applier builds);
//   - the built form written back (WriteComponent) reads back to the same dump (DumpComponent);
//   - the text formatted (FormatDescription) reads back to the same dump.
// Anything else (another exception, a crash, a sanitizer report) is a fault too.
bool ReadFuzzInput(std::string_view data);

// The words of the format for the fuzzer, in libFuzzer's dictionary format (one "word" a
// line): its punctuation and keywords, and from the class tables every class, property,
// enum value, constant, published member and handler name the fuzzed forms can name.
std::string FuzzDictionary();
