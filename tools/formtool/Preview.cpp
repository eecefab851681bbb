// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Preview.h"

#include "Dispatch.h"
#include "Files.h"
#include "ProgramScope.h"
#include "TForm.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Parser.h"
#include "names/Quote.h"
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
// A root naming TForm or a class the tool does not know is built as the generic form, every
// component shown, and a pale strip says so and lists what a class would bind: below the
// form's area, the window grown by the strip's height and the strip's height kept out of the
// area its aligned controls fill, so that the whole form stays in sight. A root naming a class
// that is no form class is a fault like any other.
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
    kit::Dispatch([&] {
      if (event->type() == QEvent::Close) closed_();
      if (event->type() == QEvent::Resize) resized_();
    });
    return false;
  }

private:
  std::function<void()> closed_;
  std::function<void()> resized_;
};

// Any description: the generic form for TForm and unknown classes (kit::form::ResolveRoot).
kit::form::RootRule AnyForm() { return {.formBase = &TForm::StaticClass(), .genericAllowed = true}; }

class Previewer {
public:
  explicit Previewer(std::string path)
      : path_(std::move(path)),
        file_(QFileInfo(QString::fromStdString(path_)).absoluteFilePath()),
        folder_(QFileInfo(file_).absolutePath()) {
    settle_.setSingleShot(true);
    settle_.setInterval(kQuietMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { kit::Dispatch([this] { Reload(); }); });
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
      const std::string fault = path_ + ": " + why;
      if (fault == lastFault_) return;  // said already: the folder changes for other files too
      lastText_.reset();
      ShowFaults({fault});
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
    kit::form::ObjectNode tree;
    kit::form::FormRoot root;
    std::vector<EReadError> unbound;
    try {
      for (const EReadError& e : kit::form::CheckDescription(text, path_, &tree, AnyForm(), &root, &unbound))
        faults.push_back(e.Message());
    } catch (const std::exception& e) {  // out of memory, say: the check is no fault of the text
      faults.push_back(path_ + ": " + e.what());
    }
    auto owner = std::make_unique<TComponent>(nullptr);
    TForm* form = nullptr;
    if (faults.empty()) {
      try {
        std::vector<EReadError> notes;
        form = &TForm::CreateFromText(owner.get(), text, path_, notes);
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
    Replace(std::move(owner), *form, root.generic ? NotesOf(tree, unbound) : std::vector<std::string>());
  }

  // The generic form, said plainly, with what a class would bind.
  std::vector<std::string> NotesOf(const kit::form::ObjectNode& tree,
                                   const std::vector<EReadError>& unbound) const {
    std::vector<std::string> notes{
        EReadError(path_, tree.classPos,
                   "note: built as the generic form (TForm): " + kit::Cut(tree.className) +
                       " is no compiled form class, so nothing is bound; formtool class writes it")
            .Message()};
    for (const EReadError& e : unbound) notes.push_back(e.Message());
    return notes;
  }

  // The notes in a pale strip that is no alarm, below the form's area, and on standard error.
  void ShowNotes(const std::vector<std::string>& notes) {
    ShowStrip(notes, QColor(0xFF, 0xF8, 0xDC), "Notes in ", true);
  }

  // Makes the window as high as the form's area and the strip's height together, and keeps
  // that height out of the form's area: the room below is the strip's, whatever it shows.
  void MakeRoomBelow() {
    QWidget& window = *strip_->parentWidget();
    const int height = strip_->heightForWidth(window.width());
    window.resize(window.width(), window.height() - roomBelow_ + height);
    roomBelow_ = height;
    PlaceStrip();
  }

  // Shows `form` where the window stood, with `notes` below it when there are any, then lets
  // the old one go.
  void Replace(std::unique_ptr<TComponent> owner, TForm& form, const std::vector<std::string>& notes) {
    QWidget& window = *form.MakeWidget();
    const std::pair<int, int> describedSize{form.Width(), form.Height()};
    if (form_ != nullptr && form_->HasWidget()) {
      const QWidget& old = *form_->Widget();
      window.move(old.pos());
      if (describedSize == describedSize_) window.resize(old.width(), old.height() - roomBelow_);
    }
    roomBelow_ = 0;
    if (!standIn_) describedSize_ = describedSize;
    Attach(form);  // the old window's hook goes: its going is no close
    if (!notes.empty()) ShowNotes(notes);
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
    Replace(std::move(owner), form, {});
    standIn_ = false;
  }

  void Attach(TForm& form) {
    QWidget& window = *form.Widget();
    stripForm_ = &form;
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
    ShowStrip(faults, QColor(0xFF, 0xE4, 0xE1), "Faults in ", false);
    std::string all;
    for (const std::string& fault : faults) all += (all.empty() ? "" : "\n") + fault;
    lastFault_ = all;
    QAccessibleEvent alert(strip_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }

  // The strip below the form's area where room was made for it (`makeRoom`, or the notes made
  // it before: faults then take the notes' place and the form's area keeps its height), else
  // over the form's foot.
  void ShowStrip(const std::vector<std::string>& lines, const QColor& background, const QString& what,
                 bool makeRoom) {
    std::string all;
    for (const std::string& line : lines) {
      std::cerr << line << "\n";
      all += (all.empty() ? "" : "\n") + line;
    }
    std::cerr.flush();
    const QString text = QString::fromStdString(all);
    QPalette palette = strip_->palette();
    palette.setColor(QPalette::Window, background);
    strip_->setPalette(palette);
    strip_->setAccessibleName(what + QFileInfo(file_).fileName());
    strip_->setText(text);
    strip_->setAccessibleDescription(text);
    strip_->show();
    strip_->raise();
    if (makeRoom || roomBelow_ > 0)
      MakeRoomBelow();
    else
      PlaceStrip();
  }

  // The strip at the window's foot, as high as its text needs at the window's width; with room
  // made below the form, that room follows the strip's height and the form's aligned controls
  // stay out of it.
  void PlaceStrip() {
    if (strip_ == nullptr || strip_->isHidden()) return;
    QWidget& window = *strip_->parentWidget();
    const int height = std::min(strip_->heightForWidth(window.width()), window.height());
    if (roomBelow_ > 0 && window.contentsMargins().bottom() != height) {
      roomBelow_ = height;
      window.setContentsMargins(0, 0, 0, height);
      stripForm_->AlignControls();
    }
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
  int roomBelow_ = 0;                  // the height the window was grown by for the notes strip
  std::unique_ptr<TComponent> owner_;  // owns the form shown
  TForm* form_ = nullptr;
  QLabel* strip_ = nullptr;           // owned by the form's window
  TForm* stripForm_ = nullptr;        // the form whose window holds the strip
  std::unique_ptr<WindowHook> hook_;  // last: goes first
};

}  // namespace

int RunPreview(int& argc, char** argv, const std::string& path,
               const std::function<void()>& registerClasses) {
  // Everything that stops the preview before it starts is said before the toolkit is up.
  std::string why;
  const std::optional<std::string> text = ReadText(path, why);
  if (path == "-" || !text) {
    std::cerr << path << ": " << (path == "-" ? "preview follows a file, not standard input" : why) << "\n";
    return 1;
  }
  const kit::ProgramScope scope(argc, argv, {.platform = {}, .onToolkitStarted = {}},
                                {.registerClasses = registerClasses, .toolkit = true});
  Previewer previewer(path);
  previewer.Start(*text);
  return QApplication::exec();
}

}  // namespace formtool
