// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TPageControl.h"

#include "Dispatch.h"
#include "PageNotice.h"
#include "QtBridge.h"
#include "TTabSheet.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

// The widget: a tab strip over a framed stack of pages. The strip is made when a first tab is
// needed and hidden while there is none; the stack shows the active page, and its frame alone
// while it holds no page. Every page is given the page area at once, shown or not, so its size
// is always known.
class PageControlWidget : public QWidget {
public:
  explicit PageControlWidget(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    stack_->setFrameShape(QFrame::StyledPanel);
  }

  [[nodiscard]] QStackedWidget& Stack() const { return *stack_; }
  [[nodiscard]] QTabBar* Tabs() const { return tabs_; }
  QTabBar& MakeTabs() {
    if (tabs_ == nullptr) {
      tabs_ = new QTabBar(this);
      tabs_->setDrawBase(false);
    }
    return *tabs_;
  }
  // Shows `page`; a page brought forward is noted for assistive technology. A page out of
  // sight takes no updates: the stack turns updates off and on again over all it holds on each
  // switch, which otherwise walks every widget of every page, and a form's page shows would
  // cost the square of its size.
  void ShowPage(QWidget& page) {
    QWidget* current = stack_->currentWidget();
    page.setUpdatesEnabled(true);  // also when the stack chose it itself, as a page left
    if (&page == current) return;
    stack_->setCurrentWidget(&page);
    if (current != nullptr) current->setUpdatesEnabled(false);
    kit::qt::PageNotice::PageShown(page);
  }
  // A page joins the stack out of sight, unless the stack held none: the stack brings its
  // first page forward by itself.
  void AddPage(QWidget* page) {
    const bool first = stack_->count() == 0;
    if (!first) page->setUpdatesEnabled(false);
    stack_->addWidget(page);
    if (first) kit::qt::PageNotice::PageShown(*page);
  }
  // Takes every page out, the one shown last, so that the stack brings none forward.
  void RemovePages() {
    QWidget* shown = stack_->currentWidget();
    for (int i = stack_->count() - 1; i >= 0; --i)
      if (stack_->widget(i) != shown) stack_->removeWidget(stack_->widget(i));
    if (shown != nullptr) stack_->removeWidget(shown);
  }

  // Places the strip and the stack, and gives every page the page area, which it returns.
  QRect Arrange() {
    const int strip = tabs_ != nullptr && tabs_->isVisibleTo(this) ? tabs_->sizeHint().height() : 0;
    if (tabs_ != nullptr) tabs_->setGeometry(0, 0, width(), strip);
    stack_->setGeometry(0, strip, width(), height() - strip);
    const QRect area = stack_->contentsRect();
    for (int i = 0; i < stack_->count(); ++i) stack_->widget(i)->setGeometry(area);
    return area;
  }

protected:
  void resizeEvent(QResizeEvent* /*event*/) override {
    kit::Dispatch([this] { Arrange(); });
  }

private:
  QTabBar* tabs_ = nullptr;
  QStackedWidget* stack_;
};

const TClass& TPageControl::StaticClass() {
  static const TClass cls =
      TClassBuilder<TPageControl>("TPageControl", &TWinControl::StaticClass())
          .Creatable()
          .Children(TTabSheet::StaticClass())
          .Reference<TTabSheet>("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage)
          .ChildrenOnly()
          .Build();
  return cls;
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {}

TPageControl::~TPageControl() {
  adapter_.reset();
  DetachControls();
}

std::unique_ptr<QWidget> TPageControl::CreateWidget(QWidget* parent) {
  return std::make_unique<PageControlWidget>(parent);
}

// Ctrl+Tab and Ctrl+Shift+Tab anywhere in the page control: the key hook -> SelectNextPage.
void TPageControl::InitWidget() {
  TWinControl::InitWidget();
  adapter_ = std::make_unique<QObject>();
  keyHook_ = std::make_unique<kit::qt::EventHook>(QEvent::KeyPress, [this](QEvent& e) {
    const auto& key = static_cast<QKeyEvent&>(e);
    if ((key.modifiers() & Qt::ControlModifier) == 0) return false;
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
    SelectNextPage(key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier) == 0);
    return true;
  });
  Widget()->installEventFilter(keyHook_.get());
}

// A click on a tab: the strip's signal -> SetActivePage.
QTabBar& TPageControl::Tabs() {
  PageControlWidget& view = View();
  if (view.Tabs() == nullptr) {
    QTabBar& tabs = view.MakeTabs();
    QObject::connect(&tabs, &QTabBar::currentChanged, adapter_.get(), [this](int index) {
      kit::Dispatch([this, index] {
        if (index >= 0 && static_cast<std::size_t>(index) < tabPages_.size())
          SetActivePage(tabPages_[static_cast<std::size_t>(index)]);
      });
    });
  }
  return *view.Tabs();
}

PageControlWidget& TPageControl::View() const { return static_cast<PageControlWidget&>(*Widget()); }

QWidget* TPageControl::ClientWidget() const { return HasWidget() ? &View().Stack() : nullptr; }

void TPageControl::ApplyBounds() {
  TWinControl::ApplyBounds();
  LayOutPages();
}

// The page the description made active is the one whose controls get widgets; the pages
// active on the way (the first, until ActivePage was read) were never shown.
void TPageControl::Loaded() {
  TWinControl::Loaded();
  if (activePage_ != nullptr) activePage_->Reveal();
  UpdateTabs();
}

void TPageControl::LayOutPages() {
  if (Loading() || !HasWidget()) return;
  const QRect area = View().Arrange();
  for (TTabSheet* page : pages_) page->PlaceAt(area.x(), area.y(), area.width(), area.height());
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount())
    throw Exception("page index " + std::to_string(index) + " out of range");
  return pages_[static_cast<std::size_t>(index)];
}

