#pragma once
// TControl: a component with a place and size inside a parent control, drawn by a Qt widget.

#include "ControlTypes.h"
#include "object/TComponent.h"

#include <memory>

class QWidget;
class TWinControl;

class TControl : public TComponent {
public:
  ~TControl() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // Place and size in the parent's client area, in pixels.
  [[nodiscard]] int Left() const noexcept { return left_; }
  [[nodiscard]] int Top() const noexcept { return top_; }
  [[nodiscard]] int Width() const noexcept { return width_; }
  [[nodiscard]] int Height() const noexcept { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);

  // alClient fills the parent's client area and follows it; alNone keeps place and size.
  [[nodiscard]] TAlign Align() const noexcept { return align_; }
  void SetAlign(TAlign align);

  [[nodiscard]] TWinControl* Parent() const noexcept { return parent_; }
  // Moves the control into `parent` (or out of any parent when null). Raises Exception when
  // `parent` cannot hold this kind of control.
  void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  [[nodiscard]] TComponent* GetParentComponent() const override;

  [[nodiscard]] bool Visible() const noexcept { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible, and so is every parent up to a shown form.
  [[nodiscard]] bool Showing() const;

  // Multiplies place and size by multiplier/divisor (see TForm's text-height scaling).
  virtual void ScaleBy(int multiplier, int divisor);

  // The widget that draws this control, made when first asked for. For the library and its
  // tests.
  [[nodiscard]] QWidget* Widget() const;
  [[nodiscard]] bool HasWidget() const noexcept { return widget_ != nullptr; }

protected:
  // A control whose widget is made at once: `widget` is made under HomeWidget(owner), or
  // without a parent.
  TControl(TComponent* owner, std::unique_ptr<QWidget> widget);
  // A control whose widget is made when it is needed, by CreateWidget.
  explicit TControl(TComponent* owner);

  // Makes the widget of a control of the second kind, under `parent`.
  virtual std::unique_ptr<QWidget> CreateWidget(QWidget* parent);
  // The widget was just made: it takes what the control holds. Overrides call the base first.
  virtual void InitWidget();

  // Where a new control's widget waits for the control's parent: under the owner's widget
  // when the owner is a control, else nowhere (null).
  static QWidget* HomeWidget(TComponent* owner);

  // Leaves the parent control on the way to destruction: the widget is not moved out first,
  // as it goes with this control.
  void LeaveParent() noexcept;

  // Puts the stored place and size on the widget.
  virtual void ApplyBounds();
  // Takes the place and size Qt gave the widget (a layout or the user moved it).
  virtual void TakeBoundsFromWidget();
  void StoreBounds(int left, int top, int width, int height) noexcept;

private:
  friend class TWinControl;
  // Makes the widget, under the parent's client widget (or HomeWidget), and puts it in place.
  void MakeWidget();

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  TWinControl* parent_ = nullptr;
  std::unique_ptr<QWidget> widget_;
};
