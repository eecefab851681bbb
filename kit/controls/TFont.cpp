// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TFont.h"

#include "object/TClass.h"
#include "object/TClassBuilder.h"

// Publishes the font's properties by name and reports changes to them. Each setter stores its
// value first and then calls Changed, so a listener such as TForm's ApplyFont already reads the
// new value.
const TClass& TFont::StaticClass() {
  static const TClass cls =
      TClassBuilder<TFont>("TFont", &TObject::StaticClass())
          .Integer("Charset", &TFont::Charset, &TFont::SetCharset, 0, 255, &CharsetConstants())
          .Integer("Color", &TFont::Color, &TFont::SetColor, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), &ColorConstants())
          .Integer("Height", &TFont::Height, &TFont::SetHeight, -1000, 1000)
          .String("Name", &TFont::Name, &TFont::SetName)
          .Set("Style", FontStyleType(), &TFont::Style, &TFont::SetStyle)
          .Build();
  return cls;
}

void TFont::Changed() {
  // Calling an empty std::function would throw, so a font nobody listens to skips this.
  if (OnChange) OnChange();
}

void TFont::SetCharset(std::int32_t charset) {
  charset_ = charset;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

// Stores the height unchecked, as the -1000 to 1000 range stands only in the property table; an
// equal value still notifies.
void TFont::SetHeight(std::int32_t height) {
  height_ = height;
  Changed();
}

void TFont::SetName(const std::string& name) {
  name_ = name;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style_ = style;
  Changed();
}
