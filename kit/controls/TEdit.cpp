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

// The edit's widget tells the edit of its font changes and of what the user types, itself,
// for as long as the edit lives: ~TEdit lets go of it first, as in a window that is going the
// widget outlives its control (see TControl). So an edit needs no object of its own beside
// the widget to receive its signals or to watch its events, neither to make nor to destroy,
// and a form holds thousands.
class EditWidget : public QLineEdit {
public:
  explicit EditWidget(QWidget* parent) : QLineEdit(parent) {}

  TEdit* control = nullptr;  // null once the edit is gone

  // Typing: the widget's textChanged signal -> Dispatch -> the text kept by the edit.
  void Typed(const QString& text) {
    TEdit* edit = control;
    if (edit != nullptr && !edit->showing_)
      kit::Dispatch([edit, &text] { edit->text_.TakeFromWidget(kit::qt::FromQString(text)); });
  }

protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange && control != nullptr) {
      TEdit* edit = control;
      kit::Dispatch([edit] { edit->AdjustHeight(); });
    }
    QLineEdit::changeEvent(event);
  }
};

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {}

TEdit::~TEdit() {
  if (HasWidget()) static_cast<EditWidget&>(View()).control = nullptr;
}

std::unique_ptr<QWidget> TEdit::CreateWidget(QWidget* parent) { return std::make_unique<EditWidget>(parent); }

void TEdit::InitWidget() {
  TWinControl::InitWidget();
  auto& edit = static_cast<EditWidget&>(View());
  text_.ShowWith([this](const std::string& text) {
    showing_ = true;
    View().setText(kit::qt::ToQString(text));
    showing_ = false;
  });
  edit.control = this;
  QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) { edit.Typed(text); });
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
