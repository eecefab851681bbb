// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Dispatch: runs our code from inside a Qt frame; no exception gets past it.

#include <type_traits>

namespace kit {

// Hands the exception being handled to Application->HandleException, which shows it (to
// standard error while there is no application). Dispatch calls it in its catch block.
void HandOver() noexcept;

// Counts the Dispatch calls under way, for Dispatching(): one lives for each call.
class DispatchDepth {
public:
  DispatchDepth() noexcept;
  ~DispatchDepth();
  DispatchDepth(const DispatchDepth&) = delete;
  DispatchDepth& operator=(const DispatchDepth&) = delete;
};

// Calls `action`. Anything it throws goes to Application->HandleException, which shows it;
// the caller (a Qt event, signal, filter, timer, paint or style call) then carries on as if
// nothing had been thrown. Every place where Qt calls the library's code goes through here.
// A template, so that the guard costs no allocation on paths Qt takes at every paint.
template <class Action>
void Dispatch(const Action& action) noexcept {
  const DispatchDepth inside;
  try {
    action();
  } catch (...) {
    HandOver();
  }
}

// The same for a Qt virtual that must answer (a model's data, an accessibility query, a
// filter's verdict): returns what `action` returns, or `fallback` once the exception it threw
// has been handed over.
template <class Action, class Result = std::invoke_result_t<const Action&>>
Result Dispatch(const Action& action, std::type_identity_t<Result> fallback) noexcept {
  const DispatchDepth inside;
  try {
    return action();
  } catch (...) {
    HandOver();
  }
  return fallback;
}

// Whether our code is running from inside a Qt frame (a Dispatch is under way): Qt may still
// be inside any widget then, and a widget destroyed now must wait until Qt is done with it.
[[nodiscard]] bool Dispatching() noexcept;

}  // namespace kit
