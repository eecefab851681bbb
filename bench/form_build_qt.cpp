// Bench only: building and destroying the window in process, on Qt's offscreen platform.
//
//   bench_form_build_qt sheets|code|uiloader [count]
//
//   sheets    the library's TForm1 from its embedded description:
//             Application->CreateForm(TForm1::StaticClass(), &Form1); delete Form1;
//   code      peer 1: the window built by hand-written code
//   uiloader  peer 2: QUiLoader::load of the embedded Qt Designer form
//
// Prints one line: `form_build <what> cold_us=C build_us=B count=N`, where C is the first
// build and destroy including the one-time set-up (the library's class registration; the
// QUiLoader object), and B the mean of the next N builds and destroys, both in microseconds of
// the process's CPU time (CpuTime.h). Pending events are
// processed inside each timed build, so work a build only posts is counted too.

#include "CodeWindow.h"
#include "RegisterControls.h"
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
}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : 1000;
  if ((what != "sheets" && what != "code" && what != "uiloader") || count <= 0) {
    std::fputs("usage: bench_form_build_qt sheets|code|uiloader [count]\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  if (what == "sheets") {
    // As the library's start-up and the tests have it; the class registration is timed as the
    // reader's one-time set-up.
    TApplication application(nullptr);
    Application = &application;
    Measure(
        "sheets", [] { RegisterControlClasses(); },
        [] {
          Application->CreateForm(TForm1::StaticClass(), &Form1);
          delete Form1;
          Form1 = nullptr;
        },
        count);
    application.DestroyComponents();
    Application = nullptr;
  } else if (what == "code") {
    Measure(
        "code", [] {}, [] { delete BuildCodeWindow(); }, count);
  } else {
    std::unique_ptr<QUiLoader> loader;
    Measure(
        "uiloader", [&] { loader = std::make_unique<QUiLoader>(); },
        [&] {
          QWidget* window = LoadUiWindow(*loader);
          if (window == nullptr) std::abort();
          delete window;
        },
        count);
  }
  return 0;
}
