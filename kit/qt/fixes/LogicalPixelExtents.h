// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// LogicalPixelExtents: mends Qt's accessible objects telling places and sizes in logical pixels where
// the screen's are due (and the other accessibility faults its .cpp lists), by wrapping each one.

#include <QAccessible>
#include <QAccessibleInterface>

namespace kit::qt {

// Wraps the accessible object Qt made (the inner one, known by its id) and passes every
// question on, turning rectangles from Qt's logical pixels into the screen's pixels and
// points back, and wrapping every object it hands out the same way.
class LogicalPixelExtents : public QAccessibleInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleTableInterface,
                            public QAccessibleTableCellInterface {
public:
  // `ownsInner`: the inner object goes with this one (an object Qt made for a widget only to
  // be wrapped); an entry's inner object belongs to its view.
  LogicalPixelExtents(QAccessible::Id inner, bool ownsInner);
  ~LogicalPixelExtents() override;
  LogicalPixelExtents(const LogicalPixelExtents&) = delete;
  LogicalPixelExtents& operator=(const LogicalPixelExtents&) = delete;

  // Installs the factory that wraps every widget's accessible object, once Qt's accessibility
  // is active (Activate); removes it.
  static void Install();
  static void Remove();
  // Installs the factory now, and drops the accessible objects Qt made unwrapped before.
  static void Activate();

  [[nodiscard]] QAccessibleInterface* Inner() const;

  // QAccessibleInterface
  [[nodiscard]] bool isValid() const override;
  [[nodiscard]] QObject* object() const override;
  [[nodiscard]] QWindow* window() const override;
  [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  [[nodiscard]] QAccessibleInterface* focusChild() const override;
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
  [[nodiscard]] QAccessibleInterface* parent() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int childCount() const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
  [[nodiscard]] QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  [[nodiscard]] QRect rect() const override;
  [[nodiscard]] QAccessible::Role role() const override;
  [[nodiscard]] QAccessible::State state() const override;
  [[nodiscard]] QColor foregroundColor() const override;
  [[nodiscard]] QColor backgroundColor() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  [[nodiscard]] int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  [[nodiscard]] int cursorPosition() const override;
  void setCursorPosition(int position) override;
  [[nodiscard]] QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  [[nodiscard]] int characterCount() const override;
  [[nodiscard]] QRect characterRect(int offset) const override;
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleTableInterface
  [[nodiscard]] QAccessibleInterface* caption() const override;
  [[nodiscard]] QAccessibleInterface* summary() const override;
  [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override;
  [[nodiscard]] int selectedCellCount() const override;
  [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override;
  [[nodiscard]] QString columnDescription(int column) const override;
  [[nodiscard]] QString rowDescription(int row) const override;
  [[nodiscard]] int selectedColumnCount() const override;
  [[nodiscard]] int selectedRowCount() const override;
  [[nodiscard]] int columnCount() const override;
  [[nodiscard]] int rowCount() const override;
  [[nodiscard]] QList<int> selectedColumns() const override;
  [[nodiscard]] QList<int> selectedRows() const override;
  [[nodiscard]] bool isColumnSelected(int column) const override;
  [[nodiscard]] bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int column) override;
  bool unselectRow(int row) override;
  bool unselectColumn(int column) override;
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  // QAccessibleTableCellInterface
  [[nodiscard]] bool isSelected() const override;
  [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override;
  [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override;
  [[nodiscard]] int columnIndex() const override;
  [[nodiscard]] int rowIndex() const override;
  [[nodiscard]] int columnExtent() const override;
  [[nodiscard]] int rowExtent() const override;
  [[nodiscard]] QAccessibleInterface* table() const override;

private:
  [[nodiscard]] QAccessibleTextInterface* Text() const;
  [[nodiscard]] QAccessibleTableInterface* Table() const;
  [[nodiscard]] QAccessibleTableCellInterface* Cell() const;
  [[nodiscard]] const QScreen* Screen() const;

  QAccessible::Id inner_;
  bool ownsInner_;
};

}  // namespace kit::qt
