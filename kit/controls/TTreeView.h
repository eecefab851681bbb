#pragma once
// TTreeView: a tree list of entries; reports every change of its selection through OnChange.

#include "TWinControl.h"

#include <functional>
#include <memory>

class QObject;
class QTreeView;
class TTreeNode;
class TTreeNodes;
namespace kit::qt {
class TreeNodeModel;
}  // namespace kit::qt

// The handler type of OnChange: (the tree view, the newly selected entry or null).
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

class TTreeView : public TWinControl {
public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] TTreeNodes* Items() const noexcept { return items_; }
  // The selected entry, or null when nothing is selected.
  [[nodiscard]] TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);
  // Pixels each level is indented by.
  [[nodiscard]] int Indent() const;
  void SetIndent(int indent);

  // Raised after every change of the selection, by the user or by code.
  TTVChangedEvent OnChange;

private:
  QTreeView& View() const;
  void SelectionChanged();

  kit::qt::TreeNodeModel* model_;  // owned by the widget, with the entries
  TTreeNodes* items_;     // the model's
  TTreeNode* lastSelected_ = nullptr;
  std::unique_ptr<QObject> adapter_;  // receives the widget's signals; goes first
};
