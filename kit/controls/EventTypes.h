// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// EventTypes: the handler types of the library's events, each declared once with its name, and how one is
// raised.

#include "object/EventTypeName.h"

#include <functional>
#include <utility>

class TObject;
class TTreeNode;

// (the control that raises the event)
using TNotifyEvent = std::function<void(TObject* Sender)>;
// (the tree view, the newly selected entry or null)
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

namespace kit {
// Raises an event: calls its handler, if it has one, through a copy, so that the handler may
// destroy the sender, and the event with it, while it runs. The caller touches nothing of the
// sender's afterwards unless it knows the sender still lives.
template <class... Params, class... Args>
void Raise(const std::function<void(Params...)>& event, Args&&... args) {
  if (!event) return;
  const std::function<void(Params...)> handler = event;
  handler(std::forward<Args>(args)...);
}

template <>
inline constexpr EventTypeName kEventTypeName<TNotifyEvent>{"TNotifyEvent", "Sender"};
template <>
inline constexpr EventTypeName kEventTypeName<TTVChangedEvent>{"TTVChangedEvent", "Sender, Node"};
}  // namespace kit
