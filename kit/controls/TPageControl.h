// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TPageControl: a stack of pages (TTabSheet) of which exactly one shows, with a tab per visible tab.

#include "TWinControl.h"

#include <memory>
#include <vector>

namespace kit::qt {
class EventHook;
}  // namespace kit::qt

class TTabSheet;
class PageControlWidget;
class QObject;
class QTabBar;
class QWidget;

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] int PageCount() const noexcept { return static_cast<int>(pages_.size()); }
  [[nodiscard]] TTabSheet* Pages(int index) const;
  [[nodiscard]] int IndexOfPage(const TTabSheet* page) const;

  // The page showing; null only when there are no pages. Setting a page of another page
  // control raises Exception; setting null while there are pages changes nothing.
  [[nodiscard]] TTabSheet* ActivePage() const noexcept { return activePage_; }
  void SetActivePage(TTabSheet* page);

  // Shows the next (or previous) page that has a visible tab, as Ctrl+Tab does; does nothing
  // when no other page has one.
  void SelectNextPage(bool forward);

  // Brings the tab strip up to date with the pages' captions and tab visibility.
  void UpdateTabs();

  void Loaded() override;
  [[nodiscard]] QWidget* ClientWidget() const override;

protected:
  [[nodiscard]] std::unique_ptr<QWidget> CreateWidget(QWidget* parent) override;
  void InitWidget() override;
  void ApplyBounds() override;
  void ControlInserted(TControl& control) override;
  void ControlRemoved(TControl& control) override;
  void AttachWidget(TControl& control) override;

private:
  [[nodiscard]] PageControlWidget& View() const;
  QTabBar& Tabs();  // the tab strip, made on first use
  // Lays the pages out now, shown or not, so that their places and sizes are known.
  void LayOutPages();
  void ShowActivePage();

  friend class TTabSheet;  // puts its widget in the stack as soon as it is made (AttachWidget)

  std::vector<TTabSheet*> pages_;     // non-owning, in page order
  std::vector<TTabSheet*> tabPages_;  // the page of each tab in the strip
  TTabSheet* activePage_ = nullptr;
  std::unique_ptr<kit::qt::EventHook> keyHook_;
  std::unique_ptr<QObject> adapter_;  // receives the tab strip's signals; goes before the widget
};
