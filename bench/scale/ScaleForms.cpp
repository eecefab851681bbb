// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ScaleForms.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

// The window is the program's own grown: the frame, caption, font and tree of the real form,
// a page control filling the client area, and in front of it the tree. Control k of the whole
// window (counting page by page) is a memo when k is even and an edit when it is odd, numbered
// by kind from 1 (Memo1, Edit1, Memo2, ...), so the (2,1) window has the real form's
// components: TabSheet1 holding Memo1, TabSheet2 holding Edit1. Every control has its own text
// ("This is Memo n" / "This is Edit n") and its own place on its page; its TabOrder is its
// place in the page. Tree entry p reads "Show Sheet<p>" and brings page p forward.

namespace {
// A control's rectangle, its position measured from the top left corner of its page. All three
// descriptions take it from PlaceOf, so a control lands on the same spot in each.
struct Place {
  int left, top, width, height;
};

// The index runs on across pages, so with an odd number of controls a page may open with an edit:
// in a (2,3) window page 2 starts at index 3, which is Edit2. GtkDescription also steps over the
// memos by twos and must change along with this rule.
bool IsMemo(int index) { return index % 2 == 0; }
// A memo and the edit after it share a number, because the division drops the remainder: indexes 6
// and 7 both give 4, for Memo4 and Edit4.
int NumberOf(int index) { return index / 2 + 1; }
// Must agree with the names Components makes through Numbered and with those of CompiledMembers in
// scale_sheets_main.cpp, since a form class lists its members under them.
std::string ControlName(int index) {
  return (IsMemo(index) ? "Memo" : "Edit") + std::to_string(NumberOf(index));
}
// Goes into quoted strings and XML without escaping, which holds because it is only letters,
// digits and spaces. Text with a quote, an ampersand or an angle bracket would need escaping in
// the descriptions.
std::string ControlText(int index) {
  return (IsMemo(index) ? "This is Memo " : "This is Edit ") + std::to_string(NumberOf(index));
}
// The k-th control of a page: a grid of small steps over the page, so that no two share a place.
Place PlaceOf(int index, int k) {
  // Eight columns, 24 apart, from 140 to 308. The first starts just right of the tree, whose right
  // edge is at 16 + 121 = 137.
  const int left = 140 + (k % 8) * 24;
  // Twelve rows, 16 apart, make a grid of 96 places; each further round of 96 moves down by one.
  // So k = 95 is at (308, 180) and k = 96 at (140, 5), next to k = 0 at (140, 4). Places stay
  // distinct for k below 1536, where the shift reaches a whole row.
  const int top = 4 + (k / 8 % 12) * 16 + k / 96;
  // The kind follows the window-wide index while the place follows k, so the same k can be a memo
  // on one page and an edit on another.
  return IsMemo(index) ? Place{left, top, 113, 89} : Place{left, top, 121, 21};
}
std::string Num(int v) { return std::to_string(v); }
// `prefix` and the number, made at once: a form class names thousands of components.
std::string Numbered(std::string_view prefix, int number) {
  // The prefix is copied without a length check, so it has to leave room for the digits. The
  // longest used here, TabSheet, takes 8 of the 32 characters and an int at most 11 more.
  std::array<char, 32> text{};
  std::copy(prefix.begin(), prefix.end(), text.begin());
  // to_chars writes no terminating zero, so the string's length comes from the end pointer it
  // returns.
  const auto end = std::to_chars(text.data() + prefix.size(), text.data() + text.size(), number).ptr;
  return {text.data(), static_cast<std::size_t>(end - text.data())};
}
}  // namespace

