// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: the form reader on generated descriptions of growing size, toolkit-free.
//
//   bench_reader [sizes]      sizes: comma-separated object counts, default 1000,10000,100000
//   bench_reader growth [R]   the check's time per object at 10^5 objects over that at 10^3,
//                             timed in turns over R rounds (default 21): `growth ...
//                             check_ratio=X` (Growth)
//   bench_reader parse FILE   lexes and parses FILE once in ParseOnce (for callgrind's
//                             --toggle-collect; the tree is destroyed outside it), prints
//                             its size: `bytes=N`
//
// For each size N it generates a description of N objects below the root (groups of ten: a
// group object holding nine items, every object with a handful of properties of most kinds),
// and times:
//   parse     lexer + parser                              (Parser::ParseDescription)
//   validate  validation of the parsed tree alone         (Validator::Validate)
//   check     lexer + parser + validation, the figure     (ParseAndValidate)
//   build     the whole read, components created          (ReadComponent), N <= build limit
// each in microseconds of CPU time (CpuTime.h) per object: the best of repeated runs after a
// first run, which meets a fresh heap and is shown for `check` too (check_first); and `check`
// also as MB/s. The best run, not a median: on a shared machine other work only ever adds
// time, and this machine's speed drifts over seconds, longer than a run at 10^5 objects.
//
// Validation binds every object to a published member of the root's class. The members of a
// form class are a fixed table, so the bench root's class is built at run time with one
// member per generated name; all of them store into the same field, which is all a member
// needs to be for the reader.

#include "form/FormReader.h"
#include "form/Parser.h"
#include "form/Validator.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TComponent.h"

