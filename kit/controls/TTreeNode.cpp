// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TTreeNode.h"

#include "TTreeNodes.h"
#include "TTreeView.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

// The entries are plain objects of the tree view's, held by its TTreeNodes; the tree's
// widget, when it has one, shows them through an item model over these very objects (see
// kit/qt/TreeNodeModel), which the tree view tells of every change.

const TClass& TTreeNode::StaticClass() {
  // The adder of Items goes through the owner's AddChild, so an entry made from the class
  // description is owned and reported to the view like any other.
  static const TClass cls =
      TClassBuilder<TTreeNode>("TTreeNode", &TObject::StaticClass())
          .String("Text", &TTreeNode::Text, &TTreeNode::SetText)
          .Integer("ImageIndex", &TTreeNode::ImageIndex, &TTreeNode::SetImageIndex, -1, 32767)
          .Integer("SelectedIndex", &TTreeNode::SelectedIndex, &TTreeNode::SetSelectedIndex, -1, 32767)
          .Integer("StateIndex", &TTreeNode::StateIndex, &TTreeNode::SetStateIndex, -1, 32767)
          .Integer("OverlayIndex", &TTreeNode::OverlayIndex, &TTreeNode::SetOverlayIndex, -1, 32767)
          .Collection<TTreeNode>(
              "Items", [](const TTreeNode& n) { return n.Children(); },
              [](TTreeNode& n) -> TTreeNode& { return *n.Owner().AddChild(&n, ""); })
          .Build();
  return cls;
}

TTreeNode::TTreeNode(TTreeNodes& owner, TTreeNode* parent, int index, std::string text)
    : owner_(owner), parent_(parent), index_(index), text_(std::move(text)) {}

// Child entries are not deleted here: children_ only points at them, and the TTreeNodes owns each
// one.
TTreeNode::~TTreeNode() = default;

void TTreeNode::SetText(const std::string& text) {
  text_ = text;
  // The label is stored first, as the model shows these very objects.
  owner_.Owner().EntryChanged(*this);
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("entry index " + std::to_string(index) + " out of range");
  return children_[static_cast<std::size_t>(index)];
}

// The tree view alone holds the selection, so an entry has no flag to keep in step.
bool TTreeNode::Selected() const { return owner_.Owner().Selected() == this; }

// TTreeNodes

TTreeNodes::TTreeNodes(TTreeView& owner) : owner_(owner) {}

// Defined here, where TTreeNode is complete, as destroying nodes_ deletes the entries.
TTreeNodes::~TTreeNodes() = default;

TTreeNode* TTreeNodes::Item(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("entry index " + std::to_string(index) + " out of range");
  return nodes_[static_cast<std::size_t>(index)].get();
}

TTreeNode* TTreeNodes::GetFirstNode() const { return topLevel_.empty() ? nullptr : topLevel_.front(); }

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddChild(sibling != nullptr ? sibling->Parent() : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  std::vector<TTreeNode*>& level = parent != nullptr ? parent->children_ : topLevel_;
  // The size before the append is the new entry's index: on a level of three entries it gets 3.
  const int position = static_cast<int>(level.size());
  // The constructor is private to this friend, which rules out std::make_unique.
  std::unique_ptr<TTreeNode> node(new TTreeNode(*this, parent, position, text));
  nodes_.reserve(nodes_.size() + 1);  // nothing below may throw once the view is told
  level.reserve(level.size() + 1);
  // The model must hear of the row before the level grows, and EntryAdded must follow once both
  // lists hold the entry.
  owner_.EntryAdding(parent, position);
  level.push_back(node.get());
  nodes_.push_back(std::move(node));
  owner_.EntryAdded();
  // The move left node null, so the pointer comes from the list.
  return nodes_.back().get();
}

// The tree is told last: it raises OnChange, whose handler may destroy the tree, and these
// entries with it.
void TTreeNodes::Clear() {
  owner_.EntriesClearing();
  // The plain pointers go before the entries they point at.
  topLevel_.clear();
  nodes_.clear();
  // Besides ending the model's reset, this drops the selection, so OnChange may run, with the tree
  // already empty.
  owner_.EntriesCleared();
}
