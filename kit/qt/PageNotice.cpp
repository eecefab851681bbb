// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "PageNotice.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

// When the user moves through a tree's entries and the program brings another page forward,
// a sighted user sees the page change; a screen reader user would hear nothing of it, as no
// focus moves there. A screen reader says an entry's description with the entry, in the
// same utterance; any announcement of its own would cut the entry short or be cut short by
// it. So the tree notes what the pages brought forward by its selection change show (the
// text of the page's controls, as a screen reader reads them) and gives it as the new
// entry's description until the focus leaves the tree.

namespace kit::qt {
namespace {

PageNotice* newest = nullptr;

constexpr qsizetype kMaxLength = 80;  // a notice is said in passing: short

// The first line of what an object shows: its text if it has one, else its name; then its
// children's, in order, for objects that only group others.
void Collect(QAccessibleInterface* iface, QStringList& out, int depth) {
  if (iface == nullptr || depth > 8 || iface->state().invisible) return;
  QString said;
  if (QAccessibleTextInterface* text = iface->textInterface())
    said = text->text(0, text->characterCount());
  else
    said = iface->text(QAccessible::Name);
  said = said.section(QLatin1Char('\n'), 0, 0).trimmed();
  if (!said.isEmpty()) {
    out.append(said);
    return;
  }
  for (int n = 0; n < iface->childCount(); ++n) Collect(iface->child(n), out, depth + 1);
}

}  // namespace

PageNotice::PageNotice() : outer_(newest) { newest = this; }

PageNotice::~PageNotice() { newest = outer_; }

void PageNotice::PageShown(const QWidget& page) {
  if (newest == nullptr || !QAccessible::isActive()) return;
  QStringList parts;
  Collect(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&page)), parts, 0);
  QString text = parts.join(QStringLiteral(", "));
  if (text.size() > kMaxLength) text = text.left(kMaxLength - 1).trimmed() + QChar(0x2026);
  newest->text_ = text;
}

}  // namespace kit::qt
