// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "HostileDescriptions.h"

#include <algorithm>
#include <string_view>

namespace {
// `length` characters: `first`, 'q's, then `last`.
std::string Long(char first, std::size_t length, std::string_view last) {
  std::string name(1, first);
  name.append(length - 1 - last.size(), 'q');
  return name.append(last);
}

// Any form's description, read as the generic form: `body` inside its root.
std::string Generic(const std::string& body, const std::string& rootClass = "TForm") {
  return "Form1: " + rootClass + " {\n" + body + "}\n";
}

// TForm1's own description, whole, with `handler` for the tree's event and `extra` at the
// end of the root's body.
std::string Strict(const std::string& handler, const std::string& extra,
                   const std::string& rootClass = "TForm1") {
  return "Form1: " + rootClass +
         " {\n"
         "  Caption = \"Form1\"\n"
         "  PageControl1: TPageControl {\n"
         "    ActivePage = TabSheet1\n"
         "    TabSheet1: TTabSheet {\n"
         "      Memo1: TMemo { Lines = [\"one\"] }\n"
         "    }\n"
         "    TabSheet2: TTabSheet {\n"
         "      Edit1: TEdit { Text = \"two\" }\n"
         "    }\n"
         "  }\n"
         "  TreeView1: TTreeView {\n"
         "    OnChange = " +
         handler +
         "\n"
         "    Items = [{ Text = \"Show Sheet1\" }]\n"
         "  }\n" +
         extra + "}\n";
}

// Two letters for the i-th of many names, so that names ending in them are one or two edits
// from one another.
std::string Letters(std::size_t i) {
  return std::string{static_cast<char>('a' + (i / 26) % 26), static_cast<char>('a' + i % 26)};
}

// Page controls, each with a page whose name is near all the others', each pointing at a name
// one edit from its own page's, at the other end, that is no object's: every reference a
// fault, every name a candidate for every hint, none told from another before its end. As
// many as make about a million characters of names.
std::string ManyNearObjects(std::size_t n) {
  const std::size_t count = std::max<std::size_t>(2, std::min<std::size_t>(676, 500000 / n));
  std::string body;
  for (std::size_t i = 0; i < count; ++i) {
    body += "  P" + std::to_string(i) + ": TPageControl {\n    ActivePage = " + Long('R', n, Letters(i)) +
            "\n    " + Long('S', n, Letters(i)) + ": TTabSheet {}\n  }\n";
  }
  return Generic(body);
}
}  // namespace

