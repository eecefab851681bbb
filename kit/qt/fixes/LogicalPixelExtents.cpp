// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "fixes/LogicalPixelExtents.h"

#include "DevicePixels.h"
#include "Dispatch.h"
#include "fixes/SelectionBeforeFocus.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <unordered_map>

// On X11 an accessible object's extents are screen pixels, the pixels a screenshot and the
// pointer use; Qt's accessibility bridge passes on what QAccessibleInterface::rect() and
// QAccessibleTextInterface::characterRect() return, which are Qt's logical pixels. At any
// scale but 1 (QT_SCALE_FACTOR, QT_FONT_DPI, a desktop at 150 %) a screen reader would then
// be told the wrong sizes and places, and a point on a control would find another one.
//
// So every widget's accessible object is wrapped: a factory, asked before Qt's own, lets Qt
// make its object for the widget (asking once more with itself stepping aside for that
// widget) and returns a wrapper around it. The wrapper passes every question on, turns
// rectangles into screen pixels and points from them, and wraps what it hands out: the
// objects of widgets come wrapped from the factory already; objects without a widget (a
// tree's entries, which the tree's own object makes and deletes) are wrapped here, one
// wrapper each, kept by the inner object's id. Objects given to the inner one go unwrapped.
// At scale 1 the rectangles stay as they are; the wrapper then only finds the control drawn
// at a point (childAt) where Qt's objects find one hidden under it.
//
// Both faults are Qt's on 6.4.2 and 6.8.2 alike (measured with desktop.a11y, the conversion
// turned off: at QT_SCALE_FACTOR=1.5 the window's extents come out 356x217 for a client area
// of 534x326, the tree's a third too small and a point inside the drawn tree finds nothing;
// with Qt's own childAt, a point inside the drawn tree finds a filler at every scale). So the
// wrapper goes in on every version, once an assistive technology listens.

namespace kit::qt {
namespace {

// The wrappers of objects without a widget, by the inner object's id; only while the factory
// is installed.
struct Registry {
  std::unordered_map<QAccessible::Id, QAccessible::Id> wrapperOf;
};
std::unique_ptr<Registry> registry;                          // while the factory is installed
std::unique_ptr<SelectionBeforeFocus> selectionBeforeFocus;  // with it
bool installed = false;                                      // between Install and Remove

// Installs the factory when Qt's accessibility becomes active.
class Activation : public QAccessible::ActivationObserver {
public:
  void accessibilityActiveChanged(bool active) override {
    Dispatch([active] {
      if (active) LogicalPixelExtents::Activate();
    });
  }
} activation;

// The state of an object whose inner object is gone (or could not be asked).
QAccessible::State Gone() {
  QAccessible::State gone;
  gone.invalid = true;
  return gone;
}

// The widgets whose accessible object is being made by Qt, for the factory to wrap.
QSet<QObject*>& Making() {
  static QSet<QObject*> making;
  return making;
}

// Qt's cache keeps one accessible object per QObject (QAccessibleCache::insert asserts it in a
// Qt built with assertions, 6.4 and 6.8 alike), and offers no way to unlist an object but
// deleting it. The inner object Qt has just made for the widget is listed under the widget,
// and the wrapper about to be returned would be listed there too. Qt's cache, dropping an
// object, unlists whatever is listed under the QObject that object names as it goes; so a
// stand-in is registered naming no QObject and dropped naming the widget. The inner object
// stays in the cache by its id alone (as a view's entries do), owned by its wrapper, and the
// wrapper is the widget's one object.
// It is valid once it names the widget, so that Qt's cache log ("qt.accessibility.cache")
// says which object it unlists.
class StandIn final : public QAccessibleInterface {
public:
  QObject* named = nullptr;

