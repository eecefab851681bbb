// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Preview.h"

#include "Files.h"
#include "ProgramScope.h"
#include "TForm.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Parser.h"
#include "object/ClassRegistry.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The preview is the program's own reader and controls, run the way the program runs them
// (kit::ProgramScope, the program's form classes registered), on a text read from a file
// instead of the description embedded in the executable: TForm::CreateFromText creates the
// form through its class, so a TForm1 gets its members and handlers bound as in the program.
//
// Following saves: editors save in place, or write a new file and rename it over the old
// one, or delete and create again. A watch on the file alone loses it at the first rename,
// so the folder is watched as well, the file is watched again whenever it is back, and every
// change waits for a short quiet spell (an editor's save is often several writes) before the
// file is read. A text that reads the same as the last one builds nothing.
//
// A good text builds a new window at the old one's place (and size, unless the description's
// own size changed), shows it, and only then lets the old one go. A faulty text keeps the
// window and lists every fault in a strip at its foot, which screen readers announce, and on
// standard error.

namespace formtool {

namespace {

constexpr int kQuietMs = 150;

// Hooks one window: its close ends the preview; its resizes keep the fault strip at its foot.
class WindowHook : public QObject {
public:
  WindowHook(std::function<void()> closed, std::function<void()> resized)
      : closed_(std::move(closed)), resized_(std::move(resized)) {}

protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Close) closed_();
    if (event->type() == QEvent::Resize) resized_();
    return false;
  }

private:
  std::function<void()> closed_;
  std::function<void()> resized_;
};

// The form class a description's root names: registered, and a form. Null when the text does
// not parse (`fault` empty: the checker says why) or names no form class (`fault` says so).
const TClass* RootFormClass(const std::string& text, const std::string& source, std::string& fault) {
  kit::form::ObjectNode root;
  try {
    root = kit::form::Parser(source, text).ParseDescription().root;
  } catch (const EReadError&) {
    return nullptr;
  }
  const TClass* cls = kit::FindClass(root.className);
  if (cls == nullptr || !cls->InheritsFrom(TForm::StaticClass())) {
    fault = EReadError(source, root.classPos, "'" + root.className + "' is not a registered form class")
                .Message();
    return nullptr;
  }
  return cls;
}