// Lists names in the order SheetsDescription writes its components: the page control, each page
// followed by its controls, then the tree. CompiledMembers::ForEach walks the same order for the
// compiled sizes, so a change here belongs there too.
std::vector<ScaleForms::Component> ScaleForms::Components() const {
  std::vector<Component> all;
  // One entry for each page and each control, plus the page control and the tree: (10,10) gives 10
  // * 11 + 2 = 112. The list then grows without reallocating. Neither count may be negative, as
  // the cast would turn it into a huge size.
  all.reserve(static_cast<std::size_t>(pages) * static_cast<std::size_t>(controls + 1) + 2);
  all.push_back({"PageControl1", Component::Kind::PageControl});
  for (int p = 0; p < pages; ++p) {
    all.push_back({Numbered("TabSheet", p + 1), Component::Kind::Page});
    for (int k = 0; k < controls; ++k) {
      // Turns page and position into the window-wide index: with 10 controls a page, p = 1 and k =
      // 3 give 13, which is Edit7.
      const int index = p * controls + k;
      if (IsMemo(index))
        all.push_back({Numbered("Memo", NumberOf(index)), Component::Kind::Memo});
      else
        all.push_back({Numbered("Edit", NumberOf(index)), Component::Kind::Edit});
    }
  }
  all.push_back({"TreeView1", Component::Kind::Tree});
  return all;
}

std::string ScaleForms::SheetsDescription() const {
  std::string out;
  out += "# Generated: " + Num(pages) + " pages of " + Num(controls) + " controls.\n";
  // The page control's brace is left open here so that the pages nest inside it; the text after
  // the page loop closes it. ActivePage names the first page, so the window needs at least one.
  out +=
      "Form1: TForm1 {\n  Left = 320\n  Top = 224\n  Width = 364\n  Height = 251\n"
      "  Caption = \"Form1\"\n  Color = clBtnFace\n  Font = {\n    Charset = DEFAULT_CHARSET\n"
      "    Color = clWindowText\n    Height = -11\n    Name = \"MS Sans Serif\"\n    Style = []\n  }\n"
      "  OldCreateOrder = false\n  PixelsPerInch = 96\n  TextHeight = 13\n\n"
      "  PageControl1: TPageControl {\n    Left = 0\n    Top = 0\n    Width = 356\n    Height = 217\n"
      "    ActivePage = TabSheet1\n    Align = alClient\n    TabOrder = 0\n";
  for (int p = 0; p < pages; ++p) {
    const std::string sheet = "TabSheet" + Num(p + 1);
    out += "\n    " + sheet + ": TTabSheet {\n      Caption = \"" + sheet + "\"\n      TabVisible = false\n";
    for (int k = 0; k < controls; ++k) {
      const int index = p * controls + k;
      const Place at = PlaceOf(index, k);
      out += "\n      " + ControlName(index) + (IsMemo(index) ? ": TMemo {\n" : ": TEdit {\n");
      out += "        Left = " + Num(at.left) + "\n        Top = " + Num(at.top) +
             "\n        Width = " + Num(at.width) + "\n        Height = " + Num(at.height) + "\n";
      // A memo holds its text as a list of lines, here with a single entry, and an edit as one
      // plain string, hence the two property names.
      if (IsMemo(index))
        out += "        Lines = [\"" + ControlText(index) + "\"]\n        TabOrder = " + Num(k) + "\n";
      else
        out += "        TabOrder = " + Num(k) + "\n        Text = \"" + ControlText(index) + "\"\n";
      out += "      }\n";
    }
    out += "    }\n";
  }
  // The first brace closes the page control, making the tree its sibling and not its child.
  // OnChange must match the name under which BuildScaleClass registers the handler.
  out +=
      "  }\n\n  TreeView1: TTreeView {\n    Left = 16\n    Top = 24\n    Width = 121\n    Height = 161\n"
      "    Indent = 19\n    TabOrder = 1\n    OnChange = TreeView1Change\n    Items = [\n";
  // Entries go in page order because TreeView1Change uses the selected entry's index as the page's
  // index.
  for (int p = 0; p < pages; ++p)
    out += "      { Text = \"Show Sheet" + Num(p + 1) +
           "\", ImageIndex = 0, SelectedIndex = 0, StateIndex = -1, OverlayIndex = -1 },\n";
  out += "    ]\n  }\n}\n";
  return out;
}

