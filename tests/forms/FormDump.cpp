/*
 * Turns a form into indented plain text: the form's own values first, then the names of the
 * components it owns, then a block for each control. DumpForm writes the head and passes its
 * direct child controls to DumpControl, which recurses into their children and hands a tree view's
 * root entries to DumpNode. The functions append to one shared stream, so the order of the walk is
 * the order of the text. Nesting shows as two more spaces of indent per level.
 */
#include "FormDump.h"

#include "object/TClass.h"
#include "TEdit.h"
#include "TFont.h"
#include "TForm.h"
#include "TMemo.h"
#include "TPageControl.h"
#include "object/TStrings.h"
#include "TTabSheet.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "TTreeView.h"

#include <sstream>

namespace {
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Depth first: an entry's line comes before those of its children, so the indent alone tells which
// entry a line belongs to.
void DumpNode(std::ostringstream& out, const TTreeNode& node, const std::string& indent) {
  out << indent << "entry " << node.Index() << " " << Quote(node.Text()) << " image " << node.ImageIndex()
      << " selected-image " << node.SelectedIndex() << " state " << node.StateIndex() << " overlay "
      << node.OverlayIndex() << "\n";
  for (int i = 0; i < node.Count(); ++i) DumpNode(out, *node.Item(i), indent + "  ");
}

// The casts below are independent tests, not an else chain, so a control gets the lines of every
// class it matches. The order of the tests fixes the order of the lines.
void DumpControl(std::ostringstream& out, const TControl& control, const std::string& indent) {
  out << indent << control.Name() << ": " << control.ClassType().Name() << "\n";
  const std::string in = indent + "  ";
  out << in << "owner " << (control.Owner() != nullptr ? control.Owner()->Name() : "none") << "\n";
  // Only alClient is named; a control with another alignment gets no word for it.
  out << in << "bounds " << control.Left() << "," << control.Top() << " " << control.Width() << "x"
      << control.Height() << (control.Align() == TAlign::alClient ? " alClient" : "") << "\n";
  if (const auto* w = dynamic_cast<const TWinControl*>(&control))
    out << in << "tab order " << w->TabOrder() << "\n";
  if (const auto* pages = dynamic_cast<const TPageControl*>(&control))
    out << in << "active page " << (pages->ActivePage() != nullptr ? pages->ActivePage()->Name() : "none")
        << "\n";
  if (const auto* sheet = dynamic_cast<const TTabSheet*>(&control))
    out << in << "page " << sheet->PageIndex() << " caption " << Quote(sheet->Caption()) << " tab "
        << (sheet->TabVisible() ? "visible" : "hidden") << " image " << sheet->ImageIndex() << "\n";
  if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
    for (int i = 0; i < memo->Lines()->Count(); ++i)
      out << in << "line " << Quote(memo->Lines()->Strings(i)) << "\n";
    out << in << "word wrap " << (memo->WordWrap() ? "on" : "off") << "\n";
  }
  if (const auto* edit = dynamic_cast<const TEdit*>(&control))
    out << in << "text " << Quote(edit->Text()) << "\n";
  if (const auto* tree = dynamic_cast<const TTreeView*>(&control)) {
    out << in << "indent " << tree->Indent() << " on-change " << (tree->OnChange ? "bound" : "none")
        << " selected " << (tree->Selected() != nullptr ? Quote(tree->Selected()->Text()) : "none") << "\n";
    // The list is flat and holds nested entries too. Only those without a parent start a walk
    // here, since DumpNode reaches the rest through their parents and they would otherwise be
    // printed twice.
    for (int i = 0; i < tree->Items()->Count(); ++i)  // entries are only ever appended
      if (tree->Items()->Item(i)->Parent() == nullptr) DumpNode(out, *tree->Items()->Item(i), in);
  }
  // Children follow all of the control's own values, one level deeper.
  if (const auto* w = dynamic_cast<const TWinControl*>(&control))
    for (int i = 0; i < w->ControlCount(); ++i) DumpControl(out, *w->Controls(i), in);
}
}  // namespace

std::string DumpForm(const TForm& form) {
  std::ostringstream out;
  out << form.Name() << ": " << form.ClassType().Name() << "\n";
  out << "  caption " << Quote(form.Caption()) << "\n";
  out << "  frame at " << form.Left() << "," << form.Top() << " outer " << form.Width() << "x"
      << form.Height() << " client " << form.ClientWidth() << "x" << form.ClientHeight() << "\n";
  out << "  color " << form.Color() << "\n";
  const TFont& font = *form.Font();
  out << "  font " << Quote(font.Name()) << " height " << font.Height() << " charset " << font.Charset()
      << " color " << font.Color() << " style " << font.Style() << "\n";
  out << "  pixels per inch " << form.PixelsPerInch() << " text height " << form.TextHeight()
      << " old create order " << (form.OldCreateOrder() ? "true" : "false") << "\n";
  out << "  components";
  // Ownership is a flat list apart from the nesting of controls, so a component can be named here
  // and also have a block under its parent.
  for (int i = 0; i < form.ComponentCount(); ++i) out << " " << form.Components(i)->Name();
  out << "\n";
  for (int i = 0; i < form.ControlCount(); ++i) DumpControl(out, *form.Controls(i), "  ");
  return out.str();
}
