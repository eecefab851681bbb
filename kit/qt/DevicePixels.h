// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// DevicePixels: painting a control's lines in whole screen pixels at screen scales other than 1.
// Private to the controls.

#include <QRect>
#include <functional>

class QPainter;
class QPoint;
class QScreen;

namespace kit::qt {

// Paints `paint` as at scale 1 into `rect` (logical coordinates of `painter`), enlarged onto
// the screen's pixels: each logical pixel becomes the block of screen pixels Qt gives it when
// it fills and clips widgets, so lines keep their colour and lie exactly where the widget's
// area and its children's begin and end. Returns false, painting nothing, where the
// painter's scale is 1 or it rotates: the caller paints as usual.
bool PaintEnlarged(QPainter& painter, const QRect& rect, const std::function<void(QPainter&)>& paint);

// Whether any screen's scale is other than 1.
[[nodiscard]] bool AnyScreenScaled();

// A rectangle or point in Qt's logical global coordinates, in the screen's pixels (the
// screen's own place is the same in both), and back. A null or empty rectangle stays as it is.
[[nodiscard]] QRect ToScreenPixels(const QRect& logical, const QScreen* screen);
[[nodiscard]] QPoint FromScreenPixels(const QPoint& device, const QScreen* screen);

}  // namespace kit::qt
