// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include "QtBridge.h"
#include "TApplication.h"
#include "TFont.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/FormRoot.h"
#include "form/Parser.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QObject>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <utility>

namespace {
// The density of the form's screen: its window's, or what a new window will have.
int ScreenDpi(const TForm& form) {
  if (form.HasWidget()) return form.Widget()->logicalDpiY();
  return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

// The form's font as this screen draws it.
QFont ScreenFont(const TForm& form) {
  return kit::qt::ToQFont(*form.Font(), form.PixelsPerInch(), ScreenDpi(form));
}
}  // namespace

namespace kit::qt {
// A form's release, asked for: Qt deletes it once control is back in the event loop the
// release was asked from (QObject::deleteLater), and it then has the form's owner destroy the
// form, unless the form went some other way first (it tells the release).
class FormRelease : public QObject {
public:
  explicit FormRelease(TForm& form) : form_(&form) {}
  FormRelease(const FormRelease&) = delete;
  FormRelease& operator=(const FormRelease&) = delete;
  ~FormRelease() override {
    if (form_ == nullptr) return;
    form_->release_ = nullptr;
    if (form_->Owner() == nullptr) return;  // taken out of its owner meanwhile: its holder's now
    try {
      form_->Owner()->DestroyComponent(form_);
    } catch (...) {
      if (Application != nullptr) Application->HandleException();
    }
  }
  void FormGone() noexcept { form_ = nullptr; }

private:
  TForm* form_;
};
}  // namespace kit::qt

const TClass& TForm::StaticClass() {
  static const TClass cls =
      TClassBuilder<TForm>("TForm", &TWinControl::StaticClass())
          .Creatable()
          .Children(TControl::StaticClass())
          .String("Caption", &TForm::Caption, &TForm::SetCaption)
          .Integer("Color", &TForm::Color, &TForm::SetColor, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), &ColorConstants())
          .Object<TFont>("Font", [](TForm& f) -> TFont& { return *f.Font(); })
          .Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, 0, kMaxSize - kFrameWidth)
          .NotStored()  // Width says the same
          .Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, 0, kMaxSize - kFrameHeight)
          .NotStored()  // Height says the same
          .Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, 1, 10000)
          .Integer("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight, 0, kMaxTextHeight)
          .Boolean("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder)
          .Build();
  return cls;
}

TForm::TForm(TComponent* owner) : TForm(owner, true) {}

TForm::TForm(TComponent* owner, CreateNew) : TForm(owner, false) {}

TForm::TForm(TComponent* owner, bool readsDescription)
    : TWinControl(owner), readsDescription_(readsDescription), font_(std::make_unique<TFont>()) {
  TControl::SetVisible(false);
  font_->OnChange = [this] { ApplyFont(); };
  StoreBounds(0, 0, 320 + kFrameWidth, 240 + kFrameHeight);
}

std::unique_ptr<QWidget> TForm::CreateWidget(QWidget* /*parent*/) {
  return std::make_unique<QWidget>(nullptr, Qt::Window);
}

void TForm::InitWidget() {
  TWinControl::InitWidget();
  QWidget& window = *Widget();
  window.setProperty(kWidgetProperty, true);
  windowHook_ = std::make_unique<kit::qt::EventHook>(QEvent::Close, [this](QEvent&) {
    if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
    return false;
  });
  window.installEventFilter(windowHook_.get());
  caption_.ShowWith(
      [this](const std::string& caption) { Widget()->setWindowTitle(kit::qt::ToQString(caption)); });
  ApplyFont();
}

// The components go while this is still a form that knows it is closing (Closing), so that
// its controls leave without bringing the window up to date on their way out. By then the
// form's own class has been destroyed already, and with it the published members it declared:
// ComponentRemoved looks none up.
TForm::~TForm() {
  if (release_ != nullptr) release_->FormGone();
  closing_ = true;
  DestroyComponents();
}

// The form's own constructor runs as always; it is created without reading its embedded
// description (TClass::CreateUnloaded), then reads the text given instead.
TForm& TForm::CreateFromText(const TClass& formClass, TComponent* owner, std::string_view text,
                             const std::string& source) {
  if (!formClass.InheritsFrom(StaticClass())) throw Exception(formClass.Name() + " is not a form class");
  return Read(formClass, owner, text, source, nullptr);
}

TForm& TForm::CreateFromText(TComponent* owner, std::string_view text, const std::string& source,
                             std::vector<EReadError>& notes) {
  const kit::form::FormRoot root =
      kit::form::ResolveRoot(kit::form::Parser(source, text).ParseDescription().root, source,
                             {.formBase = &StaticClass(), .genericAllowed = true});
  return Read(*root.cls, owner, text, source, root.generic ? &notes : nullptr);
}

TForm& TForm::Read(const TClass& formClass, TComponent* owner, std::string_view text,
                   const std::string& source, std::vector<EReadError>* notes) {
  auto* form = static_cast<TForm*>(formClass.CreateUnloaded(owner));
  std::unique_ptr<TComponent> unowned(owner == nullptr ? form : nullptr);  // the caller's once read
  try {
    kit::form::ReadComponent(*form, text, source, notes);
  } catch (...) {
    if (owner != nullptr) owner->DestroyComponent(form);
    throw;
  }
  (void)unowned.release();
  return *form;
}

void TForm::AfterConstruction() {
  if (readsDescription_) kit::form::ReadComponentResource(*this);
}

void TForm::ComponentRemoved(TComponent* component) {
  TWinControl::ComponentRemoved(component);
  if (closing_ || component->Name().empty()) return;  // a form being destroyed has no members left
  const kit::MemberInfo* member = ClassType().FindMember(component->Name());
  if (member != nullptr && component->InheritsFrom(member->type())) member->Set(*this, nullptr);
}

void TForm::SetColor(TColor color) {
  color_ = color;
  ApplyColors();
}

void TForm::SetPixelsPerInch(int ppi) {
  pixelsPerInch_ = ppi;
  ApplyFont();
}

void TForm::SetTextHeight(int height) { textHeight_ = height; }

void TForm::ApplyFont() {
  if (!HasWidget()) return;  // InitWidget applies it
  Widget()->setFont(ScreenFont(*this));
  ApplyColors();
}

// The system colours the window already has are left to follow the desktop's theme; only
// colours of the form's own are set.
void TForm::ApplyColors() {
  if (!HasWidget()) return;
  const bool ownColor = color_ != clBtnFace;
  const bool ownTextColor = font_->Color() != clWindowText;
  if (!ownColor && !ownTextColor) {
    if (Widget()->testAttribute(Qt::WA_SetPalette)) Widget()->setPalette(QPalette());
    return;
  }
  QPalette palette = QApplication::palette(Widget());
  if (ownColor) palette.setColor(QPalette::Window, kit::qt::ToQColor(color_, palette));
  if (ownTextColor) {
    const QColor text = kit::qt::ToQColor(font_->Color(), palette);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
  }
  Widget()->setPalette(palette);
}

// Text-height scaling: a description records the text height of its font on the screen it
// was laid out on. Where this screen draws that font taller or shorter (another density, or
// a stand-in face), places and sizes grow or shrink by the same ratio, so that every text
// still fits its control. Qt's own device-pixel scaling leaves the logical density at 96
// and the measured height unchanged, so the two never both act. Once scaled, the form records
// the height it was scaled to, so a form written back out (WriteComponent) is not scaled again.
// A font drawn taller than TextHeight can record (a tiny PixelsPerInch; the toolkit's measure of
// a font thousands of pixels tall even comes out negative) leaves the form unscaled: the height
// it would record could not be written, and read back it would scale again.
//
// The window is made once the description has been read and scaled: every control then
// makes its widget once, with its final place, size and contents.
void TForm::Loaded() {
  TWinControl::Loaded();
  const int measured = QFontMetrics(ScreenFont(*this)).height();
  if (textHeight_ > 0 && measured != textHeight_ && measured > 0 && measured <= kMaxTextHeight) {
    ScaleBy(measured, textHeight_);
    textHeight_ = measured;
  }
  MakeWidget();
  UpdateTabOrder();
}

// The keyboard order of every control that has its widget, by TabOrder within each parent.
// Controls whose widgets are made later (on a page shown for the first time) ask again.
void TForm::UpdateTabOrder() {
  if (Loading()) return;  // Loaded orders them once
  std::vector<QWidget*> chain;
  CollectTabOrder(chain);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A page shown for the first time: its controls go after the last control before the page,
// in their own order; the rest of the chain stands. With nothing before them in the window
// (they come first), the whole order is made again.
//
// Each goes in right after that control, the last first. Qt's setTabOrder looks back from
// the widget it moves to the nearest one that takes the focus; a widget just made still has
// the one made before it there, until that one moves. Linked first to last, each would look
// back over every widget left behind by the ones moved before it (a memo's viewport and
// scroll bars), and a window's page shows would cost the square of its size.
void TForm::InsertTabOrder(const TWinControl& control) {
  if (Loading()) return;  // Loaded orders them once
  std::vector<QWidget*> chain;
  if (control.HasWidget() && control.Widget()->focusPolicy() != Qt::NoFocus)
    chain.push_back(control.Widget());
  control.CollectTabOrder(chain);
  if (chain.empty()) return;
  QWidget* before = control.TabPredecessor();
  if (before == nullptr) {
    UpdateTabOrder();
    return;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) QWidget::setTabOrder(before, *it);
}

void TForm::ScaleBy(int multiplier, int divisor) {
  const int left = Left();
  const int top = Top();
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  TWinControl::ScaleBy(multiplier, divisor);
  // The window keeps its place on the screen; its client area scales.
  StoreBounds(left, top, std::min(ScaledSize(clientWidth, multiplier, divisor) + kFrameWidth, kMaxSize),
              std::min(ScaledSize(clientHeight, multiplier, divisor) + kFrameHeight, kMaxSize));
  ApplyBounds();
  AlignControls();
}

void TForm::ApplyBounds() {
  if (!HasWidget()) return;
  Widget()->move(Left(), Top());
  Widget()->resize(ClientWidth(), ClientHeight());
}

void TForm::TakeBoundsFromWidget() {
  if (!HasWidget()) return;
  const QPoint frame = Widget()->pos();
  StoreBounds(frame.x(), frame.y(), Widget()->width() + kFrameWidth, Widget()->height() + kFrameHeight);
}

void TForm::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  if (visible) MakeWidget();
  if (HasWidget()) Widget()->setVisible(visible);
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }
void TForm::Close() {
  if (HasWidget()) Widget()->close();
}

void TForm::Release() {
  if (Owner() == nullptr) throw Exception("'" + Name() + "' has no owner to release it");
  if (release_ != nullptr) return;
  release_ = new kit::qt::FormRelease(*this);
  release_->deleteLater();
}
