#include "TPageControl.h"

#include "Dispatch.h"
#include "QtBridge.h"
#include "TTabSheet.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

// The widget: a tab strip over a framed stack of pages. The strip holds a tab for each page
// whose tab is visible, and is hidden when there is none (it is made when a first tab is
// needed); the stack shows the active page. The stack's first widget is an empty placeholder
// that shows while there is no page. Every page is given the page area at once, shown or
// not, so its size is always known.
class PageControlWidget : public QWidget {
public:
  explicit PageControlWidget(QWidget* parent) : QWidget(parent), stack(new QStackedWidget(this)) {
    stack->setFrameShape(QFrame::StyledPanel);
    stack->addWidget(new QWidget(stack));
  }

  void Arrange() {
    const int strip = tabs != nullptr && tabs->isVisibleTo(this) ? tabs->sizeHint().height() : 0;
    if (tabs != nullptr) tabs->setGeometry(0, 0, width(), strip);
    stack->setGeometry(0, strip, width(), height() - strip);
    const QRect area = stack->contentsRect();
    for (int i = 0; i < stack->count(); ++i) stack->widget(i)->setGeometry(area);
  }

  QTabBar* tabs = nullptr;
  QStackedWidget* stack;
  std::vector<TTabSheet*> tabPages;  // the page of each tab

protected:
  void resizeEvent(QResizeEvent* /*event*/) override { Arrange(); }
};

const TClass& TPageControl::StaticClass() {
  static const TClass cls =
      TClassBuilder<TPageControl>("TPageControl", &TWinControl::StaticClass())
          .Creatable()
          .Children(TTabSheet::StaticClass())
          .Reference<TTabSheet>("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage)
          .Build();
  return cls;
}

TPageControl::TPageControl(TComponent* owner)
    : TWinControl(owner, std::make_unique<PageControlWidget>(HomeWidget(owner))) {
  keyHook_ = std::make_unique<kit::qt::EventHook>(QEvent::KeyPress, [this](QEvent& e) {
    const auto& key = static_cast<QKeyEvent&>(e);
    if ((key.modifiers() & Qt::ControlModifier) == 0) return false;
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
    SelectNextPage(key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier) == 0);
    return true;
  });
  Widget()->installEventFilter(keyHook_.get());
}

TPageControl::~TPageControl() {
  if (View().tabs != nullptr) QObject::disconnect(View().tabs, nullptr, View().tabs, nullptr);
  DetachControls();
}

// A click on a tab: the strip's signal -> SetActivePage.
QTabBar& TPageControl::Tabs() {
  PageControlWidget& view = View();
  if (view.tabs == nullptr) {
    view.tabs = new QTabBar(&view);
    view.tabs->setDrawBase(false);
    QObject::connect(view.tabs, &QTabBar::currentChanged, view.tabs, [this](int index) {
      kit::Dispatch([this, index] {
        const auto& tabPages = View().tabPages;
        if (index >= 0 && static_cast<std::size_t>(index) < tabPages.size())
          SetActivePage(tabPages[static_cast<std::size_t>(index)]);
      });
    });
  }
  return *view.tabs;
}

PageControlWidget& TPageControl::View() const { return static_cast<PageControlWidget&>(*Widget()); }

QWidget* TPageControl::ClientWidget() const { return View().stack; }

void TPageControl::ApplyBounds() {
  TWinControl::ApplyBounds();
  LayOutPages();
}

void TPageControl::Loaded() {
  TWinControl::Loaded();
  UpdateTabs();
}

void TPageControl::LayOutPages() {
  if (Loading()) return;
  View().Arrange();
  for (TTabSheet* page : pages_) page->TakeBoundsFromWidget();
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

void TPageControl::AttachWidget(TControl* control) {
  auto* page = static_cast<TTabSheet*>(control);  // CheckChild let only pages in
  pages_.push_back(page);
  View().stack->addWidget(page->Widget());
  if (activePage_ == nullptr) SetActivePage(page);
  UpdateTabs();
  LayOutPages();
}

void TPageControl::DetachWidget(TControl* control) {
  auto* page = static_cast<TTabSheet*>(control);
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const auto index = it - pages_.begin();
  pages_.erase(it);
  View().stack->removeWidget(page->Widget());
  if (activePage_ == page) {
    activePage_ = nullptr;
    if (!pages_.empty())
      SetActivePage(pages_[static_cast<std::size_t>(std::min<std::ptrdiff_t>(index, PageCount() - 1))]);
  }
  UpdateTabs();
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && page->PageControl() != this)
    throw Exception("'" + page->Name() + "' is not a page of '" + Name() + "'");
  activePage_ = page;
  if (page != nullptr) page->Reveal();
  View().stack->setCurrentWidget(page != nullptr ? page->Widget() : View().stack->widget(0));
  UpdateTabs();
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
  if (Loading()) return;  // Loaded brings the strip up to date once
  PageControlWidget& view = View();
  const bool anyTab =
      std::any_of(pages_.begin(), pages_.end(), [](const TTabSheet* p) { return p->TabVisible(); });
  if (anyTab || view.tabs != nullptr) {  // no strip is made while none is needed
    QTabBar& tabs = Tabs();
    const QSignalBlocker blocker(tabs);
    while (tabs.count() > 0) tabs.removeTab(tabs.count() - 1);
    view.tabPages.clear();
    for (TTabSheet* page : pages_) {
      if (!page->TabVisible()) continue;
      tabs.addTab(kit::qt::ToQString(page->Caption()));
      view.tabPages.push_back(page);
      if (page == activePage_) tabs.setCurrentIndex(tabs.count() - 1);
    }
    tabs.setVisible(anyTab);
  }
  LayOutPages();
}
