// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include "Dispatch.h"
#include "PlatformFixes.h"
#include "QtBridge.h"
#include "TForm.h"
#include "XpmImage.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "resources/Resources.h"
#include "resources/StartupForms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <new>
#include <vector>

TApplication* Application = nullptr;

const TClass& TApplication::StaticClass() {
  static const TClass cls = TClassBuilder<TApplication>("TApplication", &TComponent::StaticClass()).Build();
  return cls;
}

namespace {
// Forms are plain top-level widgets; screen readers announce windows by the window role.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
  return kit::Dispatch(
      [&]() -> QAccessibleInterface* {
        if (className == QLatin1String("QWidget") && object->property(TForm::kWidgetProperty).toBool())
          return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
        return nullptr;
      },
      nullptr);
}
}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  QAccessible::installFactory(FormAccessible);
  kit::qt::InstallPlatformFixes();
  title_ = kit::qt::FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  if (const kit::ResourceEntry* icon = kit::FindResource("ICON", "MAINICON")) {
    const QImage image = kit::qt::XpmImage(icon->data);
    if (!image.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
  }
}

TApplication::~TApplication() {
  QAccessible::removeFactory(FormAccessible);
  kit::qt::RemovePlatformFixes();
}

void TApplication::Initialize() {
  if (InitProc) InitProc();
}

void TApplication::DoCreateForm(const TClass& formClass, const TClass& referenceClass,
                                const std::function<void(void*)>& store) {
  if (!formClass.InheritsFrom(referenceClass) || !formClass.IsCreatable())
    throw Exception("CreateForm: " + formClass.Name() + " cannot be created as a " + referenceClass.Name());
  void* memory = ::operator new(formClass.InstanceSize());
  store(memory);
  TComponent* form = nullptr;
  try {
    form = formClass.ConstructAt(memory, this);
  } catch (...) {
    store(nullptr);
    ::operator delete(memory);
    throw;
  }
  if (mainForm_ == nullptr) mainForm_ = static_cast<TForm*>(form);
}

void TApplication::ComponentRemoved(TComponent* component) {
  if (component == mainForm_) mainForm_ = nullptr;
}

// The start-up forms are all created before any window shows, so that one failing leaves no
// window open: the exception goes on to the entry routine's handler as CreateForm's would. The
// main form was created first and stays the main form. The start-up forms are shown first and
// the main form last, raised and activated: a window manager gives the focus to the window
// mapped last, so the main form is the one in front, the one a screen reader tells first and
// the one Alt+F4 closes.
// They are created by the first Run only, whether or not that succeeds: a form created again
// would clash by name with the first, which stays the application's, and a second Run after a
// failure would create again those made before it.
void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  std::vector<TForm*> shown;
  if (!startupFormsCreated_) {
    startupFormsCreated_ = true;
    for (const kit::StartupFormCreator create : kit::ApplicationStartupForms())
      shown.push_back(create(*this));
  }
  for (TForm* form : shown) form->Show();
  mainForm_->Show();
  if (!shown.empty()) {
    mainForm_->Widget()->raise();
    mainForm_->Widget()->activateWindow();
  }
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::ShowException(Exception* exception) {
  QMessageBox box(QMessageBox::Critical, kit::qt::ToQString(title_), kit::qt::ToQString(exception->Message()),
                  QMessageBox::Ok);
  box.exec();
}

void TApplication::HandleException() noexcept {
  try {
    try {
      throw;
    } catch (Exception& e) {
      ShowException(&e);
    } catch (const std::exception& e) {
      Exception shown(e.what());
      ShowException(&shown);
    } catch (...) {
      Exception shown("");
      ShowException(&shown);
    }
  } catch (...) {
    // Showing failed too (out of memory): the standard error stream is all that is left.
    std::fputs("error: an exception was raised, and its message box failed\n", stderr);
  }
}
