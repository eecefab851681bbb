// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TTabSheet: one page of a TPageControl, filling the page control's page area.

#include "TWinControl.h"

#include <string>

class QWidget;
class TPageControl;

class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] const std::string& Caption() const noexcept { return caption_; }
  void SetCaption(const std::string& caption);
  // Whether the page has a tab; pages without one are reached only through ActivePage.
  [[nodiscard]] bool TabVisible() const noexcept { return tabVisible_; }
  void SetTabVisible(bool visible);
  // Kept for the description's sake only (written back out as read): there is no image list,
  // and a tab shows its caption alone.
  [[nodiscard]] int ImageIndex() const noexcept { return imageIndex_; }
  void SetImageIndex(int index);

  [[nodiscard]] TPageControl* PageControl() const;
  // Position among the page control's pages, or -1 outside one.
  [[nodiscard]] int PageIndex() const;

protected:
  [[nodiscard]] std::unique_ptr<QWidget> CreateWidget(QWidget* parent) override;
  void InitWidget() override;
  void ApplyBounds() override;
  // A page makes the widgets of its controls when it is first shown.
  [[nodiscard]] bool MakesChildWidgets() const override { return shown_; }

private:
  friend class TPageControl;  // tells a page it is about to show

  void Changed();
  // The page is about to show: its controls get their widgets, if they have none yet.
  void Reveal();

  std::string caption_;
  bool tabVisible_ = true;
  bool shown_ = false;  // has been the active page
  int imageIndex_ = -1;
};
