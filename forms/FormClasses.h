// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FormClasses: makes the program's form classes known by name (generated from the kit_add_form calls).

void RegisterFormClasses();
