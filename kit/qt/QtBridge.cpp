// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "QtBridge.h"

#include "Dispatch.h"
#include "TFont.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <cmath>

namespace kit::qt {

QColor ToQColor(TColor color, const QPalette& palette) {
  if ((color & kSystemColor) == 0) {
    const auto c = static_cast<std::uint32_t>(color);
    return {static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
            static_cast<int>((c >> 16) & 0xFFu)};
  }
  switch (color) {
  case clWindow: return palette.color(QPalette::Base);
  case clWindowText: return palette.color(QPalette::WindowText);
  case clHighlight: return palette.color(QPalette::Highlight);
  case clHighlightText: return palette.color(QPalette::HighlightedText);
  case clBtnFace:
  default: return palette.color(QPalette::Window);
  }
}

QString FontFamilyFor(const std::string& name) {
  // Descriptions name the sans face they were laid out with. Its stand-in is a face the
  // project installs everywhere, with the same text height at the same pixel size.
  if (name == "MS Sans Serif" || name == "Tahoma" || name == "Arial") return QStringLiteral("DejaVu Sans");
  return ToQString(name);
}

QFont ToQFont(const TFont& font, int designedPpi, int screenDpi) {
  QFont q(FontFamilyFor(font.Name()));
  const int height = font.Height() == 0 ? -11 : font.Height();
  // A positive height includes the internal leading; Qt sizes by character height, so take
  // the usual share of 1/8 off.
  const int characterHeight = height < 0 ? -height : height * 7 / 8;
  // A description's font has a whole number of points (-11 pixels at 96 ppi is 8 points);
  // that size is what the screen draws, at its own density.
  const int points = std::max(1, MulDiv(characterHeight, 72, designedPpi));
  q.setPixelSize(MulDiv(points, screenDpi, 72));
  const TFontStyles style = font.Style();
  q.setBold((style & (1u << static_cast<unsigned>(TFontStyle::fsBold))) != 0);
  q.setItalic((style & (1u << static_cast<unsigned>(TFontStyle::fsItalic))) != 0);
  q.setUnderline((style & (1u << static_cast<unsigned>(TFontStyle::fsUnderline))) != 0);
  q.setStrikeOut((style & (1u << static_cast<unsigned>(TFontStyle::fsStrikeOut))) != 0);
  return q;
}

int MulDiv(int value, int multiplier, int divisor) {
  if (divisor == 0) return value;
  return static_cast<int>(std::lround(static_cast<double>(value) * multiplier / divisor));
}

EventHook::EventHook(QEvent::Type type, std::function<bool(QEvent&)> handler, QObject* parent)
    : QObject(parent), type_(type), handler_(std::move(handler)) {}

bool EventHook::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != type_) return false;
  bool stop = false;
  Dispatch([&] { stop = handler_(*event); });
  return stop;
}

}  // namespace kit::qt
