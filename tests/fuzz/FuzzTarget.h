// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FuzzTarget: one input of the form reader's fuzzer, read with the real controls.

#include <string_view>

// Reads `data` as a description into a fresh form and destroys it again: a TForm1 when the
// root object is one (the program's own description), a TTestForm otherwise. Returns whether
// the form loaded; a faulty description must end in EReadError, anything else (another
// exception, a crash, a sanitizer report) is a fault the fuzzer reports.
bool ReadFuzzInput(std::string_view data);
