// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: the program with a big form, for the big-form benchmark.
//
//   bench_scale_sheets real MODE           the shipped program's own form (TForm1 and its
//                                          embedded description): the (2,1) window
//   bench_scale_sheets FILE P C MODE       the window of P pages x C controls that
//                                          bench_scale_gen wrote to FILE
//
// MODE is startup or all (ScaleDriver.h). The start-up is the library's own (RunProgram and a
// WinMain like app/WinMain.cpp); a generated form is read as a form's embedded description
// is, by a form class whose published section names each of its components. For each size the
// benchmark measures, that class's members are a compiled table, as formtool class writes for
// a form; any other size's are added at run time.

#include "EntryPoint.h"
#include "ScaleDriver.h"
#include "ScaleForms.h"
#include "Startup.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "TTreeView.h"
#include "Unit1.h"
#include "form/FormReader.h"
#include "object/MemberTable.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TypeInfo.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
struct Settings {
  std::string path;  // empty: the real form
  ScaleForms size;
  const char* mode = "startup";
} settings;

std::unique_ptr<TClass> scaleClass;

// A form class like TForm1, grown: every published member of a kind stores into one field,
// which is all a member needs to be for the reader; the page control and the tree have their own.
class TScaleForm : public TForm {
public:
  explicit TScaleForm(TComponent* owner) : TForm(owner, CreateNew{}) {}
  static const TClass& StaticClass() { return *scaleClass; }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  TPageControl* PageControl1 = nullptr;
  TTreeView* TreeView1 = nullptr;
  TTabSheet* page = nullptr;
  TMemo* memo = nullptr;
  TEdit* edit = nullptr;
  // The tree chooses the page by the position of its selected entry.
  void TreeView1Change(TObject* /*Sender*/, TTreeNode* /*Node*/) {
    const TTreeNode* selected = TreeView1->Selected();
    const int position = selected != nullptr ? selected->Index() : -1;
    if (position >= 0 && position < PageControl1->PageCount())
      PageControl1->SetActivePage(PageControl1->Pages(position));
  }
};

// The class's members, in description order (ScaleForms::Components), as a compiled class of
// such a form lists them: a constant table the compiler makes, for each size the benchmark
// measures. Its names are numbered as ScaleForms numbers them.
template <int Pages, int Controls>
struct CompiledMembers {
  static constexpr std::size_t kCount = static_cast<std::size_t>(Pages) * (Controls + 1) + 2;

  // Calls `name(prefix, number, kind)` for each member in order.
  template <class F>
  static constexpr void ForEach(F name) {
    using Kind = ScaleForms::Component::Kind;
    name("PageControl", 1, Kind::PageControl);
    for (int p = 0; p < Pages; ++p) {
      name("TabSheet", p + 1, Kind::Page);
      for (int k = 0; k < Controls; ++k) {
        const int index = p * Controls + k;
        if (index % 2 == 0)
          name("Memo", index / 2 + 1, Kind::Memo);
        else
          name("Edit", index / 2 + 1, Kind::Edit);
      }
    }
    name("TreeView", 1, Kind::Tree);
  }
  static constexpr std::size_t Digits(int number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
  }
  static constexpr std::size_t CharCount() {
    std::size_t count = 0;
    ForEach([&](std::string_view prefix, int number, auto) { count += prefix.size() + Digits(number); });
    return count;
  }
  // Every name's characters, one after the other.
  static constexpr std::array<char, CharCount()> kChars = [] {
    std::array<char, CharCount()> chars{};
    std::size_t at = 0;
    ForEach([&](std::string_view prefix, int number, auto) {
      for (const char c : prefix) chars[at++] = c;
      const std::size_t digits = Digits(number);
      for (std::size_t d = digits; d > 0; --d, number /= 10)
        chars[at + d - 1] = static_cast<char>('0' + number % 10);
      at += digits;
    });
    return chars;
  }();
  static constexpr kit::MemberTable<kCount> kTable{[] {
    using Kind = ScaleForms::Component::Kind;
    std::array<kit::MemberInfo, kCount> members{};
    std::size_t at = 0;
    std::size_t place = 0;
    ForEach([&](std::string_view prefix, int number, Kind kind) {
      const std::string_view name(kChars.data() + at, prefix.size() + Digits(number));
      at += name.size();
      switch (kind) {
      case Kind::PageControl: members[place++] = kit::Published<&TScaleForm::PageControl1>(name); break;
      case Kind::Page: members[place++] = kit::Published<&TScaleForm::page>(name); break;
      case Kind::Memo: members[place++] = kit::Published<&TScaleForm::memo>(name); break;
      case Kind::Edit: members[place++] = kit::Published<&TScaleForm::edit>(name); break;
      case Kind::Tree: members[place++] = kit::Published<&TScaleForm::TreeView1>(name); break;
      }
    });
    return members;
  }()};
};

