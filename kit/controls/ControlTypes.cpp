// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ControlTypes.h"

// The names follow the order of TAlign's enumerators, because TControl casts the ordinal straight
// to TAlign: alClient is 5 in both.
const kit::TEnumType& AlignType() {
  static const kit::TEnumType type{"TAlign",
                                   {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
  return type;
}

const kit::TEnumType& FontStyleType() {
  // Same order as TFontStyle, whose ordinals are the bit numbers in TFontStyles: fsUnderline,
  // ordinal 2, is bit value 4.
  static const kit::TEnumType type{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
  return type;
}

const kit::TIdentMap& ColorConstants() {
  // Literals put blue in the high byte and red in the low one, so clMaroon, 0x000080, is
  // half-strength red and clNavy, 0x800000, half-strength blue.
  static const kit::TIdentMap map{{
      {"clBlack", clBlack},
      {"clMaroon", 0x000080},
      {"clGreen", 0x008000},
      {"clNavy", 0x800000},
      {"clGray", 0x808080},
      {"clSilver", 0xC0C0C0},
      {"clRed", 0x0000FF},
      {"clLime", 0x00FF00},
      {"clBlue", 0xFF0000},
      {"clWhite", clWhite},
      {"clWindow", clWindow},
      {"clWindowText", clWindowText},
      {"clBtnFace", clBtnFace},
      {"clHighlight", clHighlight},
      {"clHighlightText", clHighlightText},
  }};
  return map;
}

const kit::TIdentMap& CharsetConstants() {
  static const kit::TIdentMap map{{
      {"ANSI_CHARSET", ANSI_CHARSET},
      {"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {"SYMBOL_CHARSET", SYMBOL_CHARSET},
  }};
  return map;
}
