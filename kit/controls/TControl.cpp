// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TControl.h"

#include "Dispatch.h"
#include "QtBridge.h"
#include "TWinControl.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QWidget>
#include <algorithm>

const TClass& TControl::StaticClass() {
  static const TClass cls = TClassBuilder<TControl>("TControl", &TComponent::StaticClass())
                                .Integer("Left", &TControl::Left, &TControl::SetLeft, kMinPlace, kMaxPlace)
                                .Integer("Top", &TControl::Top, &TControl::SetTop, kMinPlace, kMaxPlace)
                                .Integer("Width", &TControl::Width, &TControl::SetWidth, 0, kMaxSize)
                                .Integer("Height", &TControl::Height, &TControl::SetHeight, 0, kMaxSize)
                                .Enum("Align", AlignType(), &TControl::Align,
                                      [](TControl& c, int a) { c.SetAlign(static_cast<TAlign>(a)); })
                                .Boolean("Visible", &TControl::Visible, &TControl::SetVisible)
                                .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled)
                                .NoChildren()
                                .Build();
  return cls;
}

// A control keeps what it is given (place, size, text, entries...) itself, and makes its
// widget when something needs it: its parent, once the parent has a widget, makes its
// children's widgets (a page only once it has been shown, see TTabSheet), a form makes its
// own when it has been read or is shown, and code may ask with MakeWidget. So the controls
// of a page nobody opens cost no widgets, as window handles are made on demand by the
// platform this library's model comes from. Every widget is made the same way, whenever it
// is made: CreateWidget, then InitWidget, both virtual, called once construction is over.
TControl::TControl(TComponent* owner) : TComponent(owner) {}

namespace {
// A widget destroyed while our code runs from inside a Qt frame (a handler destroying its
// sender or its form) may be one Qt is still inside: it goes out of sight now and Qt deletes
// it once control is back in its event loop (QObject::deleteLater); any other is deleted now.
void DeleteWidget(std::unique_ptr<QWidget> widget) noexcept {
  if (widget == nullptr || !kit::Dispatching()) return;
  widget->hide();
  widget.release()->deleteLater();
}
}  // namespace

// The widget goes with the control (see DeleteWidget); Qt takes it out of its parent widget by
// itself. In a window that is going (a form being destroyed), the widget stays in its parent
// widget instead: the window's widget goes last, and Qt deletes everything still in it at once.
TControl::~TControl() {
  if (widget_ != nullptr && parent_ != nullptr && parent_->Closing() && widget_->parentWidget() != nullptr)
    (void)widget_.release();  // the window's widget deletes it
  LeaveParent();
  DeleteWidget(std::move(widget_));
}

// A widget is made under its parent's client widget, so it takes the parent's font and
// colours as it is built: made without a parent and put in later, it would be restyled, with
// every widget inside it, a second time, which costs more than building it. A control with
// no parent yet waits under its owner's widget, if the owner is a control with one, out of
// sight (see InitWidget).
QWidget* TControl::MakeWidget() {
  if (widget_ != nullptr) return widget_.get();
  if (parent_ != nullptr && !parent_->HasWidget()) {
    parent_->MakeWidget();  // a widget needs its parent's, which may make this one too
    if (widget_ != nullptr) return widget_.get();
  }
  QWidget* home = nullptr;
  if (parent_ != nullptr) {
    home = parent_->ClientWidget();
  } else if (const auto* owner = dynamic_cast<const TControl*>(Owner())) {
    home = owner->Widget();
  }
  widget_ = CreateWidget(home);
  InitWidget();
  if (parent_ == nullptr) ApplyBounds();  // a parent places the widget when it takes it
  WidgetMade();
  if (parent_ != nullptr) parent_->AttachWidget(*this);
  return widget_.get();
}

// A widget without a parent control stays out of sight, unless the owner is being read: the
// reader gives every control it makes its parent at once (or destroys it), so the widget need
// not be hidden and shown again.
void TControl::InitWidget() {
  enabled_.ShowWith([this](bool enabled) { widget_->setEnabled(enabled); });
  const TComponent* owner = Owner();
  if (parent_ == nullptr && !widget_->isWindow() && (owner == nullptr || !owner->Loading()))
    widget_->setVisible(false);
}

void TControl::DestroyWidget() noexcept {
  enabled_.Unbind();
  DeleteWidget(std::move(widget_));
}

void TControl::LeaveParent() noexcept {
  if (parent_ == nullptr) return;
  parent_->RemoveControl(this);
  parent_ = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  PlaceAt(left, top, width, height);
  if (parent_ != nullptr && align_ != TAlign::alNone) parent_->AlignControls();
}

void TControl::PlaceAt(int left, int top, int width, int height) {
  StoreBounds(left, top, width, height);
  ApplyBounds();
}

void TControl::StoreBounds(int left, int top, int width, int height) noexcept {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

void TControl::ApplyBounds() {
  if (widget_ != nullptr) widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::TakeBoundsFromWidget() {
  if (widget_ == nullptr) return;
  const QRect r = widget_->geometry();
  StoreBounds(r.x(), r.y(), r.width(), r.height());
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_ != nullptr) parent_->AlignControls();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  for (const TWinControl* p = parent; p != nullptr; p = p->Parent())
    if (p == this) throw Exception("a control cannot be its own parent");
  if (parent != nullptr) parent->CheckChild(*this);
  if (parent_ != nullptr) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent != nullptr) {
    parent->InsertControl(this);
  } else if (widget_ != nullptr) {
    widget_->setParent(nullptr);
  }
}

TComponent* TControl::GetParentComponent() const { return parent_; }

// The class table says what the parent is, as it does for every member a form fills: a
// look-up up its ancestors, where a C++ cast would search the whole type hierarchy.
void TControl::SetParentComponent(TComponent* parent) {
  static const TClass& winControl = TWinControl::StaticClass();  // looked up once, not per control
  if (parent == nullptr || !parent->InheritsFrom(winControl))
    throw Exception("the parent of a control must be a control");
  SetParent(static_cast<TWinControl*>(parent));
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (parent_ != nullptr && widget_ != nullptr) widget_->setVisible(visible);
}

bool TControl::Showing() const { return widget_ != nullptr && widget_->isVisible(); }

// A scaled place or size stays within what its property takes (a large form drawn in a much
// taller font would grow past it), so that the form can still be written back and read again.
int TControl::ScaledPlace(int place, int multiplier, int divisor) {
  return std::clamp(kit::qt::MulDiv(place, multiplier, divisor), kMinPlace, kMaxPlace);
}

int TControl::ScaledSize(int size, int multiplier, int divisor) {
  return std::clamp(kit::qt::MulDiv(size, multiplier, divisor), 0, kMaxSize);
}

void TControl::ScaleBy(int multiplier, int divisor) {
  PlaceAt(ScaledPlace(left_, multiplier, divisor), ScaledPlace(top_, multiplier, divisor),
          ScaledSize(width_, multiplier, divisor), ScaledSize(height_, multiplier, divisor));
}
