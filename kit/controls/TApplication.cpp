#include "TApplication.h"

#include "QtBridge.h"
#include "Resources.h"
#include "TClass.h"
#include "TClassBuilder.h"
#include "TForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <new>

TApplication* Application = nullptr;

const TClass& TApplication::StaticClass() {
  static const TClass cls = TClassBuilder<TApplication>("TApplication", &TComponent::StaticClass()).Build();
  return cls;
}

namespace {
// Forms are plain top-level widgets; screen readers announce windows by the window role.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget") && object->property(TForm::kWidgetProperty).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}
}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  QAccessible::installFactory(FormAccessible);
  title_ = FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  if (const ResourceEntry* icon = FindResource("ICON", "MAINICON")) {
    QPixmap pixmap;
    if (pixmap.loadFromData(reinterpret_cast<const uchar*>(icon->data.data()),
                            static_cast<uint>(icon->data.size())))
      QApplication::setWindowIcon(QIcon(pixmap));
  }
}

TApplication::~TApplication() { QAccessible::removeFactory(FormAccessible); }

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

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->Show();
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::ShowException(Exception* exception) {
  QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(exception->Message()), QMessageBox::Ok);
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
    // Showing failed too (out of memory): nothing is left to tell the user with.
  }
}
