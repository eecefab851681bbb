// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// BoundHandler: a form's published handler bound to an event, which still knows the handler's name.

#include <functional>
#include <string>
#include <utility>

namespace kit {

// The callable an event's std::function holds once the reader binds it to a handler (see
// TClassBuilder::Handler). The event's getter finds it again through
// std::function::target, and so reads back the handler's name for the dump and the writer.
template <class Signature>
class BoundHandler;

template <class... Args>
class BoundHandler<std::function<void(Args...)>> {
public:
  BoundHandler(std::string name, std::function<void(Args...)> call)
      : name_(std::move(name)), call_(std::move(call)) {}

  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
  [[nodiscard]] const std::string& Name() const noexcept { return name_; }

private:
  std::string name_;
  std::function<void(Args...)> call_;
};

}  // namespace kit
