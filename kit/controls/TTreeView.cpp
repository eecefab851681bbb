// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TTreeView.h"

#include "DevicePixels.h"
#include "Dispatch.h"
#include "PageNotice.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "TreeNodeModel.h"
#include "fixes/LateTreeFocus.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTreeView>

// The tree's widget: a Qt tree that draws the classic dotted lines between entries, and
// draws its selection only while it has the focus.
class TreeWidget : public QTreeView {
public:
  explicit TreeWidget(QWidget* parent) : QTreeView(parent) {}

protected:
  // Without the focus, selected entries are drawn in the colours of unselected ones. Every
  // row and branch is painted with this option, so the widget's own palette stays untouched.
  void initViewItemOption(QStyleOptionViewItem* option) const override {
    QTreeView::initViewItemOption(option);
    kit::Dispatch([&] {
      if (hasFocus()) return;
      QPalette& p = option->palette;
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Highlight, p.color(group, QPalette::Base));
        p.setColor(group, QPalette::HighlightedText, p.color(group, QPalette::Text));
      }
    });
  }
  void focusInEvent(QFocusEvent* event) override {
    QTreeView::focusInEvent(event);
    kit::Dispatch([&] {
      viewport()->update();
      kit::qt::LateTreeFocus::ViewFocused(*this);
    });
  }
  // What a selection change brought forward is said with its entry while the focus stays.
  void focusOutEvent(QFocusEvent* event) override {
    QTreeView::focusOutEvent(event);
    kit::Dispatch([&] {
      viewport()->update();
      if (auto* entries = dynamic_cast<kit::qt::TreeNodeModel*>(model())) entries->SetNote(nullptr, {});
    });
  }

  // Lines: in the entry's own column, a vertical line from the row's top (unless it is the
  // very first entry) to its middle, on to the bottom when a sibling follows, and a
  // horizontal line to the label; in each ancestor's column, a vertical line through the
  // row when that ancestor has a sibling below it. Entries with children get a [+]/[-] box.
  // At a screen scale other than 1 the lines are drawn as at scale 1 and enlarged onto whole
  // pixels (see PaintEnlarged), so that dots and boxes stay whole.
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override {
    kit::Dispatch([&] {
      if (!kit::qt::PaintEnlarged(*painter, rect, [&](QPainter& one) { DrawLines(&one, rect, index); }))
        DrawLines(painter, rect, index);
    });
  }

private:
  void DrawLines(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    const int indent = indentation();
    const int midY = rect.top() + rect.height() / 2;
    QPen pen(palette().color(QPalette::Dark));
    pen.setStyle(Qt::DotLine);
    painter->save();
    painter->setPen(pen);

    const QModelIndex parent = index.parent();
    const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
    const bool isFirst = !parent.isValid() && index.row() == 0;
    int x = rect.right() - indent / 2;
    painter->drawLine(x, isFirst ? midY : rect.top(), x, hasNext ? rect.bottom() : midY);
    painter->drawLine(x, midY, rect.right(), midY);

    for (QModelIndex a = parent; a.isValid(); a = a.parent()) {
      x -= indent;
      if (a.sibling(a.row() + 1, 0).isValid()) painter->drawLine(x, rect.top(), x, rect.bottom());
    }

    if (model()->hasChildren(index)) {
      const int cx = rect.right() - indent / 2;
      const QRect box(cx - 4, midY - 4, 8, 8);
      painter->setPen(palette().color(QPalette::Dark));
      painter->setBrush(palette().color(QPalette::Base));
      painter->drawRect(box);
      painter->setPen(palette().color(QPalette::Text));
      painter->drawLine(cx - 2, midY, cx + 2, midY);
      if (!isExpanded(index)) painter->drawLine(cx, midY - 2, cx, midY + 2);
    }
    painter->restore();
  }
};

