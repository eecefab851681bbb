// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Bench only: building and destroying the window in process, on Qt's offscreen platform.
//
//   bench_form_build_qt sheets|code|uiloader [count]
//   bench_form_build_qt rounds [rounds] [builds]
//
//   sheets    the library's TForm1 from its embedded description:
//             Application->CreateForm(TForm1::StaticClass(), &Form1), then
//             Application->DestroyComponent(Form1);
//   code      peer 1: the window built by hand-written code
//   uiloader  peer 2: QUiLoader::load of the embedded Qt Designer form
//
// One builder prints one line: `form_build <what> cold_us=C build_us=B count=N`, where C is
// the first build and destroy including the one-time set-up (the QUiLoader object; the
// library's class registration is part of its start-up scope, which every builder runs
// in), and B the mean of the next N builds and destroys, both
// in microseconds of the process's CPU time (CpuTime.h).
//
// `rounds` sets all three up and takes turns: each round times `builds` builds of each, in an
// order rotated every round, and prints `form_round round=R sheets_us=.. code_us=..
// uiloader_us=..` (microseconds per build in that turn). A round lasts a few milliseconds, so
// the ratios within a round hold on a machine whose speed drifts over seconds, which a
// comparison between processes run one after another does not.
//
// Pending events are processed inside each timed build, so work a build only posts is
// counted too.

#include "CodeWindow.h"
#include "ProgramScope.h"
#include "TApplication.h"
#include "UiLoaderWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QUiLoader>
#include <QWidget>

#include "CpuTime.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {
double MicrosecondsSince(double start) { return (ProcessCpuSeconds() - start) * 1e6; }

// Times `setUp` + one `build`, then `count` more builds.
void Measure(const char* what, const std::function<void()>& setUp, const std::function<void()>& build,
             int count) {
  const double coldStart = ProcessCpuSeconds();
  setUp();
  build();
  QCoreApplication::processEvents();
  const double cold = MicrosecondsSince(coldStart);

  const double warmStart = ProcessCpuSeconds();
  for (int i = 0; i < count; ++i) {
    build();
    QCoreApplication::processEvents();
  }
  const double warm = MicrosecondsSince(warmStart) / count;
  std::printf("form_build %s cold_us=%.1f build_us=%.2f count=%d\n", what, cold, warm, count);
}

void NoSetUp() {}

void BuildSheets() {
  Application->CreateForm(TForm1::StaticClass(), &Form1);
  Application->DestroyComponent(Form1);
  Form1 = nullptr;
}

void BuildCode() { delete BuildCodeWindow(); }

void BuildUiLoader(QUiLoader& loader) {
  QWidget* window = LoadUiWindow(loader);
  if (window == nullptr) std::abort();
  delete window;
}

// Microseconds of CPU time per build over `builds` builds.
double TimeTurn(const std::function<void()>& build, int builds) {
  const double start = ProcessCpuSeconds();
  for (int i = 0; i < builds; ++i) {
    build();
    QCoreApplication::processEvents();
  }
  return MicrosecondsSince(start) / builds;
}

void Rounds(int rounds, int builds) {
  QUiLoader loader;
  const std::function<void()> builders[] = {BuildSheets, BuildCode, [&] { BuildUiLoader(loader); }};
  for (const auto& build : builders) TimeTurn(build, builds);  // the one-time set-ups, untimed
  for (int round = 0; round < rounds; ++round) {
    double us[3] = {};
    for (int turn = 0; turn < 3; ++turn) {
      const int which = (round + turn) % 3;
      us[which] = TimeTurn(builders[which], builds);
    }
    std::printf("form_round round=%d sheets_us=%.2f code_us=%.2f uiloader_us=%.2f\n", round, us[0], us[1],
                us[2]);
  }
}
}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : what == "rounds" ? 200 : 1000;
  const int builds = argc > 3 ? std::atoi(argv[3]) : 5;
  if ((what != "sheets" && what != "code" && what != "uiloader" && what != "rounds") || count <= 0 ||
      builds <= 0) {
    std::fputs(
        "usage: bench_form_build_qt sheets|code|uiloader [count]\n"
        "       bench_form_build_qt rounds [rounds] [builds]\n",
        stderr);
    return 2;
  }
  const kit::ProgramScope scope(argc, argv, {.platform = "offscreen", .onToolkitStarted = {}});

  if (what == "rounds") {
    Rounds(count, builds);
    return 0;
  }

  if (what == "sheets") {
    Measure("sheets", NoSetUp, BuildSheets, count);
  } else if (what == "code") {
    Measure("code", NoSetUp, BuildCode, count);
  } else {
    std::unique_ptr<QUiLoader> loader;
    Measure(
        "uiloader", [&] { loader = std::make_unique<QUiLoader>(); }, [&] { BuildUiLoader(*loader); }, count);
  }
  return 0;
}
