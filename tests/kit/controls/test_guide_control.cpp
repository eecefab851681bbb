// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The control class docs/architecture.md walks through, compiled from the guide's own code
// blocks (cmake/GuideCode.cmake): placed by a description, drawn, clicked with the mouse.

#include "ModalBoxes.h"
#include "TApplication.h"
#include "TForm.h"
#include "TGuideCheckBox.h"
#include "form/ComponentWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "object/ClassRegistry.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>

namespace {
class TGuideForm : public TForm {
public:
  explicit TGuideForm(TComponent* owner) : TForm(owner, CreateNew{}) {}
  static const TClass& StaticClass() {
    static const TClass cls = TClassBuilder<TGuideForm>("TGuideForm", &TForm::StaticClass())
                                  .Creatable()
                                  .Member("CheckBox1", &TGuideForm::CheckBox1)
                                  .Handler("CheckBox1Click", &TGuideForm::CheckBox1Click)
                                  .Handler("CheckBox1Fails", &TGuideForm::CheckBox1Fails)
                                  .Handler("CheckBox1Deletes", &TGuideForm::CheckBox1Deletes)
                                  .Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  void CheckBox1Click(TObject* sender) {
    ++clicks;
    lastSender = sender;
    checkedWhenClicked = CheckBox1->Checked();
  }
  void CheckBox1Fails(TObject* /*sender*/) { throw Exception("the handler failed"); }
  void CheckBox1Deletes(TObject* sender) {
    ++clicks;
    delete static_cast<TGuideCheckBox*>(sender);
  }

  TGuideCheckBox* CheckBox1 = nullptr;
  int clicks = 0;
  TObject* lastSender = nullptr;
  bool checkedWhenClicked = false;
};

// The handler name goes in bare, without quotes, and the tests pass names that stand in
// TGuideForm's table.
std::string Description(const std::string& handler) {
  return R"(Form: TGuideForm {
  CheckBox1: TGuideCheckBox {
    Left = 16
    Top = 24
    Width = 121
    Height = 17
    Caption = "Tick me"
    OnClick = )" +
         handler + R"(
  }
}
)";
}

class GuideControl : public ::testing::Test {
protected:
  static void SetUpTestSuite() { kit::RegisterClass(TGuideCheckBox::StaticClass()); }

  // The form shown, and a left click on the box's indicator, as a person clicks.
  static void ShowAndClick(TGuideForm& form) {
    form.Show();
    // A click needs a window that is really on screen. The ASSERT_ macros return from the function
    // they stand in, which is why this one returns void.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    auto* box = qobject_cast<QCheckBox*>(form.CheckBox1->Widget());
    ASSERT_NE(box, nullptr);
    // The point is in the widget's own coordinates: 6 pixels in from the left, where the indicator
    // sits, and halfway down. With Height = 17 that is 17 / 2 = 8, so (6, 8).
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  }
};

TEST_F(GuideControl, DescriptionPlacesItAndAMouseClickRaisesOnClick) {
  TGuideForm form(nullptr);
  kit::form::ReadComponent(form, Description("CheckBox1Click"), "GUIDE");
  ASSERT_NE(form.CheckBox1, nullptr);
  EXPECT_EQ(form.CheckBox1->Caption(), "Tick me");
  EXPECT_FALSE(form.CheckBox1->Checked());

  ShowAndClick(form);
  const auto* box = qobject_cast<QCheckBox*>(form.CheckBox1->Widget());
  EXPECT_EQ(box->text().toStdString(), "Tick me");
  EXPECT_EQ(box->geometry(), QRect(16, 24, 121, 17));
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(form.lastSender, form.CheckBox1);
  EXPECT_TRUE(form.checkedWhenClicked);
  EXPECT_TRUE(box->isChecked());

  // Its table reads back: the form written out names the new value and the handler.
  const std::string written = kit::form::WriteComponent(form);
  // The description never mentions Checked, so finding it here shows that the value set by the
  // click was written out.
  EXPECT_NE(written.find("Checked = true"), std::string::npos) << written;
  EXPECT_NE(written.find("OnClick = CheckBox1Click"), std::string::npos) << written;
}

TEST_F(GuideControl, HandlerThatThrowsIsShownAndTheBoxGoesOn) {
  TGuideForm form(nullptr);
  kit::form::ReadComponent(form, Description("CheckBox1Fails"), "GUIDE");
  // Made before the click, so that it is in place when the handler throws; the test reads what it
  // has seen afterwards.
  ModalBoxes boxes;
  ShowAndClick(form);
  ASSERT_EQ(boxes.seen.size(), 1);
  EXPECT_EQ(boxes.seen[0].toStdString(), Application->Title() + "|the handler failed");
  // The handler's exception does not undo the tick, and the next lines show that a value set by
  // code still reaches the widget.
  EXPECT_TRUE(form.CheckBox1->Checked());
  form.CheckBox1->SetChecked(false);
  EXPECT_FALSE(qobject_cast<QCheckBox*>(form.CheckBox1->Widget())->isChecked());
}

// A handler may destroy the box it was called for: the form forgets it, and its widget goes
// once Qt is done with the click (AddressSanitizer would catch anything freed touched).
TEST_F(GuideControl, HandlerThatDeletesTheBoxLeavesNothingFreedTouched) {
  TGuideForm form(nullptr);
  kit::form::ReadComponent(form, Description("CheckBox1Deletes"), "GUIDE");
  ShowAndClick(form);
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(form.CheckBox1, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(form.Widget()->findChild<QCheckBox*>(), nullptr);
}

// Set before the widget is made or after, a value reaches the box; Enabled comes from TControl.
TEST_F(GuideControl, ValuesReachTheBoxWithAndWithoutItsWidget) {
  TGuideCheckBox held(nullptr);
  held.SetCaption("Early");
  held.SetChecked(true);
  held.SetEnabled(false);
  // The checks after the later setters use this same reference, so they pass only if the setters
  // change the existing widget.
  auto& box = static_cast<QCheckBox&>(*held.MakeWidget());
  EXPECT_EQ(box.text().toStdString(), "Early");
  EXPECT_TRUE(box.isChecked());
  EXPECT_FALSE(box.isEnabled());
  held.SetCaption("Late");
  held.SetChecked(false);
  held.SetEnabled(true);
  EXPECT_EQ(box.text().toStdString(), "Late");
  EXPECT_FALSE(box.isChecked());
  EXPECT_TRUE(box.isEnabled());
}

// What a screen reader is told of the box, asked in process.
TEST_F(GuideControl, AccessibleRoleAndNameAreACheckBoxAndItsCaption) {
  TGuideForm form(nullptr);
  kit::form::ReadComponent(form, Description("CheckBox1Click"), "GUIDE");
  form.Show();
  // Qt keeps ownership of the interface, so the test does not delete it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.CheckBox1->Widget());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Tick me");
}

TEST_F(GuideControl, HoldsNoChildren) {
  TGuideForm form(nullptr);
  std::string text = Description("CheckBox1Click");
  // A replace of length 0 is an insertion. The last match of the pattern is the brace closing
  // CheckBox1 followed by the one closing the form, so the new line lands inside CheckBox1's
  // block.
  text.replace(text.rfind("  }\n}"), 0, "    Inner: TGuideCheckBox {}\n");
  try {
    kit::form::ReadComponent(form, text, "GUIDE");
    // Reached only if the description was read without an exception.
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("TGuideCheckBox 'CheckBox1' cannot hold child objects"), std::string::npos)
        << e.Message();
  }
}
}  // namespace
