// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ProgramScope: the library running, for as long as the scope lives: the toolkit, the registered classes and
// `Application`.

#include <functional>
#include <memory>
#include <string>

class TApplication;

namespace kit {

class ProgramScope {
public:
  struct Options {
    // The platform to run on ("offscreen" for tests and tools); empty leaves it to the
    // environment, as a program does.
    std::string platform;
    // Runs once the toolkit is up, before anything else of the library's.
    std::function<void()> onToolkitStarted;
  };
  // What the program brings to the scope.
  struct Program {
    // Registers the program's own classes (its form classes: RegisterFormClasses), after the
    // controls'.
    std::function<void()> registerClasses;
    // False: the classes are registered and nothing else happens: no toolkit, no
    // `Application` (for tools that only read descriptions).
    bool toolkit = true;
  };

  // `argc` and `argv` must outlive the scope.
  ProgramScope(int& argc, char** argv, const Options& options, const Program& program);
  ProgramScope(int& argc, char** argv, const Options& options)
      : ProgramScope(argc, argv, options, Program{}) {}
  ProgramScope(int& argc, char** argv) : ProgramScope(argc, argv, Options{}) {}
  ProgramScope(const ProgramScope&) = delete;
  ProgramScope& operator=(const ProgramScope&) = delete;
  ~ProgramScope();

  // Only with the toolkit.
  [[nodiscard]] TApplication& Application() const noexcept { return *application_; }

private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
  std::unique_ptr<TApplication> application_;
};

}  // namespace kit