  [[nodiscard]] bool isValid() const override { return named != nullptr; }
  [[nodiscard]] QObject* object() const override { return named; }
  [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* parent() const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  [[nodiscard]] QString text(QAccessible::Text /*t*/) const override { return {}; }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  [[nodiscard]] QRect rect() const override { return {}; }
  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::NoRole; }
  [[nodiscard]] QAccessible::State state() const override { return {}; }
};

void Unlist(QObject& object) {
  auto* standIn = new StandIn;  // the cache owns it
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(standIn);
  standIn->named = &object;
  QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  return Dispatch(
      [object]() -> QAccessibleInterface* {
        if (object == nullptr || !object->isWidgetType() || Making().contains(object)) return nullptr;
        Making().insert(object);
        QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
        Making().remove(object);
        if (inner == nullptr) return nullptr;
        Unlist(*object);
        return new LogicalPixelExtents(QAccessible::uniqueId(inner), true);  // the cache owns it
      },
      nullptr);
}

// Drops the wrappers whose inner objects are gone.
void Prune() {
  for (auto it = registry->wrapperOf.begin(); it != registry->wrapperOf.end();) {
    if (QAccessible::accessibleInterface(it->first) != nullptr) {
      ++it;
      continue;
    }
    const QAccessible::Id wrapper = it->second;
    it = registry->wrapperOf.erase(it);
    QAccessible::deleteAccessibleInterface(wrapper);
  }
}

QAccessibleInterface* Wrap(QAccessibleInterface* inner) {
  if (inner == nullptr || dynamic_cast<LogicalPixelExtents*>(inner) != nullptr) return inner;
  if (QObject* object = inner->object()) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    return found != nullptr ? found : inner;
  }
  if (registry == nullptr) return inner;
  const QAccessible::Id id = QAccessible::uniqueId(inner);
  if (auto it = registry->wrapperOf.find(id); it != registry->wrapperOf.end()) {
    if (QAccessibleInterface* wrapper = QAccessible::accessibleInterface(it->second)) return wrapper;
    registry->wrapperOf.erase(it);
  }
  Prune();
  auto* wrapper = new LogicalPixelExtents(id, false);  // the cache owns it
  registry->wrapperOf[id] = QAccessible::registerAccessibleInterface(wrapper);
  return wrapper;
}

QList<QAccessibleInterface*> WrapAll(const QList<QAccessibleInterface*>& inner) {
  QList<QAccessibleInterface*> wrapped;
  wrapped.reserve(inner.size());
  for (QAccessibleInterface* i : inner) wrapped.append(Wrap(i));
  return wrapped;
}

const QAccessibleInterface* Unwrap(const QAccessibleInterface* iface) {
  if (const auto* w = dynamic_cast<const LogicalPixelExtents*>(iface)) return w->Inner();
  return iface;
}

}  // namespace

LogicalPixelExtents::LogicalPixelExtents(QAccessible::Id inner, bool ownsInner)
    : inner_(inner), ownsInner_(ownsInner) {}

LogicalPixelExtents::~LogicalPixelExtents() {
  if (ownsInner_ && QAccessible::accessibleInterface(inner_) != nullptr)
    QAccessible::deleteAccessibleInterface(inner_);
  if (!ownsInner_ && registry != nullptr) {
    auto it = registry->wrapperOf.find(inner_);
    if (it != registry->wrapperOf.end() && QAccessible::accessibleInterface(it->second) == this)
      registry->wrapperOf.erase(it);
  }
}

// Qt makes a widget's accessible object whenever the widget is shown, whether or not an
// assistive technology listens. Wrapping each one would double what every shown widget costs
// to make and to destroy; so the factory goes in only once Qt's accessibility becomes active
// (a screen reader or another client of the accessibility bus asked), or at once if it is
// active already. Objects Qt made before that are dropped then, so the next question about
// their widgets makes them again, wrapped.
void LogicalPixelExtents::Install() {
  if (installed) return;
  installed = true;
  QAccessible::installActivationObserver(&activation);
  if (QAccessible::isActive()) Activate();
}