std::vector<HostileDescription> HostileDescriptions(std::size_t n) {
  const std::string page = Long('P', n, "a");
  const std::string sheet1 = Long('S', n, "a");
  const std::string sheet2 = Long('S', n, "b");
  const std::string edit = Long('E', n, "a");
  const std::string property1 = Long('C', n, "a");
  const std::string property2 = Long('C', n, "b");
  const std::string klass1 = Long('T', n, "a");
  const std::string klass2 = Long('T', n, "b");
  std::vector<HostileDescription> cases = {
      // References: to no object, to one of another class, to one outside the control.
      {"reference_near_objects",
       Generic("  " + page + ": TPageControl {\n    ActivePage = " + Long('S', n, "c") + "\n    " + sheet1 +
               ": TTabSheet {}\n    " + sheet2 + ": TTabSheet {}\n  }\n")},
      {"reference_longer_than_the_objects",
       Generic("  " + page + ": TPageControl {\n    ActivePage = " + sheet1 + "z\n    " + sheet1 +
               ": TTabSheet {}\n  }\n")},
      {"reference_to_another_class",
       Generic("  " + Long('S', n, "m") + ": TMemo {}\n  " + page + ": TPageControl {\n    ActivePage = " +
               Long('S', n, "m") + "\n  }\n")},
      {"reference_outside_its_control",
       Generic("  " + page + ": TPageControl {\n    " + sheet1 + ": TTabSheet {}\n  }\n  " + Long('P', n, "b") +
               ": TPageControl {\n    ActivePage = " + sheet1 + "\n    " + sheet2 + ": TTabSheet {}\n  }\n")},
      {"many_near_objects", ManyNearObjects(n)},
      // Object names.
      {"duplicate_object_names", Generic("  " + edit + ": TEdit {}\n  " + edit + ": TEdit {}\n")},
      {"name_property_not_an_identifier", Generic("  E1: TEdit { Name = \"" + edit + " x\" }\n")},
      {"name_property_taken", Generic("  E1: TEdit { Name = \"" + edit + "\" }\n  " + edit + ": TEdit {}\n")},
      {"root_name_without_colon", Long('F', n, "a") + " " + Long('F', n, "b") + "\n"},
      // Classes.
      {"unknown_classes_near", Generic("  E1: " + klass1 + " {}\n  E2: " + klass2 + " {}\n")},
      {"unknown_class_beginning_as_a_known_one", Generic("  E1: TEdit" + std::string(n, 't') + " {}\n")},
      // Properties, record fields and item fields.
      {"unknown_properties_near", Generic("  " + property1 + " = 1\n  " + property2 + " = 2\n")},
      {"unknown_record_field", Generic("  Font = { " + Long('H', n, "a") + " = 1, " + Long('H', n, "b") + " = 2 }\n")},
      {"unknown_item_fields",
       Generic("  T1: TTreeView {\n    Items = [{ " + Long('T', n, "a") + " = \"a\" }, { Items = [{ " +
               Long('T', n, "b") + " = \"b\" }] }]\n  }\n")},
      {"property_after_children", Generic("  E1: TEdit {}\n  " + property1 + " = 1\n")},
      {"two_names_in_a_row", Generic("  " + property1 + " " + property2 + "\n")},
      // Identifiers among values.
      {"unknown_enum_value", Generic("  Align = " + Long('a', n, "l") + "\n")},
      {"unknown_set_elements", Generic("  Font = { Style = [" + Long('f', n, "a") + ", " + Long('f', n, "b") + "] }\n")},
      {"unknown_constant", Generic("  Color = " + Long('c', n, "l") + "\n")},
      {"unknown_boolean", Generic("  Visible = " + Long('t', n, "e") + "\n")},
      {"identifier_for_a_string", Generic("  Caption = " + Long('C', n, "a") + "\n")},
      // Long tokens that are no names.
      {"long_integer", Generic("  Left = " + std::string(n, '9') + "\n")},
      {"long_hex_integer", Generic("  Left = 0x" + std::string(n, 'f') + "\n")},
      {"long_unterminated_string", Generic("  Caption = \"" + std::string(n, 's') + "\n")},
      {"long_string_of_escapes_ending_badly",
       [&] {
         std::string escapes;
         while (escapes.size() + 2 < n) escapes += "\\n";
         return Generic("  Caption = \"" + escapes + "\\x\"\n");
       }()},
      {"long_utf8_string_then_a_fault",
       [&] {
         std::string text;
         while (text.size() + 2 <= n) text += "\xC3\xA9";
         return Generic("  Caption = \"" + text + "\" " + property1 + " = 1\n");
       }()},
      {"long_line_of_tokens",
       [&] {
         std::string lines;
         while (lines.size() + 5 < n) lines += "\"a\", ";
         return Generic("  M1: TMemo { Lines = [" + lines + "] }\n");
       }(),
       false, false},
      {"long_comment_and_spaces_then_a_fault",
       Generic(std::string(n, ' ') + "# " + std::string(n, 'c') + "\n  " + property1 + " = 1\n")},
      // Handlers and members of the form class.
      {"unknown_handler", Strict(Long('T', n, "a"), ""), true},
      {"members_near_one_another",
       Strict("TreeView1Change", "  " + edit + ": TEdit {}\n  " + Long('E', n, "b") + ": TEdit {}\n"), true},
      {"member_beginning_as_a_member", Strict("TreeView1Change", "  TreeView1" + std::string(n, '1') + ": TTreeView {}\n"),
       true},
      {"root_of_another_class", Strict("TreeView1Change", "", klass1), true},
      // The generic form says what a class would bind: long names in its notes.
      {"notes_of_the_generic_form",
       Generic("  " + Long('T', n, "v") + ": TTreeView {\n    OnChange = " + Long('H', n, "a") + "\n  }\n", klass1),
       false, false},
  };
  return cases;
}