class Previewer {
public:
  explicit Previewer(std::string path)
      : path_(std::move(path)),
        file_(QFileInfo(QString::fromStdString(path_)).absoluteFilePath()),
        folder_(QFileInfo(file_).absolutePath()) {
    settle_.setSingleShot(true);
    settle_.setInterval(kQuietMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { Reload(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { settle_.start(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { settle_.start(); });
  }

  // Shows the first window: the form, or a stand-in listing the faults.
  void Start(const std::string& text) {
    Watch();
    Build(text);
  }

private:
  void Watch() {
    if (!watcher_.directories().contains(folder_)) watcher_.addPath(folder_);
    if (!watcher_.files().contains(file_) && QFileInfo::exists(file_)) watcher_.addPath(file_);
  }

  void Reload() {
    Watch();
    std::string why;
    const std::optional<std::string> text = ReadText(path_, why);
    if (!text) {
      if (why == lastFault_) return;
      lastText_.reset();
      ShowFaults({path_ + ": " + why});
      return;
    }
    if (text == lastText_) return;
    Build(*text);
  }

  // Builds the window `text` describes, or shows why it cannot. Never raises: it runs in
  // the toolkit's frames.
  void Build(const std::string& text) {
    lastText_ = text;
    std::vector<std::string> faults;
    for (const EReadError& e : kit::form::CheckDescription(text, path_)) faults.push_back(e.Message());
    std::string classFault;
    const TClass* cls = RootFormClass(text, path_, classFault);
    if (faults.empty() && cls == nullptr) faults.push_back(classFault);
    auto owner = std::make_unique<TComponent>(nullptr);
    TForm* form = nullptr;
    if (faults.empty()) {
      try {
        form = &TForm::CreateFromText(*cls, owner.get(), text, path_);
      } catch (const Exception& e) {
        faults.push_back(e.Message());
      } catch (const std::exception& e) {
        faults.push_back(path_ + ": " + e.what());
      } catch (...) {
        faults.push_back(path_ + ": the form could not be built");
      }
    }
    if (!faults.empty()) {
      if (form_ == nullptr) StandIn();
      ShowFaults(faults);
      return;
    }
    if (!lastFault_.empty()) std::cerr << path_ << ": no faults\n";
    lastFault_.clear();
    Replace(std::move(owner), *form);
  }

  // Shows `form` where the window stood, then lets the old one go.
  void Replace(std::unique_ptr<TComponent> owner, TForm& form) {
    QWidget& window = *form.MakeWidget();
    const std::pair<int, int> describedSize{form.Width(), form.Height()};
    if (form_ != nullptr && form_->HasWidget()) {
      const QWidget& old = *form_->Widget();
      window.move(old.pos());
      if (describedSize == describedSize_) window.resize(old.size());
    }
    if (!standIn_) describedSize_ = describedSize;
    Attach(window);  // the old window's hook goes: its going is no close
    form.Show();
    owner_ = std::move(owner);
    form_ = &form;
  }

  // With nothing good to show yet, a bare window for the faults.
  void StandIn() {
    auto owner = std::make_unique<TComponent>(nullptr);
    TForm& form = TForm::CreateFromText(TForm::StaticClass(), owner.get(), "Preview: TForm {}", "formtool");
    form.SetCaption(QFileInfo(file_).fileName().toStdString());
    standIn_ = true;
    Replace(std::move(owner), form);
    standIn_ = false;
  }

  void Attach(QWidget& window) {
    strip_ = new QLabel(&window);  // the window owns it
    strip_->setObjectName("faults");
    strip_->setAccessibleName("Faults in " + QFileInfo(file_).fileName());
    strip_->setWordWrap(true);
    strip_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    strip_->setFocusPolicy(Qt::TabFocus);
    strip_->setMargin(4);
    strip_->setAutoFillBackground(true);
    QPalette palette = strip_->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xE4, 0xE1));
    palette.setColor(QPalette::WindowText, Qt::black);
    strip_->setPalette(palette);
    strip_->hide();
    hook_ = std::make_unique<WindowHook>([] { QCoreApplication::exit(0); }, [this] { PlaceStrip(); });
    window.installEventFilter(hook_.get());
  }

  void ShowFaults(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) {
      std::cerr << fault << "\n";
      all += (all.empty() ? "" : "\n") + fault;
    }
    std::cerr.flush();
    lastFault_ = all;
    const QString text = QString::fromStdString(all);
    strip_->setText(text);
    strip_->setAccessibleDescription(text);
    strip_->show();
    strip_->raise();
    PlaceStrip();
    QAccessibleEvent alert(strip_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }

  void PlaceStrip() {
    if (strip_ == nullptr || !strip_->isVisible()) return;
    const QWidget& window = *strip_->parentWidget();
    const int height = std::min(strip_->heightForWidth(window.width()), window.height());
    strip_->setGeometry(0, window.height() - height, window.width(), height);
  }

  std::string path_;
  QString file_;
  QString folder_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
  std::optional<std::string> lastText_;
  std::string lastFault_;
  std::pair<int, int> describedSize_{-1, -1};
  bool standIn_ = false;
  std::unique_ptr<TComponent> owner_;  // owns the form shown
  TForm* form_ = nullptr;
  QLabel* strip_ = nullptr;           // owned by the form's window
  std::unique_ptr<WindowHook> hook_;  // last: goes first
};

}  // namespace

int RunPreview(int& argc, char** argv, const std::string& path) {
  // Everything that stops the preview before it starts is said before the toolkit is up.
  // The classes are registered already (main).
  std::string why;
  const std::optional<std::string> text = ReadText(path, why);
  if (path == "-" || !text) {
    std::cerr << path << ": " << (path == "-" ? "preview follows a file, not standard input" : why) << "\n";
    return 1;
  }
  std::string classFault;
  if (RootFormClass(*text, path, classFault) == nullptr && !classFault.empty()) {
    std::cerr << classFault << "\n";
    return 1;
  }
  const kit::ProgramScope scope(argc, argv);
  Previewer previewer(path);
  previewer.Start(*text);
  return QApplication::exec();
}

}  // namespace formtool