void LogicalPixelExtents::Activate() {
  if (registry != nullptr) return;
  registry = std::make_unique<Registry>();
  QAccessible::installFactory(Factory);
  if (QCoreApplication::instance() != nullptr) {
    selectionBeforeFocus = std::make_unique<SelectionBeforeFocus>();
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
      QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
      if (made != nullptr && dynamic_cast<LogicalPixelExtents*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }
}

void LogicalPixelExtents::Remove() {
  if (!installed) return;
  installed = false;
  QAccessible::removeActivationObserver(&activation);
  if (registry == nullptr) return;
  QAccessible::removeFactory(Factory);
  selectionBeforeFocus.reset();
  const std::unique_ptr<Registry> gone = std::move(registry);
  for (const auto& [inner, wrapper] : gone->wrapperOf) QAccessible::deleteAccessibleInterface(wrapper);
}

QAccessibleInterface* LogicalPixelExtents::Inner() const { return QAccessible::accessibleInterface(inner_); }

QAccessibleTextInterface* LogicalPixelExtents::Text() const {
  QAccessibleInterface* i = Inner();
  return i != nullptr ? i->textInterface() : nullptr;
}
QAccessibleTableInterface* LogicalPixelExtents::Table() const {
  QAccessibleInterface* i = Inner();
  return i != nullptr ? i->tableInterface() : nullptr;
}
QAccessibleTableCellInterface* LogicalPixelExtents::Cell() const {
  QAccessibleInterface* i = Inner();
  return i != nullptr ? i->tableCellInterface() : nullptr;
}

// The screen the object is on: its window's, else its widget's, else the primary one.
const QScreen* LogicalPixelExtents::Screen() const {
  if (const QWindow* w = window()) return w->screen();
  if (const auto* widget = qobject_cast<const QWidget*>(object())) return widget->screen();
  return QGuiApplication::primaryScreen();
}

// ---------------------------------------------------------------------------
// QAccessibleInterface
// ---------------------------------------------------------------------------
bool LogicalPixelExtents::isValid() const {
  return Dispatch(
      [&]() -> bool {
        QAccessibleInterface* i = Inner();
        return i != nullptr && i->isValid();
      },
      false);
}
QObject* LogicalPixelExtents::object() const {
  return Dispatch(
      [&]() -> QObject* {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->object() : nullptr;
      },
      nullptr);
}
QWindow* LogicalPixelExtents::window() const {
  return Dispatch(
      [&]() -> QWindow* {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->window() : nullptr;
      },
      nullptr);
}
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LogicalPixelExtents::relations(
    QAccessible::Relation match) const {
  return Dispatch(
      [&]() -> QList<QPair<QAccessibleInterface*, QAccessible::Relation>> {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (QAccessibleInterface* i = Inner())
          for (const auto& [target, relation] : i->relations(match)) out.append({Wrap(target), relation});
        return out;
      },
      QList<QPair<QAccessibleInterface*, QAccessible::Relation>>());
}
QAccessibleInterface* LogicalPixelExtents::focusChild() const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? Wrap(i->focusChild()) : nullptr;
      },
      nullptr);
}
// A point in screen pixels. A table finds its entry by the point itself (in logical pixels);
// anything else by its children's rectangles, which are in screen pixels. Widgets later
// among their siblings are drawn over earlier ones (the tree over the page control), so the
// last child holding the point is the one drawn there; Qt's own objects take the first.
QAccessibleInterface* LogicalPixelExtents::childAt(int x, int y) const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        QAccessibleInterface* i = Inner();
        if (i == nullptr) return nullptr;
        if (i->tableInterface() != nullptr) {
          const QPoint p = FromScreenPixels(QPoint(x, y), Screen());
          return Wrap(i->childAt(p.x(), p.y()));
        }
        for (int n = childCount() - 1; n >= 0; --n) {
          QAccessibleInterface* c = child(n);
          if (c != nullptr && c->isValid() && c->rect().contains(x, y)) return c;
        }
        return nullptr;
      },
      nullptr);
}
QAccessibleInterface* LogicalPixelExtents::parent() const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? Wrap(i->parent()) : nullptr;
      },
      nullptr);
}
QAccessibleInterface* LogicalPixelExtents::child(int index) const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? Wrap(i->child(index)) : nullptr;
      },
      nullptr);
}
int LogicalPixelExtents::childCount() const {
  return Dispatch(
      [&]() -> int {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->childCount() : 0;
      },
      0);
}
int LogicalPixelExtents::indexOfChild(const QAccessibleInterface* child) const {
  return Dispatch(
      [&]() -> int {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->indexOfChild(Unwrap(child)) : -1;
      },
      -1);
}
QString LogicalPixelExtents::text(QAccessible::Text t) const {
  return Dispatch(
      [&]() -> QString {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->text(t) : QString();
      },
      QString());
}
void LogicalPixelExtents::setText(QAccessible::Text t, const QString& text) {
  Dispatch([&] {
    if (QAccessibleInterface* i = Inner()) i->setText(t, text);
  });
}
QRect LogicalPixelExtents::rect() const {
  return Dispatch(
      [&]() -> QRect {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? ToScreenPixels(i->rect(), Screen()) : QRect();
      },
      QRect());
}
// A stack of pages shows one page at a time and has no name or place of its own a user could
// go to: it is told as a plain grouping, which screen readers pass over silently, instead of
// a "layered pane" said each time the focus enters a page. Qt 6.4.2 and 6.8.2 both tell a
// QStackedWidget as a layered pane; Orca 43 says "layered pane", Orca 48 "layered pane 0
// items".
QAccessible::Role LogicalPixelExtents::role() const {
  return Dispatch(
      [&]() -> QAccessible::Role {
        QAccessibleInterface* i = Inner();
        if (i == nullptr) return QAccessible::NoRole;
        const QAccessible::Role r = i->role();
        return r == QAccessible::LayeredPane ? QAccessible::Client : r;
      },
      QAccessible::NoRole);
}
QAccessible::State LogicalPixelExtents::state() const {
  return Dispatch(
      [&] {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->state() : Gone();
      },
      Gone());
}
QColor LogicalPixelExtents::foregroundColor() const {
  return Dispatch(
      [&]() -> QColor {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->foregroundColor() : QColor();
      },
      QColor());
}
QColor LogicalPixelExtents::backgroundColor() const {
  return Dispatch(
      [&]() -> QColor {
        QAccessibleInterface* i = Inner();
        return i != nullptr ? i->backgroundColor() : QColor();
      },
      QColor());
}
// The text, table and entry interfaces are this object's own (they deal in rectangles or in
// objects); the others (actions, values, editing) are the inner object's.
void* LogicalPixelExtents::interface_cast(QAccessible::InterfaceType type) {
  return Dispatch(
      [&]() -> void* {
        QAccessibleInterface* i = Inner();
        if (i == nullptr) return nullptr;
        switch (type) {
        case QAccessible::TextInterface:
          return i->textInterface() != nullptr ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        case QAccessible::TableInterface:
          return i->tableInterface() != nullptr ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
        case QAccessible::TableCellInterface:
          return i->tableCellInterface() != nullptr ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
        default: return i->interface_cast(type);
        }
      },
      nullptr);
}

