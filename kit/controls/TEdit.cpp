#include "TEdit.h"

#include "QtBridge.h"
#include "TClass.h"
#include "TClassBuilder.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

const TClass& TEdit::StaticClass() {
  static const TClass cls = TClassBuilder<TEdit>("TEdit", &TWinControl::StaticClass())
                                .Creatable()
                                .String("Text", &TEdit::SetText)
                                .Boolean("AutoSize", &TEdit::SetAutoSize)
                                .Build();
  return cls;
}

// The room an edit box needs around its text: a two-pixel border and a pixel of margin on
// each side, top and bottom (a 13-pixel text makes a 21-pixel box).
constexpr int kBorderHeight = 8;

TEdit::TEdit(TComponent* owner) : TWinControl(owner, std::make_unique<QLineEdit>(HomeWidget(owner))) {
  fontHook_ = std::make_unique<EventHook>(QEvent::FontChange, [this](QEvent&) {
    AdjustHeight();
    return false;
  });
  Widget()->installEventFilter(fontHook_.get());
}

TEdit::~TEdit() = default;

QLineEdit& TEdit::View() const { return static_cast<QLineEdit&>(*Widget()); }

std::string TEdit::Text() const { return FromQString(View().text()); }

void TEdit::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustHeight();
}

void TEdit::AdjustHeight() {
  if (autoSize_) SetHeight(QFontMetrics(Widget()->font()).height() + kBorderHeight);
}

void TEdit::ScaleBy(int multiplier, int divisor) {
  TWinControl::ScaleBy(multiplier, divisor);
  AdjustHeight();
}

void TEdit::SetText(const std::string& text) { View().setText(ToQString(text)); }
