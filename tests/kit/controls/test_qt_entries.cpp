// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Every kind of place where Qt calls the library's code stops what that code throws: the
// application shows it in an error box, Qt gets a safe answer where it asks for one, and the
// loop goes on. Each case throws once from inside one kind of entry and then uses the form.

#include "CaseName.h"
#include "ModalBoxes.h"
#include "QtBridge.h"
#include "TestForm.h"
#include "fixes/FractionalScaleFrames.h"
#include "fixes/LogicalPixelExtents.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

QTreeView& TreeWidget(const TTestForm& form) { return static_cast<QTreeView&>(*form.Tree->Widget()); }

void ClickEntry(const TTestForm& form, int row) {
  QTreeView& view = TreeWidget(form);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    view.visualRect(view.model()->index(row, 0)).center());
}

// An accessible object of the platform's whose every question fails: what the wrapper asks.
class FailingAccessible : public QAccessibleInterface {
public:
  [[nodiscard]] bool isValid() const override { return true; }
  [[nodiscard]] QObject* object() const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* parent() const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  [[nodiscard]] QString text(QAccessible::Text /*t*/) const override {
    throw std::runtime_error("query failed");
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  [[nodiscard]] QRect rect() const override { throw std::runtime_error("query failed"); }
  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Client; }
  [[nodiscard]] QAccessible::State state() const override { return {}; }
};

// A base style whose frames fail to draw.
class FailingStyle : public QProxyStyle {
public:
  void drawPrimitive(PrimitiveElement /*element*/, const QStyleOption* /*option*/, QPainter* /*painter*/,
                     const QWidget* /*widget*/) const override {
    throw std::runtime_error("drawing failed");
  }
};

struct Case {
  std::string what;
  std::string message;  // what the error box says
  // Throws once from inside the entry, reached as Qt reaches it.
  std::function<void(TTestForm&)> provoke;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class QtEntry : public ::testing::TestWithParam<Case> {};

TEST_P(QtEntry, ThrowsIntoTheErrorBoxAndTheLoopGoesOn) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription("OnChange = TreeChange"), "TTESTFORM");
  form.Show();
  ModalBoxes boxes;
  GetParam().provoke(form);
  ASSERT_EQ(boxes.seen.size(), 1);
  EXPECT_EQ(boxes.seen[0].toStdString(), "test_controls|" + GetParam().message);
  // The loop goes on: the form answers the mouse, and its handler runs.
  ASSERT_TRUE(form.Widget()->isVisible());
  ClickEntry(form, 0);
  ClickEntry(form, 1);
  EXPECT_EQ(form.Tree->Selected(), form.Tree->Items()->Item(1));
  EXPECT_GE(form.changes, 1);
  EXPECT_EQ(boxes.seen.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QtEntry,
    ::testing::Values(
        // A widget's signal, through its adapter: the selection model's selectionChanged.
        Case{"SignalSlot", "handler failed",
             [](TTestForm& form) {
               form.Tree->OnChange = [&form](TObject* sender, TTreeNode* node) {
                 form.Tree->OnChange = [&form](TObject* s, TTreeNode* n) { form.TreeChange(s, n); };
                 form.TreeChange(sender, node);
                 throw Exception("handler failed");
               };
               ClickEntry(form, 1);
             }},
        // An event the library filters: the hook's function fails.
        Case{"EventFilter", "hook failed",
             [](TTestForm& form) {
               kit::qt::EventHook hook(QEvent::User,
                                       [](QEvent&) -> bool { throw std::runtime_error("hook failed"); });
               form.Widget()->installEventFilter(&hook);
               QEvent event(QEvent::User);
               QCoreApplication::sendEvent(form.Widget(), &event);
             }},
        // The model's setData, from the view's in-place editor: what taking the label tells
        // fails, and the edit is refused.
        Case{"ModelSetData", "edit failed",
             [](TTestForm& form) {
               QTreeView& view = TreeWidget(form);
               QAbstractItemModel& model = *view.model();
               auto once = std::make_shared<bool>(true);
               QObject::connect(&model, &QAbstractItemModel::dataChanged, &model, [once] {
                 if (*once) {
                   *once = false;
                   throw std::runtime_error("edit failed");
                 }
               });
               const QModelIndex entry = model.index(0, 0);
               view.setCurrentIndex(entry);
               view.edit(entry);
               auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(entry));
               ASSERT_NE(editor, nullptr);
               editor->setText("edited");
               QTest::keyClick(editor, Qt::Key_Return);  // the view takes it on its next turn
               QCoreApplication::processEvents();
               EXPECT_EQ(form.Tree->Items()->Item(0)->Text(), "edited");
             }},
        // An accessibility query the wrapper passes on: the wrapper answers nothing instead.
        Case{"AccessibilityQuery", "query failed",
             [](TTestForm& /*form*/) {
               auto* failing = new FailingAccessible;  // the cache owns it
               const QAccessible::Id id = QAccessible::registerAccessibleInterface(failing);
               const kit::qt::LogicalPixelExtents wrapper(id, true);
               EXPECT_EQ(wrapper.text(QAccessible::Name), QString());
             }},
        // The style's drawing of a frame at a screen scale of 2, where the library draws it (the
        // failing base style is reached through QProxyStyle's forwarding, which holds nothing
        // to clean up).
        Case{"StyleDraw", "drawing failed",
             [](TTestForm& /*form*/) {
               kit::qt::FractionalScaleFrames style(QStringLiteral("Fusion"));
               style.setBaseStyle(new FailingStyle);  // the style owns it
               QImage image(40, 40, QImage::Format_ARGB32);
               image.fill(Qt::white);
               QPainter painter(&image);
               painter.scale(2, 2);
               QStyleOption option;
               option.rect = QRect(0, 0, 20, 20);
               style.drawPrimitive(QStyle::PE_Frame, &option, &painter, nullptr);
             }}),
    CaseName());

}  // namespace
