// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The entry of the entry routine's failure test programs: the library's own start-up
// (RunProgram) around the real WinMain and main form, with a probe started as soon as Qt runs.
// The programs differ only in their embedded resources and in two compile definitions:
//   PROBE_WINDOW            the probe waits for the main form instead of an error box;
//   REGISTER_THROWING_EDIT  TThrowingEdit is registered, a TEdit whose constructor throws
//                           something that is not an Exception, for a description naming it.

#include "ErrorBoxProbe.h"
#include "Startup.h"

#ifdef REGISTER_THROWING_EDIT
#include "TEdit.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

class TThrowingEdit : public TEdit {
public:
  explicit TThrowingEdit(TComponent* owner) : TEdit(owner) { throw 42; }
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TThrowingEdit>("TThrowingEdit", &TEdit::StaticClass()).Creatable().Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
};
#endif

int main(int argc, char** argv) {
  return kit::RunProgram(argc, argv, [] {
#ifdef PROBE_WINDOW
    StartWindowProbe();
#else
    StartErrorBoxProbe();
#endif
#ifdef REGISTER_THROWING_EDIT
    kit::RegisterClass(TThrowingEdit::StaticClass());
#endif
  });
}
