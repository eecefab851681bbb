// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The accessible objects of the controls' widgets: Qt's own while no assistive technology
// listens; once Qt's accessibility is active, objects that tell places and sizes in screen
// pixels, saying the same things.

#include "TestForm.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLoggingCategory>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace {
// What Qt's accessibility cache lists while it lives: the cache logs every object it takes
// ("insert - id: N  iface: QAccessibleInterface(0x... obj=QLineEdit(0x...) ...)").
class CacheLog {
public:
  CacheLog() {
    lines().clear();
    previous_ = qInstallMessageHandler(&CacheLog::Take);
    previousFilter() = QLoggingCategory::installFilter(&CacheLog::Filter);
  }
  ~CacheLog() {
    QLoggingCategory::installFilter(previousFilter());
    qInstallMessageHandler(previous_);
  }
  CacheLog(const CacheLog&) = delete;
  CacheLog& operator=(const CacheLog&) = delete;

  // The most objects the cache ever listed under `object` at once. Dropping an object
  // unlists every object listed under the one it names ("delete - id: ...").
  [[nodiscard]] static int MostListedFor(const QObject* object) {
    const QString address = QString::asprintf("%p", static_cast<const void*>(object));
    int listed = 0;
    int most = 0;
    for (const QString& line : lines()) {
      if (!line.contains(QLatin1String("obj=")) || !line.contains(address)) continue;
      if (line.startsWith(QLatin1String("insert"))) most = std::max(most, ++listed);
      if (line.startsWith(QLatin1String("delete"))) listed = 0;
    }
    return most;
  }

private:
  static QStringList& lines() {
    static QStringList taken;
    return taken;
  }
  static QLoggingCategory::CategoryFilter& previousFilter() {
    static QLoggingCategory::CategoryFilter filter = nullptr;
    return filter;
  }
  static void Filter(QLoggingCategory* category) {
    if (previousFilter() != nullptr) previousFilter()(category);
    if (QLatin1String(category->categoryName()) == QLatin1String("qt.accessibility.cache"))
      category->setEnabled(QtDebugMsg, true);
  }
  static void Take(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr &&
        QLatin1String(context.category) == QLatin1String("qt.accessibility.cache"))
      lines().append(message);
  }

  QtMessageHandler previous_;
};

TEST(AccessibleObjects, AreQtsOwnUntilAccessibilityIsActiveThenWrappedAlike) {
  TTestForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetText("Said");
  form.Show();
  ASSERT_FALSE(QAccessible::isActive());
  QAccessibleInterface* before = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(before, nullptr);
  EXPECT_NE(dynamic_cast<QAccessibleWidget*>(before), nullptr);  // Qt's own
  const QAccessible::Role role = before->role();
  const QString text = before->text(QAccessible::Value);
  const QRect rect = before->rect();

  QAccessible::setActive(true);  // as the platform's accessibility does when a client asks
  QAccessibleInterface* after = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(dynamic_cast<QAccessibleWidget*>(after), nullptr);  // the wrapper
  EXPECT_EQ(after->role(), role);
  EXPECT_EQ(after->text(QAccessible::Value), text);
  EXPECT_EQ(after->rect(), rect);  // scale 1
  EXPECT_EQ(text.toStdString(), "Said");
  QAccessible::setActive(false);
}

// Qt keeps one accessible object per QObject (QAccessibleCache::insert asserts it in a Qt
// built with assertions): the wrapper is the widget's object, and the object it wraps is
// not listed for the widget too.
TEST(AccessibleObjects, OnePerWidgetInQtsCache) {
  QAccessible::setActive(true);
  const CacheLog log;
  TTestForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  form.Show();
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(dynamic_cast<QAccessibleWidget*>(made), nullptr);  // the wrapper
  EXPECT_EQ(CacheLog::MostListedFor(edit->Widget()), 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(edit->Widget()), made);
  EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(made)), made);
  QAccessible::setActive(false);
}
// Where Qt's own objects say what a screen reader tells wrongly (Qt 6.4.2 and 6.8.2 alike),
// the wrapped ones say it rightly.
TEST(AccessibleObjects, PageStackIsAPlainGroupingNotALayeredPane) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
  form.Show();
  QAccessible::setActive(true);
  auto* stack = form.Pages->Widget()->findChild<QStackedWidget*>();
  ASSERT_NE(stack, nullptr);
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(stack);
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->role(), QAccessible::Client);
  QAccessible::setActive(false);
}

TEST(AccessibleObjects, LineEditTextIsOneRunWithoutAttributes) {
  TTestForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetText("Said whole");
  form.Show();
  QAccessible::setActive(true);
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(told, nullptr);
  ASSERT_NE(told->textInterface(), nullptr);
  int start = -1;
  int end = -1;
  EXPECT_EQ(told->textInterface()->attributes(3, &start, &end), QString());
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 10);
  QAccessible::setActive(false);
}
}  // namespace
