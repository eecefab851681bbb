// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TTreeNode: one entry of a TTreeView: its label, image indices and child entries.

#include "object/TObject.h"

#include <string>
#include <vector>

class TTreeNodes;

class TTreeNode : public TObject {
public:
  ~TTreeNode() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // The label, as shown (and as edited in place by the user).
  [[nodiscard]] const std::string& Text() const noexcept { return text_; }
  void SetText(const std::string& text);
  // The image, selected image, state image and overlay indexes are read and kept for the
  // description's sake only, so that a form written back out keeps them: there is no image
  // list to take the images from, and an entry shows its text alone.
  [[nodiscard]] int ImageIndex() const noexcept { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  [[nodiscard]] int SelectedIndex() const noexcept { return selectedIndex_; }
  void SetSelectedIndex(int index) { selectedIndex_ = index; }
  [[nodiscard]] int StateIndex() const noexcept { return stateIndex_; }
  void SetStateIndex(int index) { stateIndex_ = index; }
  [[nodiscard]] int OverlayIndex() const noexcept { return overlayIndex_; }
  void SetOverlayIndex(int index) { overlayIndex_ = index; }

  // Position among the entries of the same parent, counted from 0.
  [[nodiscard]] int Index() const noexcept { return index_; }
  [[nodiscard]] TTreeNode* Parent() const noexcept { return parent_; }
  [[nodiscard]] int Count() const noexcept { return static_cast<int>(children_.size()); }
  [[nodiscard]] TTreeNode* Item(int index) const;
  // The child entries, in order.
  [[nodiscard]] const std::vector<TTreeNode*>& Children() const noexcept { return children_; }
  [[nodiscard]] bool Selected() const;

  [[nodiscard]] TTreeNodes& Owner() const noexcept { return owner_; }

private:
  friend class TTreeNodes;  // makes the entries and links them
  TTreeNode(TTreeNodes& owner, TTreeNode* parent, int index, std::string text);

  TTreeNodes& owner_;
  TTreeNode* parent_;                 // null on the top level
  int index_;                         // entries are only appended, so a position never changes
  std::vector<TTreeNode*> children_;  // owned by owner_
  std::string text_;
  int imageIndex_ = 0;
  int selectedIndex_ = 0;
  int stateIndex_ = -1;
  int overlayIndex_ = -1;
};
