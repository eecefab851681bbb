// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/TObject.h"

#include "object/TClass.h"
#include "object/TClassBuilder.h"

// The root class description has no parent and is built once, on first call; ancestry tests start
// from the object's virtual ClassType.
const TClass& TObject::StaticClass() {
  static const TClass cls = TClassBuilder<TObject>("TObject", nullptr).Build();
  return cls;
}

bool TObject::InheritsFrom(const TClass& cls) const { return ClassType().InheritsFrom(cls); }
