// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// FractionalScaleFrames: mends one-pixel frames that Qt loses or doubles at screen scales other than 1,
// as the application's style.

#include <QProxyStyle>

namespace kit::qt {

class FractionalScaleFrames : public QProxyStyle {
public:
  // Over the style named `baseKey` (the one the application would use).
  explicit FractionalScaleFrames(const QString& baseKey);

  // Installs the style as the application's when a screen's scale is not 1; at scale 1 the
  // application's style stays as it is.
  static void InstallWhereNeeded();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace kit::qt
