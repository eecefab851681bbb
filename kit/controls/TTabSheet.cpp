// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TTabSheet.h"

#include "TPageControl.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QWidget>

const TClass& TTabSheet::StaticClass() {
  static const TClass cls =
      TClassBuilder<TTabSheet>("TTabSheet", &TWinControl::StaticClass())
          .Creatable()
          .Children(TControl::StaticClass())
          .String("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption)
          .Boolean("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible)
          .Integer("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, -1, 32767)
          .Build();
  return cls;
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {}

std::unique_ptr<QWidget> TTabSheet::CreateWidget(QWidget* parent) {
  return std::make_unique<QWidget>(parent);
}

// The page joins its page control's stack before its controls get their widgets (see
// TPageControl::AttachWidget).
void TTabSheet::InitWidget() {
  TWinControl::InitWidget();
  Widget()->setAutoFillBackground(false);
  TPageControl* pages = PageControl();
  if (pages != nullptr && Widget()->parentWidget() == pages->ClientWidget()) pages->AttachWidget(*this);
}

// Leaves the page control while still a whole page, so that the page control can tell which
// of its pages went.
TTabSheet::~TTabSheet() { LeaveParent(); }

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

int TTabSheet::PageIndex() const {
  const TPageControl* pages = PageControl();
  return pages != nullptr ? pages->IndexOfPage(this) : -1;
}

void TTabSheet::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed();
}

void TTabSheet::SetTabVisible(bool visible) {
  tabVisible_ = visible;
  Changed();
}

void TTabSheet::SetImageIndex(int index) {
  imageIndex_ = index;
  Changed();
}

// The controls of a page that has never been the active page have no widgets: a page
// nobody opens costs none (see TControl). They are made the first time the page comes
// forward, and join the window's keyboard order then.
void TTabSheet::Reveal() {
  if (shown_) return;
  shown_ = true;
  if (ControlCount() == 0) return;
  MakeChildWidgets();
  InsertTabOrder(*this);
}

void TTabSheet::Changed() {
  if (TPageControl* pages = PageControl()) pages->UpdateTabs();
}

// A page fills its page control's page area, which the page control lays out.
void TTabSheet::ApplyBounds() {}
