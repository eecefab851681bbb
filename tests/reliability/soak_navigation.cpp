// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Soak: 100,000 selection changes through the tree by keyboard, with typing in between. After
// each change exactly the page of the selected entry shows; typed text stays; resident
// memory must not grow by more than 1 MiB from the 1,000th change to the last.
//
//   soak_navigation [changes]     (Qt's offscreen platform; prints its figures)

#include "ProgramScope.h"
#include "TApplication.h"
#include "Unit1.h"
#include "object/TStrings.h"

#include <unistd.h>
#include <QApplication>
#include <QTest>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Soak(long changes) {
  Application->CreateForm(TForm1::StaticClass(), &Form1);
  Form1->Show();
  auto& tree = static_cast<QTreeView&>(*Form1->TreeView1->Widget());
  tree.setFocus();
  QTest::keyClick(&tree, Qt::Key_Down);  // selects the first entry
  std::string memoText = Form1->Memo1->Lines()->Text();
  std::string editText = Form1->Edit1->Text();
  long baseline = 0;
  for (long i = 1; i <= changes; ++i) {
    const bool second = i % 2 == 1;
    QTest::keyClick(&tree, second ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();  // as the event loop would between two key presses
    TTabSheet* expected = second ? Form1->TabSheet2 : Form1->TabSheet1;
    if (Form1->TreeView1->Selected()->Index() != (second ? 1 : 0) ||
        Form1->PageControl1->ActivePage() != expected || !expected->Showing() ||
        (second ? Form1->TabSheet1 : Form1->TabSheet2)->Showing()) {
      std::printf("not ok - change %ld: the page does not match the selection\n", i);
      return 1;
    }
    if (i % 100 <= 1) {  // type into the page that shows (each page in turn), then back to the tree
      const char letter = static_cast<char>('a' + (i / 100) % 26);
      QWidget* target = second ? Form1->Edit1->Widget() : Form1->Memo1->Widget();
      target->setFocus();
      QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(target, letter);
      (second ? editText : memoText) += letter;
      tree.setFocus();
      if (Form1->Memo1->Lines()->Text() != memoText || Form1->Edit1->Text() != editText) {
        std::printf("not ok - change %ld: typed text was lost\n", i);
        return 1;
      }
    }
    if (i == 1000) baseline = ResidentKiB();
  }
  const long last = ResidentKiB();
  std::printf("# %ld changes; resident memory at change 1000: %ld KiB, at the end: %ld KiB, growth %ld KiB\n",
              changes, baseline, last, last - baseline);
  std::printf("# memo %zu characters, edit %zu characters\n", memoText.size(), editText.size());
  if (last - baseline > 1024) {
    std::printf("not ok - resident memory grew by more than 1 MiB\n");
    return 1;
  }
  std::printf("ok - %ld selection changes, pages and typed text as expected, memory flat\n", changes);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const kit::ProgramScope scope(argc, argv, {.platform = "offscreen", .onToolkitStarted = {}});
  const long changes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  return Soak(changes);
}
