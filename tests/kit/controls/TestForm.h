// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TestForm: a form class for tests, shaped like the main form, filled from any description.

#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "TTreeView.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <stdexcept>
#include <string>

// Gives tests a form whose controls and handlers are bound by name from description text.
// StaticClass publishes the pointers and the two tree handlers, so reading TestDescription's text
// into an instance fills Pages to Tree and connects OnChange. From then on a selection change in
// the tree lands in TreeChange, which records it, or in TreeThrows, which raises. Replace derives
// variants of a description, so a test can alter one detail of it.
class TTestForm : public TForm {
public:
  // CreateNew builds the bare form without reading an embedded description, so the control
  // pointers stay null until a description is read into it.
  explicit TTestForm(TComponent* owner) : TForm(owner, CreateNew{}) {}

  static const TClass& StaticClass() {
    // Built once, on the first call; later calls return the same object, so class descriptors can
    // be compared by address.
    static const TClass cls = TClassBuilder<TTestForm>("TTestForm", &TForm::StaticClass())
                                  .Creatable()
                                  .Member("Pages", &TTestForm::Pages)
                                  .Member("Sheet1", &TTestForm::Sheet1)
                                  .Member("Sheet2", &TTestForm::Sheet2)
                                  .Member("Memo", &TTestForm::Memo)
                                  .Member("Edit", &TTestForm::Edit)
                                  .Member("Tree", &TTestForm::Tree)
                                  .Handler("TreeChange", &TTestForm::TreeChange)
                                  .Handler("TreeThrows", &TTestForm::TreeThrows)
                                  .Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  void TreeChange(TObject* sender, TTreeNode* node) {
    ++changes;
    lastSender = sender;
    lastNode = node;
  }
  void TreeThrows(TObject* /*sender*/, TTreeNode* /*node*/) { throw Exception("handler failed"); }

  TPageControl* Pages = nullptr;
  TTabSheet* Sheet1 = nullptr;
  TTabSheet* Sheet2 = nullptr;
  TMemo* Memo = nullptr;
  TEdit* Edit = nullptr;
  TTreeView* Tree = nullptr;
  int changes = 0;
  // Borrowed pointers to the last call's arguments; nothing here clears them when the tree or node
  // goes.
  TObject* lastSender = nullptr;
  TTreeNode* lastNode = nullptr;
};

// A description for TTestForm; `treeExtra` goes into the tree's block.
inline std::string TestDescription(const std::string& treeExtra = "OnChange = TreeChange") {
  // ActivePage names Sheet1 before its block appears, so the reference can be resolved only once
  // the sheet exists.
  return R"(Form: TTestForm {
  Width = 364
  Height = 251
  TextHeight = 13
  Pages: TPageControl {
    Align = alClient
    ActivePage = Sheet1
    Sheet1: TTabSheet {
      TabVisible = false
      Memo: TMemo { Left = 168 Top = 48 Width = 113 Height = 89 Lines = ["one"] }
    }
    Sheet2: TTabSheet {
      TabVisible = false
      Edit: TEdit { Left = 168 Top = 80 Width = 121 Height = 21 Text = "two" TabOrder = 0 }
    }
  }
  Tree: TTreeView {
    Left = 16 Top = 24 Width = 121 Height = 161 TabOrder = 1
    )" + treeExtra +
         R"(
    Items = [{ Text = "A" }, { Text = "B" }]
  }
}
)";
}

// `text` with the first `from` replaced by `to`; a test that names text not there fails.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no '" + from + "' in the description");
  // Later matches stay: "a1b1" with "1" replaced by "22" gives "a22b1". An empty `from` matches at
  // 0, which puts `to` in front.
  return text.replace(at, from.size(), to);
}