// The members of a size no table is compiled for, added one by one at run time.
void AddMembers(TClassBuilder<TScaleForm>& builder, const ScaleForms& size) {
  std::vector<ScaleForms::Component> components = size.Components();
  builder.ReserveMembers(components.size());
  using Kind = ScaleForms::Component::Kind;
  for (ScaleForms::Component& c : components) {
    switch (c.kind) {
    case Kind::PageControl: builder.Member(std::move(c.name), &TScaleForm::PageControl1); break;
    case Kind::Page: builder.Member(std::move(c.name), &TScaleForm::page); break;
    case Kind::Memo: builder.Member(std::move(c.name), &TScaleForm::memo); break;
    case Kind::Edit: builder.Member(std::move(c.name), &TScaleForm::edit); break;
    case Kind::Tree: builder.Member(std::move(c.name), &TScaleForm::TreeView1); break;
    }
  }
}

template <int Pages, int Controls>
bool Is(const ScaleForms& size) {
  return size.pages == Pages && size.controls == Controls;
}

std::unique_ptr<TClass> BuildScaleClass(const ScaleForms& size) {
  TClassBuilder<TScaleForm> builder("TForm1", &TForm::StaticClass());
  builder.Creatable();
  if (Is<10, 10>(size))
    builder.Members(CompiledMembers<10, 10>::kTable);
  else if (Is<100, 10>(size))
    builder.Members(CompiledMembers<100, 10>::kTable);
  else if (Is<2, 100>(size))
    builder.Members(CompiledMembers<2, 100>::kTable);
  else if (Is<100, 100>(size))
    builder.Members(CompiledMembers<100, 100>::kTable);
  else
    AddMembers(builder, size);
  builder.Handler("TreeView1Change", &TScaleForm::TreeView1Change);
  return std::make_unique<TClass>(builder.Build());
}

// Read in one go into a string of the file's size, as the peers read theirs, and given to the
// reader, which keeps it: a stream copy through a string stream would add a few instructions
// per byte to the program's figure that are not the library's (4.1 M at (100,100)), and a
// copy into the reader 1.7 M.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw Exception("cannot read " + path);
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw Exception("cannot read " + path);
  return text;
}
}  // namespace

// Every page brought forward once through the tree, as a user choosing each entry in turn
// would, and drawn.
__attribute__((noinline)) void ScaleShowAll(TForm& form) {
  auto* tree = static_cast<TTreeView*>(form.FindComponent("TreeView1"));
  for (int i = 0; i < tree->Items()->Count(); ++i) {
    tree->SetSelected(tree->Items()->Item(i));
    QCoreApplication::processEvents();  // which draws it
  }
}

// The window closed and gone, as the program's end does it.
__attribute__((noinline)) void ScaleClose(TForm& form) { Application->DestroyComponent(&form); }

int WinMain(TInstance* /*instance*/, TInstance* /*previousInstance*/, char* /*commandLine*/,
            int /*showCommand*/) {
  try {
    Application->Initialize();
    if (settings.path.empty()) {
      Application->CreateForm(TForm1::StaticClass(), &Form1);
    } else {
      scaleClass = BuildScaleClass(settings.size);
      TScaleForm* form = nullptr;
      Application->CreateForm(TScaleForm::StaticClass(), &form);
      kit::form::ReadComponent(*form, ReadFile(settings.path), settings.path);
    }
    Application->Run();
  } catch (Exception& exception) {
    std::fprintf(stderr, "bench_scale_sheets: %s\n", exception.Message().c_str());
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "real") {
    settings.mode = argv[2];
  } else if (argc == 5) {
    settings.path = argv[1];
    settings.size.pages = std::atoi(argv[2]);
    settings.size.controls = std::atoi(argv[3]);
    settings.mode = argv[4];
  }
  if (argc != 3 && argc != 5) settings.mode = "";
  if (!ScaleDriver::KnownMode(settings.mode)) {
    std::fputs("usage: bench_scale_sheets real MODE | FILE PAGES CONTROLS MODE (MODE: startup, all)\n",
               stderr);
    return 2;
  }
  int qtArgc = 1;  // the toolkit sees no arguments
  return kit::RunProgram(qtArgc, argv, [] {
    ScaleDriver::Install(settings.mode, [] {
      if (TForm* form = Application->MainForm()) {
        ScaleShowAll(*form);
        ScaleClose(*form);
      }
    });
  });
}
