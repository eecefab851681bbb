// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TTreeNodes: the entries of a TTreeView; it creates and owns every TTreeNode of the tree.

#include <memory>
#include <string>
#include <vector>

class TTreeNode;
class TTreeView;

class TTreeNodes {
public:
  explicit TTreeNodes(TTreeView& owner);
  TTreeNodes(const TTreeNodes&) = delete;
  TTreeNodes& operator=(const TTreeNodes&) = delete;
  ~TTreeNodes();

  // Every entry, in order of creation.
  [[nodiscard]] int Count() const noexcept { return static_cast<int>(nodes_.size()); }
  [[nodiscard]] TTreeNode* Item(int index) const;
  // The first top-level entry, or null.
  [[nodiscard]] TTreeNode* GetFirstNode() const;
  // The top-level entries, in order.
  [[nodiscard]] const std::vector<TTreeNode*>& TopLevel() const noexcept { return topLevel_; }

  // A new last entry on the level of `sibling` (the top level when null).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  // A new last child of `parent` (a top-level entry when null).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  void Clear();

  [[nodiscard]] TTreeView& Owner() const noexcept { return owner_; }

private:
  TTreeView& owner_;
  std::vector<TTreeNode*> topLevel_;
  std::vector<std::unique_ptr<TTreeNode>> nodes_;
};
