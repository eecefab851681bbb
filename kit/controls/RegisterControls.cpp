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

// The library's classes a description can name: one a line, so adding one leaves the others be.
void RegisterControlClasses() {
  RegisterClass(TControl::StaticClass());
  RegisterClass(TWinControl::StaticClass());
  RegisterClass(TForm::StaticClass());
  RegisterClass(TPageControl::StaticClass());
  RegisterClass(TTabSheet::StaticClass());
  RegisterClass(TTreeView::StaticClass());
  RegisterClass(TMemo::StaticClass());
  RegisterClass(TEdit::StaticClass());
  RegisterClass(TFont::StaticClass());
  RegisterClass(TStrings::StaticClass());
  RegisterClass(TTreeNode::StaticClass());
}

}  // namespace kit
