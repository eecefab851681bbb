// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TWinControl.h"

#include "QtBridge.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

const TClass& TWinControl::StaticClass() {
  static const TClass cls =
      TClassBuilder<TWinControl>("TWinControl", &TControl::StaticClass())
          .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1, 32767)
          .Build();
  return cls;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Only a window or a control that holds others follows what Qt does to its widget's size: the
// size of any other is only ever what this library gives it. So a memo or an edit costs no
// hook, neither to make nor to destroy.
void TWinControl::InitWidget() {
  TControl::InitWidget();
  if (!Widget()->isWindow() && ClassType().ChildBase() == nullptr) return;
  resizeHook_ = std::make_unique<kit::qt::EventHook>(QEvent::Resize, [this](QEvent&) {
    Resized();
    return false;
  });
  Widget()->installEventFilter(resizeHook_.get());
}

// The children that joined before this widget was made get theirs now, under a widget that
// has every setting of its own already (a form's font), so none is restyled afterwards.
void TWinControl::WidgetMade() {
  for (std::size_t i = 0; i < controls_.size(); ++i) PlaceChild(*controls_[i]);
  AlignControls();
}

// A child's widget goes in at once if it has one; else it is made now, when this control has
// a widget and makes its children's, or later.
void TWinControl::PlaceChild(TControl& control) {
  if (control.HasWidget())
    AttachWidget(control);
  else if (HasWidget() && MakesChildWidgets())
    control.MakeWidget();  // which puts it in place
}

void TWinControl::MakeChildWidgets() {
  if (!HasWidget()) return;  // InitWidget makes them
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (!controls_[i]->HasWidget()) controls_[i]->MakeWidget();
}

// What this control owns goes first (newest first, as TComponent would), while this widget
// still stands: each widget then leaves the tree on its own, where taking whole subtrees out
// of their windows first would restyle every widget in them on its way to deletion. Controls
// shown here but owned elsewhere are then taken out, so Qt does not delete their widgets.
TWinControl::~TWinControl() {
  DestroyComponents();
  DetachControls();
}

void TWinControl::DetachControls() noexcept {
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw Exception("control index " + std::to_string(index) + " out of range");
  return controls_[static_cast<std::size_t>(index)];
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

void TWinControl::CheckChild(const TControl& control) const {
  const TClass* base = ClassType().ChildBase();
  if (base == nullptr || !control.InheritsFrom(*base))
    throw Exception("a " + ClassType().Name() + " cannot hold a " + control.ClassType().Name());
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  ControlInserted(*control);
  PlaceChild(*control);
}

// Looked for from the newest: controls mostly leave newest first, as their owner destroys them.
void TWinControl::RemoveControl(TControl* control) {
  const auto it = std::find(controls_.rbegin(), controls_.rend(), control);
  if (it == controls_.rend()) return;
  controls_.erase(std::next(it).base());
  ControlRemoved(*control);
}

void TWinControl::ControlInserted(TControl& /*control*/) {}
void TWinControl::ControlRemoved(TControl& /*control*/) {}

void TWinControl::AttachWidget(TControl& control) {
  QWidget* widget = control.Widget();
  if (widget->parentWidget() != ClientWidget()) widget->setParent(ClientWidget());
  control.PlaceAt(control.Left(), control.Top(), control.Width(), control.Height());
  // A widget nobody hid shows with its parent by itself; one hidden, or put into a parent
  // already on the screen, is shown (or hidden) here.
  const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
  if (!control.Visible() || hidden || ClientWidget()->isVisible()) widget->setVisible(control.Visible());
  if (control.Align() != TAlign::alNone) AlignControls();
}

void TWinControl::SetTabOrder(int order) {
  tabOrder_ = order;
  if (!Loading() && Parent() != nullptr) Parent()->UpdateTabOrder();
}

void TWinControl::UpdateTabOrder() {
  if (Parent() != nullptr) Parent()->UpdateTabOrder();
}

bool TWinControl::Focused() const { return HasWidget() && Widget()->hasFocus(); }

void TWinControl::SetFocus() { MakeWidget()->setFocus(Qt::OtherFocusReason); }

void TWinControl::Resized() {
  TakeBoundsFromWidget();
  AlignControls();
}

// The usual docking order: top and bottom bands take the full width first, then left and
// right take what height is left, and a client-aligned control fills the rest.
void TWinControl::AlignControls() {
  if (!HasWidget()) return;  // InitWidget aligns
  QRect rest = ClientWidget()->contentsRect();
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (TControl* c : controls_) {
      if (c->Align() != pass) continue;
      QRect r;
      switch (pass) {
      case TAlign::alTop:
        r = QRect(rest.left(), rest.top(), rest.width(), c->Height());
        rest.setTop(rest.top() + c->Height());
        break;
      case TAlign::alBottom:
        r = QRect(rest.left(), rest.bottom() + 1 - c->Height(), rest.width(), c->Height());
        rest.setBottom(rest.bottom() - c->Height());
        break;
      case TAlign::alLeft:
        r = QRect(rest.left(), rest.top(), c->Width(), rest.height());
        rest.setLeft(rest.left() + c->Width());
        break;
      case TAlign::alRight:
        r = QRect(rest.right() + 1 - c->Width(), rest.top(), c->Width(), rest.height());
        rest.setRight(rest.right() - c->Width());
        break;
      default: r = rest; break;
      }
      c->PlaceAt(r.x(), r.y(), r.width(), r.height());
    }
  }
}

void TWinControl::ScaleBy(int multiplier, int divisor) {
  TControl::ScaleBy(multiplier, divisor);
  for (TControl* c : controls_) c->ScaleBy(multiplier, divisor);
  AlignControls();
}

std::vector<TWinControl*> TWinControl::TabChildren() const {
  std::vector<TWinControl*> children;
  for (TControl* c : controls_) {
    if (!c->HasWidget()) continue;  // not made yet: see MakeChildWidgets
    if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  return children;
}

void TWinControl::CollectTabOrder(std::vector<QWidget*>& chain) const {
  for (TWinControl* child : TabChildren()) {
    if (child->Widget()->focusPolicy() != Qt::NoFocus) chain.push_back(child->Widget());
    child->CollectTabOrder(chain);
  }
}

QWidget* TWinControl::LastInTabOrder() const {
  const std::vector<TWinControl*> children = TabChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (QWidget* last = (*it)->LastInTabOrder()) return last;
  return HasWidget() && Widget()->focusPolicy() != Qt::NoFocus ? Widget() : nullptr;
}

// Up from this control: at each level the siblings before it in keyboard order, last first,
// then the parent itself. Only the controls on the way and their earlier siblings are looked
// at, so a page's first show costs what the page holds, not what the window holds.
QWidget* TWinControl::TabPredecessor() const {
  for (const TWinControl* c = this; c->Parent() != nullptr; c = c->Parent()) {
    const TWinControl& parent = *c->Parent();
    const std::vector<TWinControl*> siblings = parent.TabChildren();
    const auto at = std::find(siblings.begin(), siblings.end(), c);
    for (auto it = std::make_reverse_iterator(at); it != siblings.rend(); ++it)
      if (QWidget* last = (*it)->LastInTabOrder()) return last;
    if (parent.HasWidget() && parent.Widget()->focusPolicy() != Qt::NoFocus) return parent.Widget();
  }
  return nullptr;
}

void TWinControl::InsertTabOrder(const TWinControl& control) {
  if (Parent() != nullptr) Parent()->InsertTabOrder(control);
}

bool TWinControl::Closing() const { return Parent() != nullptr && Parent()->Closing(); }