// As bench/peers/Form1.ui, grown.
std::string ScaleForms::UiDescription() const {
  // Each result ends in a newline, while the caller supplies the indentation in front of it.
  auto rect = [](int x, int y, int w, int h) {
    return "<property name=\"geometry\"><rect><x>" + Num(x) + "</x><y>" + Num(y) + "</y><width>" + Num(w) +
           "</width><height>" + Num(h) + "</height></rect></property>\n";
  };
  // The size is 356 by 217, not the 364 by 251 of the library's form, because a top-level
  // QWidget's geometry leaves out the window frame. A QStackedWidget shows one page at a time and
  // has no tabs, which answers to TabVisible = false.
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Form1</class>\n"
      " <widget class=\"QWidget\" name=\"Form1\">\n  " +
      rect(320, 224, 356, 217) +
      "  <property name=\"windowTitle\"><string>Form1</string></property>\n"
      "  <property name=\"font\"><font><family>DejaVu Sans</family><pointsize>8</pointsize>"
      "</font></property>\n"
      "  <widget class=\"QStackedWidget\" name=\"PageControl1\">\n   " +
      rect(0, 0, 356, 217) +
      "   <property name=\"frameShape\"><enum>QFrame::StyledPanel</enum></property>\n"
      "   <property name=\"currentIndex\"><number>0</number></property>\n";
  for (int p = 0; p < pages; ++p) {
    out += "   <widget class=\"QWidget\" name=\"TabSheet" + Num(p + 1) + "\">\n";
    for (int k = 0; k < controls; ++k) {
      const int index = p * controls + k;
      const Place at = PlaceOf(index, k);
      if (IsMemo(index)) {
        out +=
            "    <widget class=\"QPlainTextEdit\" name=\"" + ControlName(index) + "\">\n     " +
            rect(at.left, at.top, at.width, at.height) +
            "     <property name=\"verticalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOff</enum></property>\n"
            "     <property name=\"horizontalScrollBarPolicy\"><enum>Qt::ScrollBarAlwaysOff</enum>"
            "</property>\n     <property name=\"plainText\"><string>" +
            ControlText(index) + "</string></property>\n    </widget>\n";
      } else {
        out += "    <widget class=\"QLineEdit\" name=\"" + ControlName(index) + "\">\n     " +
               rect(at.left, at.top, at.width, at.height) + "     <property name=\"text\"><string>" +
               ControlText(index) + "</string></property>\n    </widget>\n";
      }
    }
    out += "   </widget>\n";
  }
  // The stack is closed before the tree is written. Among Qt siblings the later one lies on top,
  // so this order keeps the tree in front of the pages.
  out += "  </widget>\n  <widget class=\"QTreeWidget\" name=\"TreeView1\">\n   " + rect(16, 24, 121, 161) +
         "   <property name=\"indentation\"><number>19</number></property>\n"
         "   <property name=\"rootIsDecorated\"><bool>true</bool></property>\n"
         "   <attribute name=\"headerVisible\"><bool>false</bool></attribute>\n"
         "   <column><property name=\"text\"><string notr=\"true\">1</string></property></column>\n";
  for (int p = 0; p < pages; ++p)
    out +=
        "   <item><property name=\"text\"><string>Show Sheet" + Num(p + 1) + "</string></property></item>\n";
  // The connections element is empty, so choosing a page from the tree is not wired by this
  // description, whereas the GTK one names its handler.
  out += "  </widget>\n </widget>\n <resources/>\n <connections/>\n</ui>\n";
  return out;
}

