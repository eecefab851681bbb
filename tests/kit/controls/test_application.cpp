// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The application object: creating forms, its main form, and exceptions from handlers.

#include "ModalBoxes.h"
#include "TApplication.h"
#include "TestForm.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {
// A form class whose construction raises something that is not an Exception.
class TBrokenForm : public TForm {
public:
  explicit TBrokenForm(TComponent* owner) : TForm(owner, CreateNew{}) { throw 42; }
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TBrokenForm>("TBrokenForm", &TForm::StaticClass()).Creatable().Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
};

TEST(Application, CreateFormThatFailsLeavesTheReferenceNullAndNothingOwned) {
  const int before = Application->ComponentCount();
  TBrokenForm* broken = nullptr;
  EXPECT_THROW(Application->CreateForm(TBrokenForm::StaticClass(), &broken), int);
  EXPECT_EQ(broken, nullptr);
  EXPECT_EQ(Application->ComponentCount(), before);

  // A form class with no embedded description: the reader's error goes on out.
  TForm* plain = nullptr;
  try {
    Application->CreateForm(TForm::StaticClass(), &plain);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "form description TFORM of TForm not found in the executable");
  }
  EXPECT_EQ(plain, nullptr);
  EXPECT_EQ(Application->ComponentCount(), before);
}

TEST(Application, CreateFormStoresTheAddressAndOwnsTheForm) {
  TTestForm* form = nullptr;
  Application->CreateForm(TTestForm::StaticClass(), &form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Owner(), Application);
  EXPECT_EQ(Application->Components(Application->ComponentCount() - 1), form);
  Application->DestroyComponent(form);
}

// However its forms go, the application forgets a main form that is gone (the start-up scope
// ends with DestroyComponents).
TEST(Application, MainFormIsForgottenWhenItGoes) {
  for (const auto& destroy : std::vector<std::function<void(TTestForm*)>>{
           [](TTestForm* form) { Application->DestroyComponent(form); }, [](TTestForm* form) { delete form; },
           [](TTestForm*) { Application->DestroyComponents(); }}) {
    ASSERT_EQ(Application->MainForm(), nullptr);
    TTestForm* form = nullptr;
    Application->CreateForm(TTestForm::StaticClass(), &form);
    ASSERT_EQ(Application->MainForm(), form);
    destroy(form);
    EXPECT_EQ(Application->MainForm(), nullptr);
  }
}

TEST(Application, TitleIsTheExecutablesName) { EXPECT_EQ(Application->Title(), "test_controls"); }

// A handler that throws: the exception stops where the library called the handler, the
// application shows it in an error box, and the control goes on working.
TEST(Application, ExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription("OnChange = TreeThrows"), "TTESTFORM");
  form.Show();
  ModalBoxes boxes;
  auto& view = static_cast<QTreeView&>(*form.Tree->Widget());
  const auto click = [&view](int row) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.model()->index(row, 0)).center());
  };
  click(1);
  ASSERT_EQ(boxes.seen.size(), 1);
  EXPECT_EQ(boxes.seen[0].toStdString(), "test_controls|handler failed");
  EXPECT_EQ(form.Tree->Selected(), form.Tree->Items()->Item(1));
  click(0);
  EXPECT_EQ(boxes.seen.size(), 2);
  EXPECT_TRUE(form.Widget()->isVisible());
  // Code that changes the selection itself gets the handler's exception, as from any call.
  EXPECT_THROW(form.Tree->SetSelected(form.Tree->Items()->Item(1)), Exception);
  EXPECT_EQ(boxes.seen.size(), 2);
}

TEST(Application, HandleExceptionShowsForeignExceptionsToo) {
  ModalBoxes boxes;
  try {
    throw std::runtime_error("plain failure");
  } catch (...) {
    Application->HandleException();
  }
  try {
    throw 7;
  } catch (...) {
    Application->HandleException();
  }
  ASSERT_EQ(boxes.seen.size(), 2);
  EXPECT_EQ(boxes.seen[0].toStdString(), "test_controls|plain failure");
  EXPECT_EQ(boxes.seen[1].toStdString(), "test_controls|");
}
}  // namespace
