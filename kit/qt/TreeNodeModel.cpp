// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TreeNodeModel.h"

#include "Dispatch.h"
#include "QtBridge.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "TTreeView.h"
#include "fixes/LateTreeFocus.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QSize>
#include <QTreeView>
#include <QWidget>

namespace kit::qt {

// One column; an index's internal pointer is its TTreeNode. Entries are only ever appended
// (or all removed at once), so a node's position, kept in the node, stays true and parent()
// costs no search.

TreeNodeModel::TreeNodeModel(TTreeNodes& nodes, QObject* widget)
    : QAbstractItemModel(widget), nodes_(&nodes) {}

TTreeNode* TreeNodeModel::NodeAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TTreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TreeNodeModel::IndexOf(const TTreeNode* node) const {
  if (node == nullptr) return {};
  const std::vector<TTreeNode*>& level =
      node->Parent() != nullptr ? node->Parent()->Children() : nodes_->TopLevel();
  return createIndex(node->Index(), 0, level[static_cast<std::size_t>(node->Index())]);
}

const std::vector<TTreeNode*>& TreeNodeModel::ChildrenOf(const QModelIndex& parent) const {
  static const std::vector<TTreeNode*> none;
  const TTreeNode* node = NodeAt(parent);
  if (node != nullptr) return node->Children();
  return nodes_ != nullptr ? nodes_->TopLevel() : none;
}

void TreeNodeModel::BeginAppend(const TTreeNode* parent, int position) {
  beginInsertRows(IndexOf(parent), position, position);
}

void TreeNodeModel::EndAppend() { endInsertRows(); }

// The note goes with the entries: nothing is told of it, as the reset tells of every entry.
void TreeNodeModel::BeginClear() {
  beginResetModel();
  noted_ = nullptr;
  note_.clear();
}

void TreeNodeModel::EndClear() { endResetModel(); }

void TreeNodeModel::Forget() {
  BeginClear();
  nodes_ = nullptr;
  EndClear();
}

void TreeNodeModel::TextChanged(const TTreeNode& node) {
  const QModelIndex at = IndexOf(&node);
  dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

// The note is no entry data: nothing is drawn from it, so the view is not told. Assistive
// technology is, as it may keep descriptions it read before.
void TreeNodeModel::SetNote(const TTreeNode* node, const QString& note) {
  const TTreeNode* before = noted_;
  const QString old = note_;
  noted_ = note.isEmpty() ? nullptr : node;
  note_ = noted_ != nullptr ? note : QString();
  if (before != nullptr && (before != noted_ || old != note_)) TellDescription(before);
  if (noted_ != nullptr && (before != noted_ || old != note_)) TellDescription(noted_);
}

void TreeNodeModel::TellDescription(const TTreeNode* node) const {
  if (!QAccessible::isActive() || nodes_ == nullptr) return;
  auto* view = qobject_cast<QTreeView*>(nodes_->Owner().Widget());
  QAccessibleInterface* entry = view != nullptr ? LateTreeFocus::Find(*view, IndexOf(node)) : nullptr;
  if (entry == nullptr) return;
  QAccessibleEvent event(entry, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

// Every question Qt asks goes through Dispatch, which answers an empty index, no rows or no
// data should our code raise.
QModelIndex TreeNodeModel::index(int row, int column, const QModelIndex& parent) const {
  return Dispatch(
      [&]() -> QModelIndex {
        const std::vector<TTreeNode*>& children = ChildrenOf(parent);
        if (column != 0 || row < 0 || static_cast<std::size_t>(row) >= children.size()) return {};
        return createIndex(row, 0, children[static_cast<std::size_t>(row)]);
      },
      QModelIndex());
}

QModelIndex TreeNodeModel::parent(const QModelIndex& child) const {
  return Dispatch(
      [&] {
        const TTreeNode* node = NodeAt(child);
        return node != nullptr ? IndexOf(node->Parent()) : QModelIndex();
      },
      QModelIndex());
}

int TreeNodeModel::rowCount(const QModelIndex& parent) const {
  return Dispatch([&] { return parent.column() > 0 ? 0 : static_cast<int>(ChildrenOf(parent).size()); }, 0);
}

int TreeNodeModel::columnCount(const QModelIndex& /*parent*/) const { return 1; }

// Rows are as high as the tree's text and three pixels, as tree lists are drawn: the view
// asks each entry for its size hint, so the rows follow the tree's font with no item
// delegate of our own. Only the height is given; the single column is as wide as the view.
QVariant TreeNodeModel::data(const QModelIndex& index, int role) const {
  return Dispatch(
      [&]() -> QVariant {
        const TTreeNode* node = NodeAt(index);
        if (node == nullptr) return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return ToQString(node->Text());
        case Qt::SizeHintRole: {
          const QWidget* view = nodes_ != nullptr ? nodes_->Owner().Widget() : nullptr;
          return view != nullptr ? QSize(-1, view->fontMetrics().height() + 3) : QVariant();
        }
        case Qt::AccessibleDescriptionRole: return node == noted_ ? note_ : QString();
        default: return {};
        }
      },
      QVariant());
}

// The user's in-place edit of a label; refused if taking it raises.
bool TreeNodeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  return Dispatch(
      [&] {
        TTreeNode* node = NodeAt(index);
        if (node == nullptr || role != Qt::EditRole) return false;
        node->SetText(FromQString(value.toString()));  // which tells this model
        return true;
      },
      false);
}

Qt::ItemFlags TreeNodeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// The header is hidden; this keeps what assistive technology reads of it empty too (the
// default would be the column's number).
QVariant TreeNodeModel::headerData(int /*section*/, Qt::Orientation /*orientation*/, int /*role*/) const {
  return {};
}

}  // namespace kit::qt