const TClass& TTreeView::StaticClass() {
  static const TClass cls = TClassBuilder<TTreeView>("TTreeView", &TWinControl::StaticClass())
                                .Creatable()
                                .Integer("Indent", &TTreeView::Indent, &TTreeView::SetIndent, 0, 1000)
                                .Collection<TTreeNode>(
                                    "Items", [](const TTreeView& t) { return t.Items()->TopLevel(); },
                                    [](TTreeView& t) -> TTreeNode& { return *t.Items()->Add(nullptr, ""); })
                                .Event("OnChange", &TTreeView::OnChange)
                                .Build();
  return cls;
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TTreeNodes>(*this)) {}

// The model, which the widget owns, forgets the entries before they go: the widget may outlive
// the tree for a moment (a handler destroying its tree, see TControl).
TTreeView::~TTreeView() {
  adapter_.reset();
  selected_.Unbind();
  indent_.Unbind();
  if (model_ != nullptr) model_->Forget();
  DestroyWidget();
  model_ = nullptr;
}

std::unique_ptr<QWidget> TTreeView::CreateWidget(QWidget* parent) {
  return std::make_unique<TreeWidget>(parent);
}

// The widget shows the entries through a model over them, made with it. A click: the
// selection model's signal -> WidgetSelectionChanged -> ChangeSelection -> OnChange.
void TTreeView::InitWidget() {
  TWinControl::InitWidget();
  QTreeView& view = View();
  view.setHeaderHidden(true);
  view.setRootIsDecorated(true);
  view.setUniformRowHeights(true);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  indent_.ShowWith([this](int indent) { View().setIndentation(indent); });
  model_ = new kit::qt::TreeNodeModel(*items_, &view);  // the widget owns it
  view.setModel(model_);
  selected_.ShowWith([this](TTreeNode* node) {
    showing_ = true;
    QItemSelectionModel& selection = *View().selectionModel();
    if (node == nullptr) {
      selection.clearSelection();
    } else {
      const QModelIndex index = model_->IndexOf(node);
      selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      View().scrollTo(index);  // opens the entry's parents, as a selection is always in view
    }
    showing_ = false;
  });
  adapter_ = std::make_unique<QObject>();
  QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, adapter_.get(), [this] {
    if (!showing_) kit::Dispatch([this] { WidgetSelectionChanged(); });
  });
}

QTreeView& TTreeView::View() const { return static_cast<QTreeView&>(*Widget()); }

void TTreeView::SetSelected(TTreeNode* node) {
  if (node != nullptr && &node->Owner() != items_.get())
    throw Exception("the entry '" + node->Text() + "' belongs to another tree");
  ChangeSelection(node);
}

// A page the change brings forward is noted for assistive technology, to be said with the
// entry (kit/qt/PageNotice.cpp). The handler may destroy the tree or its form (nothing of the
// tree is touched then), or choose another entry or clear them (the note is no longer this
// entry's to take).
void TTreeView::WidgetSelectionChanged() {
  const QModelIndexList selected = View().selectionModel()->selectedIndexes();
  TTreeNode* node = selected.isEmpty() ? nullptr : kit::qt::TreeNodeModel::NodeAt(selected.front());
  if (node == selected_.Get()) return;
  const kit::qt::PageNotice notice;
  selected_.TakeFromWidget(node);
  const QPointer<QObject> alive(adapter_.get());  // goes with the tree
  kit::Raise(OnChange, this, node);
  if (alive.isNull() || selected_.Get() != node || model_ == nullptr) return;
  model_->SetNote(node, notice.Text());
}

void TTreeView::ChangeSelection(TTreeNode* node) {
  if (node == selected_.Get()) return;
  selected_.Set(node);
  kit::Raise(OnChange, this, node);
}

void TTreeView::EntryAdding(const TTreeNode* parent, int position) {
  if (model_ != nullptr) model_->BeginAppend(parent, position);
}

void TTreeView::EntryAdded() {
  if (model_ != nullptr) model_->EndAppend();
}

void TTreeView::EntriesClearing() {
  if (model_ != nullptr) model_->BeginClear();
}

// Clearing the entries drops the selection; the widget's reset says nothing of it.
void TTreeView::EntriesCleared() {
  if (model_ != nullptr) model_->EndClear();
  ChangeSelection(nullptr);
}

void TTreeView::EntryChanged(const TTreeNode& node) {
  if (model_ != nullptr) model_->TextChanged(node);
}
