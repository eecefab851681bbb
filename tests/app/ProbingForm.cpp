// TForm1 for the entry routine's failure tests: the main form's class, with a constructor
// that starts the error box probe (or, with FORM_PROBE_WINDOW, the window probe) and, with
// FORM_CONSTRUCTOR_THROWS, throws something that is not an Exception.

#include "ErrorBoxProbe.h"
#include "TClass.h"
#include "TClassBuilder.h"
#include "Unit1.h"

TForm1* Form1 = nullptr;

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

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
#ifdef FORM_PROBE_WINDOW
  StartWindowProbe();
#else
  StartErrorBoxProbe();
#endif
#ifdef FORM_CONSTRUCTOR_THROWS
  throw 42;
#endif
}

void TForm1::TreeView1Change(TObject* /*Sender*/, TTreeNode* /*Node*/) {}
