// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Unit1: the main form, TForm1: a tree list that chooses which of two pages shows.

#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTreeNode.h"
#include "TTreeView.h"

class TForm1 : public TForm {
public:  // published: filled in and bound by the form description
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TEdit* Edit1 = nullptr;
  TMemo* Memo1 = nullptr;
  TTreeView* TreeView1 = nullptr;
  void TreeView1Change(TObject* Sender, TTreeNode* Node);

public:
  explicit TForm1(TComponent* Owner);

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
};

extern TForm1* Form1;
