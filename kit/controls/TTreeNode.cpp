#include "TTreeNode.h"

#include "Exception.h"
#include "QtBridge.h"
#include "TClass.h"
#include "TClassBuilder.h"
#include "TTreeNodes.h"

#include <QTreeWidget>

namespace {
// The widget item of a node, pointing back at it. Its row is as high as the tree's text and
// three pixels, as tree lists are drawn: the view asks each entry for its size hint, so the
// rows follow the tree's font with no item delegate of our own. Only the height is given; the
// single column is as wide as the view.
class NodeItem : public QTreeWidgetItem {
public:
  explicit NodeItem(TTreeNode* owner) : QTreeWidgetItem(UserType), node(owner) {}
  [[nodiscard]] QVariant data(int column, int role) const override {
    if (role == Qt::SizeHintRole && treeWidget() != nullptr)
      return QSize(-1, treeWidget()->fontMetrics().height() + 3);
    return QTreeWidgetItem::data(column, role);
  }
  TTreeNode* node;
};
}  // namespace

TTreeNode* NodeOf(const QTreeWidgetItem* item) {
  return item != nullptr && item->type() == QTreeWidgetItem::UserType
             ? static_cast<const NodeItem*>(item)->node
             : nullptr;
}

const TClass& TTreeNode::StaticClass() {
  static const TClass cls =
      TClassBuilder<TTreeNode>("TTreeNode", &TObject::StaticClass())
          .String("Text", &TTreeNode::SetText)
          .Integer("ImageIndex", &TTreeNode::SetImageIndex, -1, 32767)
          .Integer("SelectedIndex", &TTreeNode::SetSelectedIndex, -1, 32767)
          .Integer("StateIndex", &TTreeNode::SetStateIndex, -1, 32767)
          .Integer("OverlayIndex", &TTreeNode::SetOverlayIndex, -1, 32767)
          .Collection<TTreeNode>("Items",
                                 [](TTreeNode& n) -> TTreeNode& { return *n.Owner().AddChild(&n, ""); })
          .Build();
  return cls;
}

TTreeNode::TTreeNode(TTreeNodes& owner, QTreeWidgetItem* item) : owner_(owner), item_(item) {}

TTreeNode::~TTreeNode() = default;

std::string TTreeNode::Text() const { return FromQString(item_->text(0)); }

void TTreeNode::SetText(const std::string& text) { item_->setText(0, ToQString(text)); }

int TTreeNode::Index() const {
  if (QTreeWidgetItem* parent = item_->parent()) return parent->indexOfChild(item_);
  return item_->treeWidget()->indexOfTopLevelItem(item_);
}

TTreeNode* TTreeNode::Parent() const { return NodeOf(item_->parent()); }

int TTreeNode::Count() const { return item_->childCount(); }

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("entry index " + std::to_string(index) + " out of range");
  return NodeOf(item_->child(index));
}

bool TTreeNode::Selected() const { return item_->isSelected(); }

// TTreeNodes

TTreeNodes::TTreeNodes(TTreeView& owner, QTreeWidget& widget) : owner_(owner), widget_(widget) {}

TTreeNodes::~TTreeNodes() = default;

TTreeNode* TTreeNodes::Item(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("entry index " + std::to_string(index) + " out of range");
  return nodes_[static_cast<std::size_t>(index)].get();
}

TTreeNode* TTreeNodes::GetFirstNode() const { return NodeOf(widget_.topLevelItem(0)); }

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddChild(sibling != nullptr ? sibling->Parent() : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  auto item = std::make_unique<NodeItem>(nullptr);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  std::unique_ptr<TTreeNode> node(new TTreeNode(*this, item.get()));
  item->node = node.get();
  node->SetText(text);
  if (parent != nullptr)
    parent->WidgetItem()->addChild(item.release());
  else
    widget_.addTopLevelItem(item.release());
  nodes_.push_back(std::move(node));
  return nodes_.back().get();
}

void TTreeNodes::Clear() {
  widget_.clear();  // the widget items go first, so no item points at a destroyed node
  nodes_.clear();
}
