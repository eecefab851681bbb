// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// EventTypeName: the name and parameter names of a handler type, declared once beside the type.

#include <cstddef>
#include <string_view>

namespace kit {

struct EventTypeName {
  std::string_view name;        // "TTVChangedEvent", as descriptions and dumps give the type
  std::string_view parameters;  // "Sender, Node": the handler's parameter names, in order

  // How many names `parameters` holds.
  [[nodiscard]] constexpr std::size_t Count() const noexcept {
    if (parameters.empty()) return 0;
    std::size_t count = 1;
    for (const char c : parameters)
      if (c == ',') ++count;
    return count;
  }
};

// Specialised once for each handler type, next to the alias that declares it:
//   using TNotifyEvent = std::function<void(TObject* Sender)>;
//   template <> inline constexpr EventTypeName kEventTypeName<TNotifyEvent>{"TNotifyEvent", "Sender"};
// TClassBuilder::Event takes the name from here, and the parameters' types from the
// std::function, so a form class's handler can be written from the class tables alone
// (formtool class). A second name for one type does not compile.
template <class E>
inline constexpr EventTypeName kEventTypeName{};

}  // namespace kit
