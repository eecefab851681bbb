// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Start-up forms: a form whose kit_add_form line says SHOWN (StartupSecond) is created by Run
// after the main form, owned by the application, stored in its global and shown beside the
// main form, which is shown after it and is the active window, once per application; closing
// it hides it; failing to build it fails Run before any window shows.

#include "StartupMain.h"
#include "StartupSecond.h"
#include "TApplication.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

int VisibleWindows() {
  int count = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) ++count;
  return count;
}

// Each case runs its own application, the program's `Application` while the case lasts, as a
// program has one: an application creates its start-up forms once.
class StartupForms : public ::testing::Test {
protected:
  void SetUp() override {
    TStartupSecondForm::failing = false;
    Application = &application_;
    Application->CreateForm(TStartupMainForm::StaticClass(), &StartupMain);
  }
  void TearDown() override {
    TStartupSecondForm::failing = false;
    application_.DestroyComponents();
    Application = scopeApplication_;
    StartupSecond = nullptr;
    StartupMain = nullptr;
  }

private:
  TApplication* const scopeApplication_ = Application;
  TApplication application_{nullptr};
};

TEST_F(StartupForms, RunOpensAShownFormBesideTheMainFormAndClosingItHidesIt) {
  ASSERT_EQ(StartupSecond, nullptr);
  bool checked = false;
  QTimer::singleShot(0, [&checked] {
    checked = true;
    ASSERT_NE(StartupSecond, nullptr);
    EXPECT_EQ(StartupSecond->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), StartupMain);
    EXPECT_EQ(StartupSecond->Memo1, StartupSecond->FindComponent("Memo1"));
    EXPECT_TRUE(StartupMain->Widget()->isVisible());
    EXPECT_TRUE(StartupSecond->Widget()->isVisible());
    StartupSecond->Close();
    EXPECT_FALSE(StartupSecond->Widget()->isVisible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(StartupMain->Widget()->isVisible());
    StartupMain->Close();  // ends Run
  });
  Application->Run();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_NE(StartupSecond, nullptr);  // still the application's, until it goes
}

// The main form is shown last and activated, so it is the window in front (and the one a screen
// reader tells first), not the start-up form beside it.
TEST_F(StartupForms, RunLeavesTheMainFormActiveInFrontOfTheStartupForm) {
  QWidget* active = nullptr;
  QTimer::singleShot(50, [&active] {
    active = QApplication::activeWindow();
    StartupMain->Close();
  });
  Application->Run();
  ASSERT_NE(StartupSecond, nullptr);
  EXPECT_EQ(active, StartupMain->Widget())
      << "active: " << (active != nullptr ? active->windowTitle().toStdString() : "none");
}

// Run again once the main form has closed: the main form shows again, the start-up form is the
// one the first Run made, and no second one is created.
TEST_F(StartupForms, ASecondRunCreatesNoStartupFormAgain) {
  QTimer::singleShot(0, [] { StartupMain->Close(); });
  Application->Run();
  TStartupSecondForm* const first = StartupSecond;
  ASSERT_NE(first, nullptr);
  const int components = Application->ComponentCount();
  Application->Run();  // terminated already: shows the main form and returns
  EXPECT_EQ(StartupSecond, first);
  EXPECT_EQ(Application->ComponentCount(), components);
  EXPECT_TRUE(StartupMain->Widget()->isVisible());
}

TEST_F(StartupForms, AShownFormThatFailsToBuildFailsRunBeforeAnyWindowShows) {
  TStartupSecondForm::failing = true;
  const int before = Application->ComponentCount();
  try {
    Application->Run();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "StartupSecond: cannot open");
  }
  EXPECT_EQ(StartupSecond, nullptr);
  EXPECT_EQ(Application->ComponentCount(), before);
  EXPECT_EQ(Application->MainForm(), StartupMain);
  EXPECT_EQ(VisibleWindows(), 0);

  // A later Run creates no start-up form, not even the one that failed.
  TStartupSecondForm::failing = false;
  Application->Terminate();
  Application->Run();
  EXPECT_EQ(StartupSecond, nullptr);
  EXPECT_EQ(Application->ComponentCount(), before);
}

}  // namespace
