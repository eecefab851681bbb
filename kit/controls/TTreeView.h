// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TTreeView: a tree list of entries; reports every change of its selection through OnChange.

#include "EventTypes.h"
#include "TWinControl.h"
#include "WidgetValue.h"

#include <memory>

namespace kit::qt {
class TreeNodeModel;
}  // namespace kit::qt

class QObject;
class QTreeView;
class QWidget;
class TTreeNode;
class TTreeNodes;

class TTreeView : public TWinControl {
public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  [[nodiscard]] TTreeNodes* Items() const noexcept { return items_.get(); }
  // The selected entry, or null when nothing is selected.
  [[nodiscard]] TTreeNode* Selected() const noexcept { return selected_.Get(); }
  // Selects `node` (an entry of this tree, or null for none), as a click would. Raises
  // Exception for an entry of another tree.
  void SetSelected(TTreeNode* node);
  // Pixels each level is indented by.
  [[nodiscard]] int Indent() const noexcept { return indent_.Get(); }
  void SetIndent(int indent) { indent_.Set(indent); }

  // Raised after every change of the selection, by the user or by code. The handler may
  // destroy the tree or its form.
  TTVChangedEvent OnChange;

protected:
  [[nodiscard]] std::unique_ptr<QWidget> CreateWidget(QWidget* parent) override;
  void InitWidget() override;

private:
  friend class TTreeNode;   // tells of a changed label
  friend class TTreeNodes;  // tells of entries added and cleared

  [[nodiscard]] QTreeView& View() const;
  // The one place the selection changes: keeps it, shows it and raises OnChange.
  void ChangeSelection(TTreeNode* node);
  // The user changed the widget's selection.
  void WidgetSelectionChanged();

  void EntryAdding(const TTreeNode* parent, int position);
  void EntryAdded();
  void EntriesClearing();
  void EntriesCleared();
  void EntryChanged(const TTreeNode& node);

  std::unique_ptr<TTreeNodes> items_;
  kit::WidgetValue<TTreeNode*> selected_{nullptr};
  kit::WidgetValue<int> indent_{19};
  bool showing_ = false;                     // the selection is being put on the widget
  kit::qt::TreeNodeModel* model_ = nullptr;  // what the widget shows, owned by it, while there is one
  std::unique_ptr<QObject> adapter_;         // receives the widget's signals
};
