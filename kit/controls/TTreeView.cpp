#include "TTreeView.h"

#include "Dispatch.h"
#include "TClass.h"
#include "TClassBuilder.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"

#include <QHeaderView>
#include <QTreeWidget>

const TClass& TTreeView::StaticClass() {
  static const TClass cls =
      TClassBuilder<TTreeView>("TTreeView", &TWinControl::StaticClass())
          .Creatable()
          .Integer("Indent", &TTreeView::SetIndent, 0, 1000)
          .Collection<TTreeNode>("Items",
                                 [](TTreeView& t) -> TTreeNode& { return *t.Items()->Add(nullptr, ""); })
          .Event("OnChange", "TTVChangedEvent", &TTreeView::OnChange)
          .Build();
  return cls;
}

TTreeView::TTreeView(TComponent* owner)
    : TWinControl(owner, std::make_unique<QTreeWidget>()), adapter_(std::make_unique<QObject>()) {
  QTreeWidget& view = View();
  view.setHeaderHidden(true);
  view.setColumnCount(1);
  view.setRootIsDecorated(true);
  view.setUniformRowHeights(true);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  items_ = std::make_unique<TTreeNodes>(*this, view);
  // A click: the widget's selection signal -> SelectionChanged -> OnChange.
  QObject::connect(&view, &QTreeWidget::itemSelectionChanged, adapter_.get(),
                   [this] { Dispatch([this] { SelectionChanged(); }); });
}

TTreeView::~TTreeView() = default;

QTreeWidget& TTreeView::View() const { return static_cast<QTreeWidget&>(*Widget()); }

TTreeNode* TTreeView::Selected() const {
  const QList<QTreeWidgetItem*> selected = View().selectedItems();
  return selected.isEmpty() ? nullptr : NodeOf(selected.front());
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node == nullptr) {
    View().clearSelection();
    return;
  }
  View().setCurrentItem(node->WidgetItem());
  node->WidgetItem()->setSelected(true);
}

int TTreeView::Indent() const { return View().indentation(); }

void TTreeView::SetIndent(int indent) { View().setIndentation(indent); }

void TTreeView::SelectionChanged() {
  TTreeNode* selected = Selected();
  if (selected == lastSelected_) return;
  lastSelected_ = selected;
  if (OnChange) OnChange(this, selected);
}