// ---------------------------------------------------------------------------
// QAccessibleTextInterface
// ---------------------------------------------------------------------------
void LogicalPixelExtents::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  Dispatch([&] {
    if (QAccessibleTextInterface* t = Text()) {
      t->selection(selectionIndex, startOffset, endOffset);
      return;
    }
    *startOffset = *endOffset = 0;
  });
}
int LogicalPixelExtents::selectionCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Text()) return it->selectionCount();
        return 0;
      },
      0);
}
void LogicalPixelExtents::addSelection(int startOffset, int endOffset) {
  Dispatch([&] {
    if (QAccessibleTextInterface* t = Text()) t->addSelection(startOffset, endOffset);
  });
}
void LogicalPixelExtents::removeSelection(int selectionIndex) {
  Dispatch([&] {
    if (QAccessibleTextInterface* t = Text()) t->removeSelection(selectionIndex);
  });
}
void LogicalPixelExtents::setSelection(int selectionIndex, int startOffset, int endOffset) {
  Dispatch([&] {
    if (QAccessibleTextInterface* t = Text()) t->setSelection(selectionIndex, startOffset, endOffset);
  });
}
int LogicalPixelExtents::cursorPosition() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Text()) return it->cursorPosition();
        return 0;
      },
      0);
}
void LogicalPixelExtents::setCursorPosition(int position) {
  Dispatch([&] {
    if (QAccessibleTextInterface* t = Text()) t->setCursorPosition(position);
  });
}
QString LogicalPixelExtents::text(int startOffset, int endOffset) const {
  return Dispatch(
      [&]() -> QString {
        if (auto* it = Text()) return it->text(startOffset, endOffset);
        return QString();
      },
      QString());
}
QString LogicalPixelExtents::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  return Dispatch(
      [&]() -> QString {
        if (QAccessibleTextInterface* t = Text())
          return t->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
      },
      QString());
}
QString LogicalPixelExtents::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  return Dispatch(
      [&]() -> QString {
        if (QAccessibleTextInterface* t = Text())
          return t->textAfterOffset(offset, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
      },
      QString());
}
QString LogicalPixelExtents::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  return Dispatch(
      [&]() -> QString {
        if (QAccessibleTextInterface* t = Text())
          return t->textAtOffset(offset, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
      },
      QString());
}
int LogicalPixelExtents::characterCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Text()) return it->characterCount();
        return 0;
      },
      0);
}
QRect LogicalPixelExtents::characterRect(int offset) const {
  return Dispatch(
      [&]() -> QRect {
        if (auto* it = Text()) return ToScreenPixels(it->characterRect(offset), Screen());
        return QRect();
      },
      QRect());
}
int LogicalPixelExtents::offsetAtPoint(const QPoint& point) const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Text()) return it->offsetAtPoint(FromScreenPixels(point, Screen()));
        return -1;
      },
      -1);
}
void LogicalPixelExtents::scrollToSubstring(int startIndex, int endIndex) {
  Dispatch([&] {
    if (QAccessibleTextInterface* t = Text()) t->scrollToSubstring(startIndex, endIndex);
  });
}
// A line edit has no text attributes, and Qt answers every offset with an empty run there
// (from the offset to itself); a screen reader that reads a line run by run then drops its
// last character. The run of a text with no attributes is the whole text. Qt 6.4.2 and 6.8.2
// both answer the empty run; Orca 43 drops the character, Orca 48 reads the text whole either
// way. A run Qt does give is passed on as it is.
QString LogicalPixelExtents::attributes(int offset, int* startOffset, int* endOffset) const {
  return Dispatch(
      [&]() -> QString {
        QAccessibleTextInterface* t = Text();
        if (t == nullptr) {
          *startOffset = *endOffset = offset;
          return {};
        }
        QString found = t->attributes(offset, startOffset, endOffset);
        if (found.isEmpty() && *startOffset == *endOffset) {
          *startOffset = 0;
          *endOffset = t->characterCount();
        }
        return found;
      },
      QString());
}