int TPageControl::IndexOfPage(const TTabSheet* page) const {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void TPageControl::ControlInserted(TControl& control) {
  auto* page = static_cast<TTabSheet*>(&control);  // CheckChild let only pages in
  pages_.push_back(page);
  if (activePage_ == nullptr)
    SetActivePage(page);
  else
    UpdateTabs();
}

void TPageControl::ControlRemoved(TControl& control) {
  auto* page = static_cast<TTabSheet*>(&control);
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const auto index = it - pages_.begin();
  pages_.erase(it);
  if (Closing()) {
    // The window is going: every page leaves the stack with the first, so that the stack does
    // not bring forward each next page as the pages leave one by one.
    if (HasWidget()) View().RemovePages();
    if (activePage_ == page) activePage_ = nullptr;
    return;
  }
  if (HasWidget() && page->HasWidget()) {
    View().Stack().removeWidget(page->Widget());
    page->Widget()->setUpdatesEnabled(true);  // out of the stack, it draws where it goes
  }
  if (activePage_ == page) {
    activePage_ = nullptr;
    if (!pages_.empty()) {
      SetActivePage(pages_[static_cast<std::size_t>(std::min<std::ptrdiff_t>(index, PageCount() - 1))]);
      return;
    }
    ShowActivePage();
  }
  UpdateTabs();
}

// A page's widget goes into the stack as soon as it is made, before the widgets of its controls
// (TTabSheet::InitWidget): the stack shows a page it brings forward, and Qt polishes a widget
// it shows, with everything in it, even in a window not shown yet. Once in, it stays.
void TPageControl::AttachWidget(TControl& control) {
  if (View().Stack().indexOf(control.Widget()) >= 0) return;
  View().AddPage(control.Widget());
  ShowActivePage();
  UpdateTabs();
}

// While a description is read, pages become active without showing (Loaded reveals the last).
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && page->PageControl() != this)
    throw Exception("'" + page->Name() + "' is not a page of '" + Name() + "'");
  if (page == nullptr && !pages_.empty()) return;  // one page always shows
  activePage_ = page;
  if (page != nullptr && !Loading()) page->Reveal();
  ShowActivePage();
  UpdateTabs();
}

// A page whose widget is not in the stack yet (a page just moved here) shows once it is
// (AttachWidget). With no active page there is no page in the stack either.
void TPageControl::ShowActivePage() {
  if (HasWidget() && activePage_ != nullptr && activePage_->HasWidget() &&
      View().Stack().indexOf(activePage_->Widget()) >= 0)
    View().ShowPage(*activePage_->Widget());
}

void TPageControl::SelectNextPage(bool forward) {
  const int count = PageCount();
  if (count == 0) return;
  const int start = std::max(0, IndexOfPage(activePage_));
  for (int step = 1; step < count; ++step) {
    const int i = ((forward ? start + step : start - step) % count + count) % count;
    TTabSheet* page = pages_[static_cast<std::size_t>(i)];
    if (page->TabVisible()) {
      SetActivePage(page);
      return;
    }
  }
}

void TPageControl::UpdateTabs() {
  if (Loading() || !HasWidget()) return;  // Loaded, or the widget's making, brings it up to date
  const bool anyTab =
      std::any_of(pages_.begin(), pages_.end(), [](const TTabSheet* p) { return p->TabVisible(); });
  if (anyTab || View().Tabs() != nullptr) {  // no strip is made while none is needed
    QTabBar& tabs = Tabs();
    const QSignalBlocker blocker(tabs);
    while (tabs.count() > 0) tabs.removeTab(tabs.count() - 1);
    tabPages_.clear();
    for (TTabSheet* page : pages_) {
      if (!page->TabVisible()) continue;
      tabs.addTab(kit::qt::ToQString(page->Caption()));
      tabPages_.push_back(page);
      if (page == activePage_) tabs.setCurrentIndex(tabs.count() - 1);
    }
    tabs.setVisible(anyTab);
  }
  LayOutPages();
}
