// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "fixes/FractionalScaleFrames.h"

#include "DevicePixels.h"
#include "Dispatch.h"

#include <QApplication>
#include <QStyleOption>

namespace kit::qt {

// At a fractional scale (1.25, 1.5, 1.75) Qt draws a one-pixel line 1.25 to 1.75 screen
// pixels wide, starting between two pixels; the widget's clip, rounded to whole pixels, then
// cuts it away on one side or leaves a background pixel beside it on another: the memo loses
// its frame, the tree shows a gap inside its own. At scale 2 the frames come out one pixel
// wide with a background pixel inside them on two sides. So, at any scale but 1, frames,
// line-edit panels and focus frames are drawn by the base style at scale 1 and enlarged onto
// whole pixels (PaintEnlarged). Everything else, text above all, is drawn at full
// resolution as before. Qt 6.4.2 and 6.8.2 draw the frames alike: with this style left out,
// desktop.scales finds 24 faults on both (at 1.25 the memo has no left or top border, at 1.5
// neither the memo nor the tree has all four, the page frame misses edges).
FractionalScaleFrames::FractionalScaleFrames(const QString& baseKey) : QProxyStyle(baseKey) {}

void FractionalScaleFrames::InstallWhereNeeded() {
  if (!AnyScreenScaled()) return;
  QApplication::setStyle(
      new FractionalScaleFrames(QApplication::style()->name()));  // the application owns it
}

namespace {
bool Enlarged(QStyle::PrimitiveElement element) {
  switch (element) {
  case QStyle::PE_Frame:
  case QStyle::PE_FrameLineEdit:
  case QStyle::PE_PanelLineEdit:
  case QStyle::PE_FrameFocusRect:
  case QStyle::PE_FrameGroupBox:
  case QStyle::PE_FrameTabWidget:
  case QStyle::PE_IndicatorBranch: return true;
  default: return false;
  }
}
}  // namespace

void FractionalScaleFrames::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                          QPainter* painter, const QWidget* widget) const {
  const bool drawn = Dispatch(
      [&] {
        return Enlarged(element) && option != nullptr && painter != nullptr &&
               PaintEnlarged(*painter, option->rect, [&](QPainter& one) {
                 QProxyStyle::drawPrimitive(element, option, &one, widget);
               });
      },
      true);  // what failed is not drawn again
  if (!drawn) QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FractionalScaleFrames::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const {
  const bool drawn = Dispatch(
      [&] {
        return element == CE_ShapedFrame && option != nullptr && painter != nullptr &&
               PaintEnlarged(*painter, option->rect,
                             [&](QPainter& one) { QProxyStyle::drawControl(element, option, &one, widget); });
      },
      true);
  if (!drawn) QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace kit::qt