#include "CpuTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
const kit::TEnumType& AlignType() {
  static const kit::TEnumType type{"TBenchAlign",
                                   {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
  return type;
}
const kit::TEnumType& StyleType() {
  static const kit::TEnumType type{"TBenchStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
  return type;
}

class TBenchFont : public TObject {
public:
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TBenchFont>("TBenchFont", &TObject::StaticClass())
            .String("Name", &TBenchFont::name, [](TBenchFont& f, const std::string& v) { f.name = v; })
            .Integer(
                "Height", &TBenchFont::height, [](TBenchFont& f, int v) { f.height = v; }, -1000, 1000)
            .Set("Style", StyleType(), &TBenchFont::style,
                 [](TBenchFont& f, std::uint32_t v) { f.style = v; })
            .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  std::string name;
  int height = 0;
  std::uint32_t style = 0;
};

using TBenchEvent = std::function<void(TObject* Sender)>;

// A toolkit-free control: bounds, caption, lines, font, a link to another item, an event.
class TBenchItem : public TComponent {
public:
  explicit TBenchItem(TComponent* owner) : TComponent(owner) {}
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TBenchItem>("TBenchItem", &TComponent::StaticClass())
            .Creatable()
            .Children(TComponent::StaticClass())
            .Integer(
                "Left", &TBenchItem::left, [](TBenchItem& c, int v) { c.left = v; }, -32768, 32767)
            .Integer(
                "Top", &TBenchItem::top, [](TBenchItem& c, int v) { c.top = v; }, -32768, 32767)
            .Integer(
                "Width", &TBenchItem::width, [](TBenchItem& c, int v) { c.width = v; }, 0, 32767)
            .Integer(
                "Height", &TBenchItem::height, [](TBenchItem& c, int v) { c.height = v; }, 0, 32767)
            .String("Caption", &TBenchItem::caption,
                    [](TBenchItem& c, const std::string& v) { c.caption = v; })
            .Boolean("Visible", &TBenchItem::visible, [](TBenchItem& c, bool v) { c.visible = v; })
            .Enum("Align", AlignType(), &TBenchItem::align, [](TBenchItem& c, int v) { c.align = v; })
            .Object<TBenchFont>("Font", [](TBenchItem& c) -> TBenchFont& { return c.font; })
            .Strings("Lines", &TBenchItem::lines,
                     [](TBenchItem& c, const std::vector<std::string>& v) { c.lines = v; })
            .Reference<TBenchItem>("Focus", &TBenchItem::focus,
                                   [](TBenchItem& c, TBenchItem* v) { c.focus = v; })
            .Event("OnClick", "TBenchEvent", &TBenchItem::OnClick)
            .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  void SetParentComponent(TComponent* parent) override { parentComponent = parent; }

  int left = 0, top = 0, width = 0, height = 0, align = 0;
  bool visible = true;
  std::string caption;
  std::vector<std::string> lines;
  TBenchFont font;
  TBenchItem* focus = nullptr;
  TBenchEvent OnClick;
  TComponent* parentComponent = nullptr;
};

// The root, like a form; its class comes from RootClass.
class TBenchRoot : public TComponent {
public:
  explicit TBenchRoot(const TClass& cls) : TComponent(nullptr), cls_(cls) {}
  const TClass& ClassType() const override { return cls_; }
  void ItemClick(TObject* /*sender*/) {}
  TBenchItem* member = nullptr;  // every published member of the generated class stores here

private:
  const TClass& cls_;
};

std::unique_ptr<TClass> RootClass(const std::vector<std::string>& names) {
  TClassBuilder<TBenchRoot> builder("TBenchRoot", &TComponent::StaticClass());
  builder.Children(TBenchItem::StaticClass()).Handler("ItemClick", &TBenchRoot::ItemClick);
  for (const std::string& name : names) builder.Member(name, &TBenchRoot::member);
  return std::make_unique<TClass>(builder.Build());
}

struct Generated {
  std::string text;
  std::vector<std::string> names;  // in description order
};

// N objects (N a multiple of ten): N/10 groups of one group object and nine items.
Generated Generate(int count) {
  Generated g;
  std::ostringstream out;
  out << "# generated: " << count << " objects\n";
  out << "Root: TBenchRoot {\n";
  int n = 0;
  for (int group = 0; n < count; ++group) {
    const std::string groupName = "Group" + std::to_string(group);
    g.names.push_back(groupName);
    ++n;
    out << "\n  # group " << group << "\n";
    out << "  " << groupName << ": TBenchItem {\n"
        << "    Left = " << (group % 4) * 200 << "\n    Top = " << (group / 4 % 5) * 120 << "\n"
        << "    Width = 200\n    Height = 120\n"
        << "    Caption = \"Group " << group << "\"\n"
        << "    Focus = Item" << n << "\n";
    for (int k = 0; k < 9 && n < count; ++k, ++n) {
      const std::string name = "Item" + std::to_string(n);
      g.names.push_back(name);
      out << "    " << name << ": TBenchItem {\n"
          << "      Left = 8\n      Top = " << 8 + 12 * k << "\n      Width = 180\n      Height = 21\n"
          << "      Caption = \"Item " << n << "\"\n";
      switch (k % 3) {
      case 0: out << "      Align = alTop\n      OnClick = ItemClick\n"; break;
      case 1:
        out << "      Visible = false\n"
            << "      Font = { Name = \"DejaVu Sans\", Height = -11, Style = [fsBold] }\n";
        break;
      default: out << "      Lines = [\"first line\", \"second line\"]\n"; break;
      }
      out << "    }\n";
    }
    out << "  }\n";
  }
  out << "}\n";
  g.text = out.str();
  return g;
}

struct Timing {
  double first = 0;  // the first run, on a fresh heap
  double best = 0;   // the steady state: the shortest of the runs after the first
};

double SecondsOf(const std::function<void()>& run) {
  const double t0 = ProcessCpuSeconds();
  run();
  return ProcessCpuSeconds() - t0;
}

// Runs `run` once, then again at least five times and until `budget` seconds have gone (at
// most `maxRuns`). A first run longer than two seconds is taken as it is.
Timing Time(const std::function<void()>& run, double budget, int maxRuns) {
  Timing t;
  t.first = t.best = SecondsOf(run);
  if (t.first > 2.0) return t;
  std::vector<double> times;
  const double start = ProcessCpuSeconds();
  do {
    times.push_back(SecondsOf(run));
  } while (static_cast<int>(times.size()) < maxRuns &&
           (times.size() < 5 || ProcessCpuSeconds() - start < budget));
  t.best = *std::min_element(times.begin(), times.end());
  return t;
}

// Kept out of line so that callgrind can count it alone: the tree is built here and destroyed
// by the caller. The tree keeps the text it is read from: moved in, not copied.
[[gnu::noinline]] kit::form::Description ParseOnce(std::string&& text) {
  return kit::form::Parser("BENCH", std::move(text)).ParseDescription();
}

int ParseFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "bench_reader: cannot read %s\n", path);
    return 1;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  const std::size_t bytes = text.size();
  const kit::form::Description tree = ParseOnce(std::move(text));
  std::printf("bytes=%zu\n", bytes);
  return 0;
}

// Check time per object at `large` objects over that at `small`, the reader's growth. Each
// round times one check of the large description and, back to back with it, `large / small`
// checks of the small one: the same number of objects, at one speed of the machine, which
// drifts over seconds (the best of each size on its own, taken seconds apart, can differ by
// the drift alone). The two go in turns, each first every other round; the median round.
int Growth(int small, int large, int rounds) {
  const Generated smallText = Generate(small);
  const Generated largeText = Generate(large);
  const std::unique_ptr<TClass> smallClass = RootClass(smallText.names);
  const std::unique_ptr<TClass> largeClass = RootClass(largeText.names);
  const int batch = large / small;
  const auto checkSmall = [&] {
    for (int i = 0; i < batch; ++i) (void)kit::form::ParseAndValidate(smallText.text, "BENCH", *smallClass);
  };
  const auto checkLarge = [&] { (void)kit::form::ParseAndValidate(largeText.text, "BENCH", *largeClass); };
  checkSmall();  // the first runs meet a fresh heap
  checkLarge();
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    double smallSeconds = 0;
    double largeSeconds = 0;
    if (round % 2 == 0) {
      smallSeconds = SecondsOf(checkSmall);
      largeSeconds = SecondsOf(checkLarge);
    } else {
      largeSeconds = SecondsOf(checkLarge);
      smallSeconds = SecondsOf(checkSmall);
    }
    ratios.push_back(largeSeconds / smallSeconds);
  }
  std::sort(ratios.begin(), ratios.end());
  const double median = ratios.size() % 2 == 1
                            ? ratios[ratios.size() / 2]
                            : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
  std::printf("growth small=%d large=%d rounds=%d check_ratio=%.3f lowest=%.3f highest=%.3f\n", small, large,
              rounds, median, ratios.front(), ratios.back());
  return 0;
}

