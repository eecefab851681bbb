// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// QtBridge: conversions between the library's values and Qt's, and the event hook our controls use.
// Private to the controls: the library's public headers never include Qt.

#include "ControlTypes.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QColor;
class QFont;
class QPalette;
class TFont;

namespace kit::qt {

[[nodiscard]] inline QString ToQString(const std::string& text) { return QString::fromUtf8(text); }
[[nodiscard]] inline std::string FromQString(const QString& text) { return text.toStdString(); }

// A plain colour as is; a system colour from `palette`.
[[nodiscard]] QColor ToQColor(TColor color, const QPalette& palette);

// The installed face that stands in for a face named in a description.
[[nodiscard]] QString FontFamilyFor(const std::string& name);
// `font` as Qt draws it on a screen of `screenDpi` when the description was laid out at
// `designedPpi`: the character height follows the ratio of the two densities.
[[nodiscard]] QFont ToQFont(const TFont& font, int designedPpi, int screenDpi);

[[nodiscard]] int MulDiv(int value, int multiplier, int divisor);

// Sees the events of one type on the object it is installed on and hands them to a
// function, through Dispatch. The function returns true to stop the event there. Events of
// other types pass at the cost of one comparison.
class EventHook : public QObject {
public:
  EventHook(QEvent::Type type, std::function<bool(QEvent&)> handler, QObject* parent = nullptr);
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QEvent::Type type_;
  std::function<bool(QEvent&)> handler_;
};

}  // namespace kit::qt
