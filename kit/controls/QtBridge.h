#pragma once
// QtBridge: conversions between the library's values and Qt's, and the event hook our controls use.
// Private to the controls: the library's public headers never include Qt.

#include "ControlTypes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QColor;
class QEvent;
class QFont;
class QPalette;
class TFont;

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

// Sees every event of the object it is installed on and hands it to a function, through
// Dispatch. The function returns true to stop the event there.
class EventHook : public QObject {
public:
  explicit EventHook(std::function<bool(QEvent&)> handler, QObject* parent = nullptr);
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::function<bool(QEvent&)> handler_;
};
