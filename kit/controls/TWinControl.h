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

  // Position in the parent's keyboard order; lower comes first.
  [[nodiscard]] int TabOrder() const noexcept { return tabOrder_; }
  void SetTabOrder(int order);
  // Brings the keyboard order of the window up to date (the form keeps it; other controls
  // pass the request up).
  virtual void UpdateTabOrder();
  [[nodiscard]] bool Focused() const;
  void SetFocus();

  void ScaleBy(int multiplier, int divisor) override;

  // Lays the aligned children out in the client area.
  void AlignControls();

  // The widgets that take the focus in this control and its children, in keyboard order.
  void CollectTabOrder(std::vector<QWidget*>& chain) const;

protected:
  TWinControl(TComponent* owner, std::unique_ptr<QWidget> widget);
  explicit TWinControl(TComponent* owner);

  void InitWidget() override;
  // Whether children get their widgets as they come (the default, once this control has its
  // own widget); otherwise they wait until MakeChildWidgets.
  [[nodiscard]] virtual bool MakesChildWidgets() const { return HasWidget(); }
  // Makes the widgets of the children that have none yet.
  void MakeChildWidgets();

  // The widget children's widgets live in.
  [[nodiscard]] virtual QWidget* ClientWidget() const;
  // Raises Exception when `control` cannot be a child of this one.
  virtual void CheckChild(const TControl& control) const;
  // Put a new child's widget in place, and take a leaving child's widget out.
  virtual void AttachWidget(TControl* control);
  virtual void DetachWidget(TControl* control);
  // Takes every child out (they stay with their owners). Destructors of classes that
  // override DetachWidget call this first.
  void DetachControls() noexcept;
  // Qt resized the widget.
  virtual void Resized();

private:
  friend class TControl;
  void HookWidget();
  void PlaceChild(TControl* control);
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;  // non-owning, in order of insertion
  int tabOrder_ = 0;
  std::unique_ptr<kit::qt::EventHook> resizeHook_;
};
