// libFuzzer entry: arbitrary bytes through the whole form reader and applier, with the real
// registered control classes on Qt's offscreen platform.

#include "FuzzTarget.h"
#include "RegisterControls.h"
#include "TApplication.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication qtApplication(*argc, *argv);  // lives as long as the fuzzing process
  kit::RegisterControlClasses();
  static TApplication application(nullptr);
  Application = &application;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ReadFuzzInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
