// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// StartupForms: the list of forms an executable opens at start-up beside its main form.

#include <span>

// Named only, never used by the core: the list is generated with the resource table, which
// every executable has, one built on the core alone too (its list is empty).
class TApplication;
class TForm;

namespace kit {

// Creates one start-up form in `application` (CreateForm with the form's class and its global)
// and returns it.
using StartupFormCreator = TForm* (*)(TApplication& application);

// The executable's start-up forms: those the kit_add_form lines of the form libraries it links
// mark SHOWN, in the order of those lines. The build generates the list with the executable's
// resource table (cmake/EmbedResources.cmake); TApplication::Run reads it.
std::span<const StartupFormCreator> ApplicationStartupForms();

}  // namespace kit
