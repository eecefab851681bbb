#pragma once
// TTreeNode: one entry of a TTreeView: its label, image indices and child entries.

#include "TObject.h"

#include <string>

class QTreeWidgetItem;
class TTreeNodes;

class TTreeNode : public TObject {
public:
  ~TTreeNode() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // The label, as shown (and as edited in place by the user).
  [[nodiscard]] std::string Text() const;
  void SetText(const std::string& text);
  [[nodiscard]] int ImageIndex() const noexcept { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  [[nodiscard]] int SelectedIndex() const noexcept { return selectedIndex_; }
  void SetSelectedIndex(int index) { selectedIndex_ = index; }
  [[nodiscard]] int StateIndex() const noexcept { return stateIndex_; }
  void SetStateIndex(int index) { stateIndex_ = index; }
  [[nodiscard]] int OverlayIndex() const noexcept { return overlayIndex_; }
  void SetOverlayIndex(int index) { overlayIndex_ = index; }

  // Position among the entries of the same parent, counted from 0.
  [[nodiscard]] int Index() const;
  [[nodiscard]] TTreeNode* Parent() const;
  [[nodiscard]] int Count() const;
  [[nodiscard]] TTreeNode* Item(int index) const;
  [[nodiscard]] bool Selected() const;

  [[nodiscard]] TTreeNodes& Owner() const noexcept { return owner_; }
  [[nodiscard]] QTreeWidgetItem* WidgetItem() const noexcept { return item_; }

private:
  friend class TTreeNodes;
  TTreeNode(TTreeNodes& owner, QTreeWidgetItem* item);

  TTreeNodes& owner_;
  QTreeWidgetItem* item_;  // owned by the tree widget
  int imageIndex_ = 0;
  int selectedIndex_ = 0;
  int stateIndex_ = -1;
  int overlayIndex_ = -1;
};

// Where a node keeps its back pointer in its widget item.
TTreeNode* NodeOf(const QTreeWidgetItem* item);
