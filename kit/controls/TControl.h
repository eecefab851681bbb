// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TControl: a component with a place and size inside a parent control, drawn by a Qt widget.

#include "ControlTypes.h"
#include "WidgetValue.h"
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
  // The range of a place (Left, Top) and of a size (Width, Height) its properties take.
  static constexpr int kMinPlace = -32768;
  static constexpr int kMaxPlace = 32767;
  static constexpr int kMaxSize = 32767;
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Where the parent's layout puts the control (alignment, a page control's page area):
  // as SetBounds, without asking the parent to lay out again.
  void PlaceAt(int left, int top, int width, int height);

  // alClient fills the parent's client area and follows it; alNone keeps place and size.
  [[nodiscard]] TAlign Align() const noexcept { return align_; }
  void SetAlign(TAlign align);

  [[nodiscard]] TWinControl* Parent() const noexcept { return parent_; }
  // Moves the control into `parent` (or out of any parent when null). Raises Exception when
  // `parent` cannot hold this kind of control.
  void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  [[nodiscard]] TComponent* GetParentComponent() const override;

  // Whether the control takes input; a disabled control is drawn greyed.
  [[nodiscard]] bool Enabled() const noexcept { return enabled_.Get(); }
  void SetEnabled(bool enabled) { enabled_.Set(enabled); }

  [[nodiscard]] bool Visible() const noexcept { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible, and so is every parent up to a shown form.
  [[nodiscard]] bool Showing() const;

  // Multiplies place and size by multiplier/divisor (see TForm's text-height scaling), each
  // kept within its property's range.
  virtual void ScaleBy(int multiplier, int divisor);
  [[nodiscard]] static int ScaledPlace(int place, int multiplier, int divisor);
  [[nodiscard]] static int ScaledSize(int size, int multiplier, int divisor);

  // The widget that draws this control, or null while it has none. Looking never makes one.
  [[nodiscard]] QWidget* Widget() const noexcept { return widget_.get(); }
  [[nodiscard]] bool HasWidget() const noexcept { return widget_ != nullptr; }
  // Makes the widget now, if the control has none yet (CreateWidget, then InitWidget), with
  // the control's place and size, parent or not, and returns it. Controls get their widgets by themselves
  // when their parent has one; this is for code that needs a widget before that.
  QWidget* MakeWidget();

protected:
  explicit TControl(TComponent* owner);

  // The two steps every control's widget is made in, for every control and on every path.
  // CreateWidget makes the bare widget under `parent` (null: a window of its own).
  // InitWidget then gives it what the control holds; overrides call their base first.
  [[nodiscard]] virtual std::unique_ptr<QWidget> CreateWidget(QWidget* parent) = 0;
  virtual void InitWidget();

  // Drops the widget before the control's own data goes, for a control whose widget shows
  // data the control keeps (a tree's entries). The control's own values bound to the widget
  // (kit::WidgetValue) are unbound by the caller first.
  void DestroyWidget() noexcept;

  // Leaves the parent control on the way to destruction: the widget is not moved out first,
  // as it goes with this control.
  void LeaveParent() noexcept;

  // Puts the stored place and size on the widget.
  virtual void ApplyBounds();
  // Takes the place and size Qt gave the widget (the user moved or resized a window).
  virtual void TakeBoundsFromWidget();
  void StoreBounds(int left, int top, int width, int height) noexcept;

private:
  // After InitWidget: a control that holds others gives them their widgets (TWinControl).
  virtual void WidgetMade() {}

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  kit::WidgetValue<bool> enabled_{true};
  TWinControl* parent_ = nullptr;
  std::unique_ptr<QWidget> widget_;
};
