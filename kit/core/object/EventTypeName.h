// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// EventTypeName: the name descriptions and dumps give a handler type, declared once beside the type.

#include <string_view>

namespace kit {

// Specialised once for each handler type, next to the alias that declares it:
//   using TNotifyEvent = std::function<void(TObject* Sender)>;
//   template <> inline constexpr std::string_view kEventTypeName<TNotifyEvent> = "TNotifyEvent";
// TClassBuilder::Event takes the name from here; a second name for one type does not compile.
template <class E>
inline constexpr std::string_view kEventTypeName{};

}  // namespace kit