// ---------------------------------------------------------------------------
// QAccessibleTableInterface
// ---------------------------------------------------------------------------
QAccessibleInterface* LogicalPixelExtents::caption() const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        if (auto* it = Table()) return Wrap(it->caption());
        return nullptr;
      },
      nullptr);
}
QAccessibleInterface* LogicalPixelExtents::summary() const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        if (auto* it = Table()) return Wrap(it->summary());
        return nullptr;
      },
      nullptr);
}
QAccessibleInterface* LogicalPixelExtents::cellAt(int row, int column) const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        if (auto* it = Table()) return Wrap(it->cellAt(row, column));
        return nullptr;
      },
      nullptr);
}
int LogicalPixelExtents::selectedCellCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Table()) return it->selectedCellCount();
        return 0;
      },
      0);
}
QList<QAccessibleInterface*> LogicalPixelExtents::selectedCells() const {
  return Dispatch(
      [&]() -> QList<QAccessibleInterface*> {
        if (auto* it = Table()) return WrapAll(it->selectedCells());
        return QList<QAccessibleInterface*>();
      },
      QList<QAccessibleInterface*>());
}
QString LogicalPixelExtents::columnDescription(int column) const {
  return Dispatch(
      [&]() -> QString {
        if (auto* it = Table()) return it->columnDescription(column);
        return QString();
      },
      QString());
}
QString LogicalPixelExtents::rowDescription(int row) const {
  return Dispatch(
      [&]() -> QString {
        if (auto* it = Table()) return it->rowDescription(row);
        return QString();
      },
      QString());
}
int LogicalPixelExtents::selectedColumnCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Table()) return it->selectedColumnCount();
        return 0;
      },
      0);
}
int LogicalPixelExtents::selectedRowCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Table()) return it->selectedRowCount();
        return 0;
      },
      0);
}
int LogicalPixelExtents::columnCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Table()) return it->columnCount();
        return 0;
      },
      0);
}
int LogicalPixelExtents::rowCount() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Table()) return it->rowCount();
        return 0;
      },
      0);
}
QList<int> LogicalPixelExtents::selectedColumns() const {
  return Dispatch(
      [&]() -> QList<int> {
        if (auto* it = Table()) return it->selectedColumns();
        return QList<int>();
      },
      QList<int>());
}
QList<int> LogicalPixelExtents::selectedRows() const {
  return Dispatch(
      [&]() -> QList<int> {
        if (auto* it = Table()) return it->selectedRows();
        return QList<int>();
      },
      QList<int>());
}
bool LogicalPixelExtents::isColumnSelected(int column) const {
  return Dispatch(
      [&]() -> bool {
        auto* it = Table();
        return it != nullptr && it->isColumnSelected(column);
      },
      false);
}
bool LogicalPixelExtents::isRowSelected(int row) const {
  return Dispatch(
      [&]() -> bool {
        auto* it = Table();
        return it != nullptr && it->isRowSelected(row);
      },
      false);
}
bool LogicalPixelExtents::selectRow(int row) {
  return Dispatch(
      [&]() -> bool {
        auto* it = Table();
        return it != nullptr && it->selectRow(row);
      },
      false);
}
bool LogicalPixelExtents::selectColumn(int column) {
  return Dispatch(
      [&]() -> bool {
        auto* it = Table();
        return it != nullptr && it->selectColumn(column);
      },
      false);
}
bool LogicalPixelExtents::unselectRow(int row) {
  return Dispatch(
      [&]() -> bool {
        auto* it = Table();
        return it != nullptr && it->unselectRow(row);
      },
      false);
}
bool LogicalPixelExtents::unselectColumn(int column) {
  return Dispatch(
      [&]() -> bool {
        auto* it = Table();
        return it != nullptr && it->unselectColumn(column);
      },
      false);
}
// Once per change: not again while the change's event is handed on (SelectionBeforeFocus.cpp).
void LogicalPixelExtents::modelChange(QAccessibleTableModelChangeEvent* event) {
  Dispatch([&] {
    if (SelectionBeforeFocus::Forwarding()) return;
    if (QAccessibleTableInterface* t = Table()) t->modelChange(event);
  });
}

