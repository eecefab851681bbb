// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "object/MemberTable.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

TForm1* Form1 = nullptr;

// The published section: what the form description may name.
const TClass& TForm1::StaticClass() {
  static constexpr kit::MemberTable kMembers({
      kit::Published<&TForm1::PageControl1>("PageControl1"),
      kit::Published<&TForm1::TabSheet1>("TabSheet1"),
      kit::Published<&TForm1::TabSheet2>("TabSheet2"),
      kit::Published<&TForm1::Edit1>("Edit1"),
      kit::Published<&TForm1::Memo1>("Memo1"),
      kit::Published<&TForm1::TreeView1>("TreeView1"),
  });
  static const TClass cls = TClassBuilder<TForm1>("TForm1", &TForm::StaticClass())
                                .Creatable()
                                .Members(kMembers)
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
