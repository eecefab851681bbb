// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Dispatch: runs our code from inside a Qt frame; no exception gets past it.

#include <functional>

namespace kit {

// Calls `action`. Anything it throws goes to Application->HandleException, which shows it;
// the caller (a Qt event, signal or filter) then carries on as if nothing had been thrown.
void Dispatch(const std::function<void()>& action) noexcept;

// Whether our code is running from inside a Qt frame (a Dispatch is under way): Qt may still
// be inside any widget then, and a widget destroyed now must wait until Qt is done with it.
[[nodiscard]] bool Dispatching() noexcept;

}  // namespace kit
