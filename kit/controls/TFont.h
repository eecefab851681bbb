// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TFont: a control's font as a description states it: face name, height, style, colour, charset.

#include "ControlTypes.h"
#include "object/TObject.h"

#include <cstdint>
#include <functional>
#include <string>

class TFont : public TObject {
public:
  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // Kept for the description's sake only (written back out as read): the text is UTF-8 whatever
  // the character set, and the font is chosen by name, height and style.
  [[nodiscard]] std::int32_t Charset() const noexcept { return charset_; }
  void SetCharset(std::int32_t charset);
  [[nodiscard]] TColor Color() const noexcept { return color_; }
  void SetColor(TColor color);
  // Negative: the character height in pixels at the form's PixelsPerInch. Positive: the cell
  // height (character height plus internal leading).
  [[nodiscard]] std::int32_t Height() const noexcept { return height_; }
  void SetHeight(std::int32_t height);
  [[nodiscard]] const std::string& Name() const noexcept { return name_; }
  void SetName(const std::string& name);
  [[nodiscard]] TFontStyles Style() const noexcept { return style_; }
  void SetStyle(TFontStyles style);

  // Called after every change.
  std::function<void()> OnChange;

private:
  void Changed();

  std::int32_t charset_ = DEFAULT_CHARSET;
  TColor color_ = clWindowText;
  std::int32_t height_ = -11;
  std::string name_ = "MS Sans Serif";
  TFontStyles style_ = 0;
};
