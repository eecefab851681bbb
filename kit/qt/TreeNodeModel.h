#pragma once
// TreeNodeModel: a tree view's entries as Qt's item views see them; it owns the TTreeNodes.

#include "TTreeNodes.h"

#include <QAbstractItemModel>

class QWidget;
class TTreeView;

namespace kit::qt {

class TreeNodeModel final : public QAbstractItemModel {
public:
  // A child of `view`, so the entries live exactly as long as the widget that shows them.
  TreeNodeModel(TTreeView& owner, QWidget& view);
  ~TreeNodeModel() override;

  [[nodiscard]] TTreeNodes& Nodes() noexcept { return nodes_; }
  [[nodiscard]] QModelIndex IndexOf(const TTreeNode* node) const;
  [[nodiscard]] static TTreeNode* NodeAt(const QModelIndex& index);

  // Called by TTreeNodes around its changes.
  void BeginAppend(const TTreeNode* parent, int position);
  void EndAppend();
  void BeginClear();
  void EndClear();
  void TextChanged(const TTreeNode* node);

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

  QWidget& view_;
  TTreeNodes nodes_;
};

}  // namespace kit::qt
