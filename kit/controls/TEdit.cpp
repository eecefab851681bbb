#include "TEdit.h"

#include "QtBridge.h"
#include "TClass.h"
#include "TClassBuilder.h"

#include <QLineEdit>

const TClass& TEdit::StaticClass() {
  static const TClass cls = TClassBuilder<TEdit>("TEdit", &TWinControl::StaticClass())
                                .Creatable()
                                .String("Text", &TEdit::SetText)
                                .Build();
  return cls;
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner, std::make_unique<QLineEdit>()) {}

TEdit::~TEdit() = default;

QLineEdit& TEdit::View() const { return static_cast<QLineEdit&>(*Widget()); }

std::string TEdit::Text() const { return FromQString(View().text()); }

void TEdit::SetText(const std::string& text) { View().setText(ToQString(text)); }
