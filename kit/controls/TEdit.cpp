// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include "Dispatch.h"
#include "QtBridge.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

const TClass& TEdit::StaticClass() {
  static const TClass cls = TClassBuilder<TEdit>("TEdit", &TWinControl::StaticClass())
                                .Creatable()
                                .String("Text", &TEdit::Text, &TEdit::SetText)
                                .Boolean("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize)
                                .Build();
  return cls;
}

// The room an edit box needs around its text: a two-pixel border and a pixel of margin on
// each side, top and bottom (a 13-pixel text makes a 21-pixel box).
constexpr int kBorderHeight = 8;

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {}

TEdit::~TEdit() = default;

std::unique_ptr<QWidget> TEdit::CreateWidget(QWidget* parent) { return std::make_unique<QLineEdit>(parent); }

// Typing: the widget's textChanged signal -> Dispatch -> the text kept here.
void TEdit::InitWidget() {
  TWinControl::InitWidget();
  QLineEdit& edit = View();
  text_.ShowWith([this](const std::string& text) {
    showing_ = true;
    View().setText(kit::qt::ToQString(text));
    showing_ = false;
  });
  widgetHook_ = std::make_unique<kit::qt::EventHook>(QEvent::FontChange, [this](QEvent&) {
    AdjustHeight();
    return false;
  });
  Widget()->installEventFilter(widgetHook_.get());
  QObject::connect(&edit, &QLineEdit::textChanged, widgetHook_.get(), [this](const QString& text) {
    if (!showing_) kit::Dispatch([this, &text] { text_.TakeFromWidget(kit::qt::FromQString(text)); });
  });
  AdjustHeight();
}

QLineEdit& TEdit::View() const { return static_cast<QLineEdit&>(*Widget()); }

void TEdit::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustHeight();
}

// The height follows the font the widget ends up with; a control without its widget yet
// keeps its height until InitWidget.
void TEdit::AdjustHeight() {
  if (autoSize_ && HasWidget()) SetHeight(QFontMetrics(Widget()->font()).height() + kBorderHeight);
}

void TEdit::ScaleBy(int multiplier, int divisor) {
  TWinControl::ScaleBy(multiplier, divisor);
  AdjustHeight();
}