// As the description in bench/peers/GtkWindow.cpp, grown: a page is a GtkStack child named
// after it, a memo's text is a GtkTextBuffer of its own.
std::string ScaleForms::GtkDescription() const {
  // The tree's rows live in a list store outside the window, which the tree view picks up by the
  // id Items through its model property.
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<interface>\n  <requires lib=\"gtk+\" "
      "version=\"3.20\"/>\n  <object class=\"GtkListStore\" id=\"Items\">\n    <columns><column "
      "type=\"gchararray\"/></columns>\n    <data>\n";
  for (int p = 0; p < pages; ++p)
    out += "      <row><col id=\"0\">Show Sheet" + Num(p + 1) + "</col></row>\n";
  out += "    </data>\n  </object>\n";
  // Memos are the even indexes, so steps of two visit just those: a (10,10) window gets 50
  // buffers, Memo1Text to Memo50Text. The ids must match the buffer property written for each
  // GtkTextView below.
  for (int index = 0; index < pages * controls; index += 2)
    out += "  <object class=\"GtkTextBuffer\" id=\"" + ControlName(index) +
           "Text\"><property name=\"text\">" + ControlText(index) + "</property></object>\n";
  // GTK 3 widgets start hidden, and the peer calls gtk_widget_show on the window alone, so the
  // widgets inside carry their own visible property. The window has none, which leaves it unshown
  // until the peer has set up its quit after the first draw.
  out +=
      "  <object class=\"GtkWindow\" id=\"Form1\">\n    <property name=\"title\">Form1</property>\n"
      "    <property name=\"default-width\">356</property>\n    <property "
      "name=\"default-height\">217</property>\n"
      "    <child><object class=\"GtkFixed\" id=\"Client\"><property name=\"visible\">True</property>\n"
      "      <child><object class=\"GtkFrame\" id=\"PageControl1\"><property "
      "name=\"visible\">True</property>\n"
      "        <property name=\"width-request\">356</property><property "
      "name=\"height-request\">217</property>\n"
      "        <property name=\"shadow-type\">in</property>\n"
      "        <child><object class=\"GtkStack\" id=\"Pages\"><property name=\"visible\">True</property>\n";
  for (int p = 0; p < pages; ++p) {
    const std::string sheet = "TabSheet" + Num(p + 1);
    out += "          <child><object class=\"GtkFixed\" id=\"" + sheet +
           "\"><property name=\"visible\">True</property>\n";
    for (int k = 0; k < controls; ++k) {
      const int index = p * controls + k;
      const Place at = PlaceOf(index, k);
      // The conversion to std::string is needed because the conditional yields a plain character
      // pointer, which cannot be added to a literal.
      out += "            <child><object class=\"" + std::string(IsMemo(index) ? "GtkTextView" : "GtkEntry") +
             "\" id=\"" + ControlName(index) + "\"><property name=\"visible\">True</property>\n" +
             "              <property name=\"width-request\">" + Num(at.width) +
             "</property><property name=\"height-request\">" + Num(at.height) + "</property>\n";
      // An entry by default asks for room for many characters; a width of one character lowers
      // that, so the requested 121 decides its size.
      if (IsMemo(index))
        out += "              <property name=\"buffer\">" + ControlName(index) +
               "Text</property><property name=\"wrap-mode\">word</property>\n";
      else
        out += "              <property name=\"width-chars\">1</property><property name=\"text\">" +
               ControlText(index) + "</property>\n";
      // GtkFixed keeps a child's position as a packing property of the child, so left and top go
      // here, apart from the size requests above.
      out += "            </object><packing><property name=\"x\">" + Num(at.left) +
             "</property><property name=\"y\">" + Num(at.top) + "</property></packing></child>\n";
    }
    out += "          </object><packing><property name=\"name\">" + sheet + "</property></packing></child>\n";
  }
  // The tree's frame is added to the Client area after the page control, which puts it in front.
  // The changed signal belongs to the tree view's own selection object, reached as an internal
  // child, and the column's text attribute 0 is the store's only column.
  out +=
      "        </object></child>\n      </object><packing><property name=\"x\">0</property><property "
      "name=\"y\">0</property></packing></child>\n"
      "      <child><object class=\"GtkScrolledWindow\" id=\"TreeFrame\"><property "
      "name=\"visible\">True</property>\n"
      "        <property name=\"width-request\">121</property><property "
      "name=\"height-request\">161</property>\n"
      "        <property name=\"shadow-type\">in</property>\n"
      "        <child><object class=\"GtkTreeView\" id=\"TreeView1\"><property "
      "name=\"visible\">True</property>\n"
      "          <property name=\"model\">Items</property><property "
      "name=\"headers-visible\">False</property>\n"
      "          <property name=\"show-expanders\">True</property><property "
      "name=\"enable-tree-lines\">True</property>\n"
      "          <property name=\"level-indentation\">19</property>\n"
      "          <child internal-child=\"selection\"><object class=\"GtkTreeSelection\"><signal "
      "name=\"changed\" "
      "handler=\"TreeView1Change\"/></object></child>\n"
      "          <child><object class=\"GtkTreeViewColumn\"><child><object class=\"GtkCellRendererText\"/>"
      "<attributes><attribute name=\"text\">0</attribute></attributes></child></object></child>\n"
      "        </object></child>\n      </object><packing><property name=\"x\">16</property><property "
      "name=\"y\">24</property></packing></child>\n"
      "    </object></child>\n  </object>\n</interface>\n";
  return out;
}
