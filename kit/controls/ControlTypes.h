// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ControlTypes: the enumerations, colours and character sets that control properties take.

#include "object/TypeInfo.h"

#include <cstdint>

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
const kit::TEnumType& AlignType();

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = std::uint32_t;  // bit n stands for the TFontStyle of ordinal n
const kit::TEnumType& FontStyleType();

// A colour: 0x00BBGGRR for a plain colour, or a system colour (kSystemColor | index) that
// follows the desktop's palette.
using TColor = std::int32_t;
constexpr TColor kSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindow = kSystemColor | 5;
constexpr TColor clWindowText = kSystemColor | 8;
constexpr TColor clBtnFace = kSystemColor | 15;
constexpr TColor clHighlight = kSystemColor | 13;
constexpr TColor clHighlightText = kSystemColor | 14;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
const kit::TIdentMap& ColorConstants();

constexpr std::int32_t ANSI_CHARSET = 0;
constexpr std::int32_t DEFAULT_CHARSET = 1;
constexpr std::int32_t SYMBOL_CHARSET = 2;
const kit::TIdentMap& CharsetConstants();
