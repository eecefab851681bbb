// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TWinControl: a control that can take the focus and hold child controls.

#include "TControl.h"

#include <memory>
#include <vector>

namespace kit::qt {
class EventHook;
}  // namespace kit::qt

class QWidget;

class TWinControl : public TControl {
public:
  ~TWinControl() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] int ControlCount() const noexcept { return static_cast<int>(controls_.size()); }
  [[nodiscard]] TControl* Controls(int index) const;
  void ReserveChildren(std::size_t count) override { controls_.reserve(controls_.size() + count); }

  // Position in the parent's keyboard order; lower comes first.
  [[nodiscard]] int TabOrder() const noexcept { return tabOrder_; }
  void SetTabOrder(int order);
  // Brings the keyboard order of the window up to date (the form keeps it; other controls
  // pass the request up).
  virtual void UpdateTabOrder();
  // Brings `control` (this one or inside it), whose widgets were made just now, into the
  // window's keyboard order after what comes before it, leaving the rest as it is (the form
  // does it; other controls pass the request up).
  virtual void InsertTabOrder(const TWinControl& control);
  [[nodiscard]] bool Focused() const;
  void SetFocus();

  void ScaleBy(int multiplier, int divisor) override;

  // Lays the aligned children out in the client area.
  void AlignControls();

  // The widgets that take the focus in this control and its children, in keyboard order.
  void CollectTabOrder(std::vector<QWidget*>& chain) const;
  // The last widget taking the focus in the window's keyboard order before this control and
  // its children; null when none does.
  [[nodiscard]] QWidget* TabPredecessor() const;
  // Whether the window this control is in is going away (a form being destroyed): its
  // controls then leave without bringing anything up to date on the screen.
  [[nodiscard]] virtual bool Closing() const;

  // The widget children's widgets live in; null while this control has no widget.
  [[nodiscard]] virtual QWidget* ClientWidget() const;
  // Raises Exception when `control` cannot be a child of this one.
  virtual void CheckChild(const TControl& control) const;

protected:
  explicit TWinControl(TComponent* owner);

  // Hooks the widget's resizes (a window's, or a control's that can hold others). Once the most derived
  // InitWidget is done, the children get their widgets (see MakesChildWidgets) and are laid out.
  void InitWidget() override;
  // Whether children get their widgets as soon as this control has its own (the default);
  // otherwise they wait until MakeChildWidgets.
  [[nodiscard]] virtual bool MakesChildWidgets() const { return true; }
  // Makes the widgets of the children that have none yet.
  void MakeChildWidgets();

  // A control joined this one, or left it (SetParent), whether or not either has a widget.
  virtual void ControlInserted(TControl& control);
  virtual void ControlRemoved(TControl& control);
  // A child's new widget goes in place.
  virtual void AttachWidget(TControl& control);
  // Takes every child out (they stay with their owners). Destructors of classes that
  // override ControlRemoved call this first, while they are still whole.
  void DetachControls() noexcept;
  // Qt resized the widget.
  virtual void Resized();

private:
  void WidgetMade() final;
  friend class TControl;  // SetParent and MakeWidget: the one way in and out
  void PlaceChild(TControl& control);
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The children with widgets, in keyboard order.
  [[nodiscard]] std::vector<TWinControl*> TabChildren() const;
  // The last widget taking the focus in this control and its children, or null.
  [[nodiscard]] QWidget* LastInTabOrder() const;

  std::vector<TControl*> controls_;  // non-owning, in order of insertion
  int tabOrder_ = 0;
  std::unique_ptr<kit::qt::EventHook> resizeHook_;
};
