#include "TControl.h"

#include "QtBridge.h"
#include "TWinControl.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QWidget>

const TClass& TControl::StaticClass() {
  static const TClass cls = TClassBuilder<TControl>("TControl", &TComponent::StaticClass())
                                .Integer("Left", &TControl::Left, &TControl::SetLeft, -32768, 32767)
                                .Integer("Top", &TControl::Top, &TControl::SetTop, -32768, 32767)
                                .Integer("Width", &TControl::Width, &TControl::SetWidth, 0, 32767)
                                .Integer("Height", &TControl::Height, &TControl::SetHeight, 0, 32767)
                                .Enum("Align", AlignType(), &TControl::Align,
                                      [](TControl& c, int a) { c.SetAlign(static_cast<TAlign>(a)); })
                                .Boolean("Visible", &TControl::Visible, &TControl::SetVisible)
                                .NoChildren()
                                .Build();
  return cls;
}

// A widget made under its owner's widget takes the owner's font and colours as it is built.
// Made without a parent, it would take the application's, and putting it in the form later
// would restyle it and every widget inside it a second time, which costs more than building
// it. While it waits for its parent it is hidden, unless the owner is being read: the reader
// gives every control it makes its parent at once (or destroys it), so the widget need not
// be hidden and shown again, which would also polish it long before the window shows. An
// owner destroys what it owns before its own widget goes (TWinControl::~TWinControl).
QWidget* TControl::HomeWidget(TComponent* owner) {
  const auto* control = dynamic_cast<TControl*>(owner);
  return control != nullptr ? control->Widget() : nullptr;
}

TControl::TControl(TComponent* owner, std::unique_ptr<QWidget> widget)
    : TComponent(owner), widget_(std::move(widget)) {
  TControl::InitWidget();
}

// A control of this kind makes its widget when something needs it: its parent makes the
// widgets of its children (a page only once it has been shown, see TTabSheet), or code asks
// for Widget(). Until then the control keeps what it is given itself. So the controls of a
// page nobody opens cost no widgets, as window handles are made on demand by the platform
// this library's model comes from.
TControl::TControl(TComponent* owner) : TComponent(owner) {}

std::unique_ptr<QWidget> TControl::CreateWidget(QWidget* /*parent*/) {
  throw Exception("a " + ClassType().Name() + " makes no widget of its own");
}

QWidget* TControl::Widget() const {
  if (widget_ == nullptr) const_cast<TControl*>(this)->MakeWidget();  // NOLINT: made on demand
  return widget_.get();
}

void TControl::MakeWidget() {
  widget_ = CreateWidget(parent_ != nullptr ? parent_->ClientWidget() : HomeWidget(Owner()));
  InitWidget();
  if (parent_ != nullptr) parent_->AttachWidget(this);
}

// Unplaced, the widget stays out of sight, unless the owner is being read (see HomeWidget).
void TControl::InitWidget() {
  const TComponent* owner = Owner();
  if (parent_ == nullptr && !widget_->isWindow() && (owner == nullptr || !owner->Loading()))
    widget_->setVisible(false);
}

// The widget goes with the control; Qt takes it out of its parent widget by itself.
TControl::~TControl() { LeaveParent(); }

void TControl::LeaveParent() noexcept {
  if (parent_ == nullptr) return;
  parent_->RemoveControl(this);
  parent_ = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  StoreBounds(left, top, width, height);
  ApplyBounds();
  if (parent_ != nullptr && align_ != TAlign::alNone) parent_->AlignControls();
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
  for (const TWinControl* p = parent; p != nullptr; p = p->parent_)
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

void TControl::SetParentComponent(TComponent* parent) {
  auto* control = dynamic_cast<TWinControl*>(parent);
  if (control == nullptr) throw Exception("the parent of a control must be a control");
  SetParent(control);
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (parent_ != nullptr && widget_ != nullptr) widget_->setVisible(visible);
}

bool TControl::Showing() const { return widget_ != nullptr && widget_->isVisible(); }

void TControl::ScaleBy(int multiplier, int divisor) {
  StoreBounds(kit::qt::MulDiv(left_, multiplier, divisor), kit::qt::MulDiv(top_, multiplier, divisor),
              kit::qt::MulDiv(width_, multiplier, divisor), kit::qt::MulDiv(height_, multiplier, divisor));
  ApplyBounds();
}