std::vector<int> ParseSizes(const char* arg) {
  std::vector<int> sizes;
  std::stringstream in(arg);
  std::string item;
  while (std::getline(in, item, ',')) sizes.push_back(std::atoi(item.c_str()));
  return sizes;
}
}  // namespace

namespace {
int Run(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "parse") return ParseFile(argv[2]);
  kit::RegisterClass(TBenchItem::StaticClass());
  kit::RegisterClass(TBenchFont::StaticClass());
  if (argc >= 2 && std::string(argv[1]) == "growth") {
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    if (rounds < 1) {
      std::fprintf(stderr, "bench_reader: growth takes a positive number of rounds\n");
      return 2;
    }
    return Growth(1000, 100000, rounds);
  }
  const std::vector<int> sizes = ParseSizes(argc > 1 ? argv[1] : "1000,10000,100000");
  const int buildLimit = 10000;  // the whole read is timed up to this many objects

  for (const int count : sizes) {
    if (count <= 0 || count % 10 != 0) {
      std::fprintf(stderr, "bench_reader: sizes must be positive multiples of ten\n");
      return 2;
    }
    const Generated g = Generate(count);
    const std::unique_ptr<TClass> rootClass = RootClass(g.names);
    const double objects = count;
    const double budget = 2.0;

    // Each stage on its own, every tree gone before the next stage starts.
    const Timing check =
        Time([&] { (void)kit::form::ParseAndValidate(g.text, "BENCH", *rootClass); }, budget, 200);
    const Timing parse =
        Time([&] { (void)kit::form::Parser("BENCH", g.text).ParseDescription(); }, budget, 200);
    Timing validate;
    {
      kit::form::ObjectNode tree = kit::form::Parser("BENCH", g.text).ParseDescription().root;
      validate = Time([&] { kit::form::Validator("BENCH", *rootClass).Validate(tree); }, budget, 200);
    }
    Timing build;
    if (count <= buildLimit) {
      build = Time(
          [&] {
            TBenchRoot root(*rootClass);
            kit::form::ReadComponent(root, g.text, "BENCH");
            if (root.ComponentCount() != count) std::abort();
          },
          budget, 200);
    }
    const double us = 1e6 / objects;
    std::printf(
        "reader objects=%d bytes=%zu parse_us_obj=%.3f validate_us_obj=%.3f check_us_obj=%.3f "
        "check_first_us_obj=%.3f check_mb_s=%.1f build_us_obj=%s\n",
        count, g.text.size(), parse.best * us, validate.best * us, check.best * us, check.first * us,
        static_cast<double>(g.text.size()) / check.best / 1e6,
        count <= buildLimit ? std::to_string(build.best * us).c_str() : "-");
    std::fflush(stdout);
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_reader: %s\n", e.what());
    return 1;
  }
}
