// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// EventTypes: the handler types of the library's events, each declared once with its name.

#include "object/EventTypeName.h"

#include <functional>

class TObject;
class TTreeNode;

// (the control that raises the event)
using TNotifyEvent = std::function<void(TObject* Sender)>;
// (the tree view, the newly selected entry or null)
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

namespace kit {
template <>
inline constexpr EventTypeName kEventTypeName<TNotifyEvent>{"TNotifyEvent", "Sender"};
template <>
inline constexpr EventTypeName kEventTypeName<TTVChangedEvent>{"TTVChangedEvent", "Sender, Node"};
}  // namespace kit