// ---------------------------------------------------------------------------
// QAccessibleTableCellInterface
// ---------------------------------------------------------------------------
bool LogicalPixelExtents::isSelected() const {
  return Dispatch(
      [&]() -> bool {
        auto* it = Cell();
        return it != nullptr && it->isSelected();
      },
      false);
}
QList<QAccessibleInterface*> LogicalPixelExtents::columnHeaderCells() const {
  return Dispatch(
      [&]() -> QList<QAccessibleInterface*> {
        if (auto* it = Cell()) return WrapAll(it->columnHeaderCells());
        return QList<QAccessibleInterface*>();
      },
      QList<QAccessibleInterface*>());
}
QList<QAccessibleInterface*> LogicalPixelExtents::rowHeaderCells() const {
  return Dispatch(
      [&]() -> QList<QAccessibleInterface*> {
        if (auto* it = Cell()) return WrapAll(it->rowHeaderCells());
        return QList<QAccessibleInterface*>();
      },
      QList<QAccessibleInterface*>());
}
int LogicalPixelExtents::columnIndex() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Cell()) return it->columnIndex();
        return -1;
      },
      -1);
}
int LogicalPixelExtents::rowIndex() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Cell()) return it->rowIndex();
        return -1;
      },
      -1);
}
int LogicalPixelExtents::columnExtent() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Cell()) return it->columnExtent();
        return 0;
      },
      0);
}
int LogicalPixelExtents::rowExtent() const {
  return Dispatch(
      [&]() -> int {
        if (auto* it = Cell()) return it->rowExtent();
        return 0;
      },
      0);
}
QAccessibleInterface* LogicalPixelExtents::table() const {
  return Dispatch(
      [&]() -> QAccessibleInterface* {
        if (auto* it = Cell()) return Wrap(it->table());
        return nullptr;
      },
      nullptr);
}

}  // namespace kit::qt
