// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TreeNodeModel: a tree view's entries as Qt's item views see them: a view over the TTreeNodes, which it
// never owns.

#include <QAbstractItemModel>

class TTreeNode;
class TTreeNodes;

namespace kit::qt {

class TreeNodeModel final : public QAbstractItemModel {
public:
  // Made with the widget of the tree view the entries belong to, and owned by that widget.
  TreeNodeModel(TTreeNodes& nodes, QObject* widget);

  [[nodiscard]] QModelIndex IndexOf(const TTreeNode* node) const;
  [[nodiscard]] static TTreeNode* NodeAt(const QModelIndex& index);

  // Called by the tree view around the changes of its entries.
  void BeginAppend(const TTreeNode* parent, int position);
  void EndAppend();
  void BeginClear();
  void EndClear();
  void TextChanged(const TTreeNode& node);
  // The entries are going, and the widget may outlive them: it shows none from now on.
  void Forget();

  // A few words for assistive technology to say with `node` (its description), replacing any
  // note of another entry; none for a null node or an empty note.
  void SetNote(const TTreeNode* node, const QString& note);

  [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
  [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  [[nodiscard]] const std::vector<TTreeNode*>& ChildrenOf(const QModelIndex& parent) const;

  void TellDescription(const TTreeNode* node) const;

  TTreeNodes* nodes_;  // the user renames entries through the model; null once forgotten
  const TTreeNode* noted_ = nullptr;
  QString note_;
};

}  // namespace kit::qt
