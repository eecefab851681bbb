// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "RegisterControls.h"

#include "TEdit.h"
#include "TFont.h"
#include "TForm.h"
#include "TMemo.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTreeNode.h"
#include "TTreeView.h"
#include "object/ClassRegistry.h"
#include "object/TStrings.h"

namespace kit {

void RegisterControlClasses() {
  for (const TClass* cls : {&TControl::StaticClass(), &TWinControl::StaticClass(), &TForm::StaticClass(),
                            &TPageControl::StaticClass(), &TTabSheet::StaticClass(),
                            &TTreeView::StaticClass(), &TMemo::StaticClass(), &TEdit::StaticClass(),
                            &TFont::StaticClass(), &TStrings::StaticClass(), &TTreeNode::StaticClass()})
    RegisterClass(*cls);
}

}  // namespace kit
