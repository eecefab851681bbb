// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "DevicePixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <cmath>
#include <vector>

namespace kit::qt {
namespace {
// Qt maps a widget's logical edges to screen pixels by rounding each edge (its clip, its
// fills, where its children begin): at scale 1.5 an edge at 169 logical lands on pixel 254.
int Edge(double scale, double offset, int v) { return qRound(scale * v + offset); }

// For each of the screen pixels [Edge(first), Edge(first + count)), the logical pixel it
// belongs to (0..count-1).
std::vector<int> SourceIndex(double scale, double offset, int first, int count) {
  const int begin = Edge(scale, offset, first);
  std::vector<int> index(static_cast<std::size_t>(std::max(0, Edge(scale, offset, first + count) - begin)));
  int i = 0;
  for (std::size_t d = 0; d < index.size(); ++d) {
    while (i + 1 < count && Edge(scale, offset, first + i + 1) <= begin + static_cast<int>(d)) ++i;
    index[d] = i;
  }
  return index;
}
}  // namespace

// Qt draws a one-pixel line 1.5 pixels wide at scale 1.5 and where its edges fall between
// pixels, the rasteriser and the widget's clip (rounded edges) disagree: a border goes
// missing on one side or is doubled by a background pixel on another. Even at scale 2 the
// style's frame comes out one pixel wide with a background pixel between it and the inside
// on two sides. Painting at scale 1
// and copying each logical pixel onto the block of pixels the clip gives it keeps every line
// a line, one or two pixels wide, flush with the widget's edge and with its contents.
bool PaintEnlarged(QPainter& painter, const QRect& rect, const std::function<void(QPainter&)>& paint) {
  const QTransform device = painter.deviceTransform();
  if (device.type() > QTransform::TxScale || rect.isEmpty()) return false;
  const double sx = device.m11();
  const double sy = device.m22();
  if (sx <= 0 || sy <= 0 || (sx == 1.0 && sy == 1.0)) return false;

  QImage one(rect.size(), QImage::Format_ARGB32_Premultiplied);
  one.fill(Qt::transparent);
  {
    QPainter p(&one);
    p.translate(-rect.topLeft());
    p.setRenderHints(painter.renderHints());
    p.setFont(painter.font());
    p.setPen(painter.pen());
    p.setBrush(painter.brush());
    paint(p);
  }
  const std::vector<int> cols = SourceIndex(sx, device.dx(), rect.left(), rect.width());
  const std::vector<int> rows = SourceIndex(sy, device.dy(), rect.top(), rect.height());
  if (cols.empty() || rows.empty()) return true;
  QImage big(static_cast<int>(cols.size()), static_cast<int>(rows.size()),
             QImage::Format_ARGB32_Premultiplied);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(one.constScanLine(rows[y]));
    auto* to = reinterpret_cast<QRgb*>(big.scanLine(static_cast<int>(y)));
    for (std::size_t x = 0; x < cols.size(); ++x) to[x] = from[cols[x]];
  }
  painter.save();
  // Screen pixels: undo everything the painter does on top of its world transform.
  const QTransform rest =
      painter.worldMatrixEnabled() ? painter.worldTransform().inverted() * device : device;
  painter.setWorldMatrixEnabled(true);
  painter.setWorldTransform(rest.inverted());
  painter.drawImage(QPoint(Edge(sx, device.dx(), rect.left()), Edge(sy, device.dy(), rect.top())), big);
  painter.restore();
  return true;
}

bool AnyScreenScaled() {
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() != 1.0) return true;
  return false;
}

QRect ToScreenPixels(const QRect& logical, const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || logical.isEmpty()) return logical;
  const double s = screen->devicePixelRatio();
  if (s == 1.0) return logical;
  const QPoint o = screen->geometry().topLeft();
  const int x0 = Edge(s, o.x() * (1 - s), logical.left());
  const int y0 = Edge(s, o.y() * (1 - s), logical.top());
  const int x1 = Edge(s, o.x() * (1 - s), logical.left() + logical.width());
  const int y1 = Edge(s, o.y() * (1 - s), logical.top() + logical.height());
  return {x0, y0, x1 - x0, y1 - y0};
}

QPoint FromScreenPixels(const QPoint& device, const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return device;
  const double s = screen->devicePixelRatio();
  if (s == 1.0) return device;
  const QPoint o = screen->geometry().topLeft();
  // The logical pixel that holds the screen pixel's centre.
  return {static_cast<int>(std::floor((device.x() - o.x() + 0.5) / s)) + o.x(),
          static_cast<int>(std::floor((device.y() - o.y() + 0.5) / s)) + o.y()};
}

}  // namespace kit::qt
