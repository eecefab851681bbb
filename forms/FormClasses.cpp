// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "FormClasses.h"

#include "Unit1.h"
#include "object/ClassRegistry.h"

void RegisterFormClasses() { kit::RegisterClass(TForm1::StaticClass()); }
