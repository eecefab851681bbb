// Test entry for tests that need the toolkit: Qt on its offscreen platform, the library's
// classes registered, and the application object in place, as the library's start-up has them.

#include "RegisterControls.h"
#include "TApplication.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  kit::RegisterControlClasses();
  int result = 0;
  {
    TApplication application(nullptr);
    Application = &application;
    result = RUN_ALL_TESTS();
    application.DestroyComponents();
    Application = nullptr;
  }
  return result;
}
