// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "object/TClass.h"
#include "object/TClassBuilder.h"

TForm1* Form1 = nullptr;

// The published section: what the form description may name.
const TClass& TForm1::StaticClass() {
  static const TClass cls = TClassBuilder<TForm1>("TForm1", &TForm::StaticClass())
                                .Creatable()
                                .Member("PageControl1", &TForm1::PageControl1)
                                .Member("TabSheet1", &TForm1::TabSheet1)
                                .Member("TabSheet2", &TForm1::TabSheet2)
                                .Member("Edit1", &TForm1::Edit1)
                                .Member("Memo1", &TForm1::Memo1)
                                .Member("TreeView1", &TForm1::TreeView1)
                                .Handler("TreeView1Change", &TForm1::TreeView1Change)
                                .Build();
  return cls;
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

// The tree chooses the page by the position of its selected entry, never by its text.
void TForm1::TreeView1Change(TObject* /*Sender*/, TTreeNode* /*Node*/) {
  const TTreeNode* selected = TreeView1->Selected();
  const int position = selected != nullptr ? selected->Index() : -1;
  if (position == 0)
    PageControl1->SetActivePage(TabSheet1);
  else if (position == 1)
    PageControl1->SetActivePage(TabSheet2);
}
