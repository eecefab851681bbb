// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TApplication: the application object: creates the forms, runs the event loop, shows exceptions.

#include "object/Exception.h"
#include "object/TComponent.h"

#include <functional>
#include <string>
#include <type_traits>

class TForm;

class TApplication : public TComponent {
public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // Runs InitProc when one is installed.
  void Initialize();

  // Allocates a form of `formClass`, stores its address in `*reference`, and constructs it
  // with the application as owner. The first form created becomes the main form. If
  // construction raises, `*reference` is null again and the exception goes on.
  template <class F>
  void CreateForm(const TClass& formClass, F** reference) {
    static_assert(std::is_base_of_v<TForm, F>, "CreateForm makes forms");
    DoCreateForm(formClass, F::StaticClass(),
                 [reference](void* memory) { *reference = static_cast<F*>(memory); });
  }

  // Creates the executable's start-up forms (kit::ApplicationStartupForms: the forms its
  // kit_add_form lines mark SHOWN), in their order, shows each of them and then the main form,
  // raised and active, and dispatches events until the main form closes. Does nothing without
  // a main form. The start-up forms are created once per application: a later Run creates none
  // and shows the main form alone. An exception raised creating a start-up form leaves Run
  // before any window shows; the forms created until then stay the application's.
  void Run();
  // Ends Run (now, or as soon as it starts).
  void Terminate();
  [[nodiscard]] bool Terminated() const noexcept { return terminated_; }

  // Shows the exception's message in a modal error box captioned with Title; returns when
  // the user dismisses it.
  void ShowException(Exception* exception);
  // Shows the exception being handled (call it inside a catch block); never raises.
  void HandleException() noexcept;

  [[nodiscard]] TForm* MainForm() const noexcept { return mainForm_; }
  // The caption of error boxes; by default the executable's file name without extension.
  [[nodiscard]] const std::string& Title() const noexcept { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // The optional initialisation hook Initialize runs.
  std::function<void()> InitProc;

protected:
  void ComponentRemoved(TComponent* component) override;

private:
  void DoCreateForm(const TClass& formClass, const TClass& referenceClass,
                    const std::function<void(void*)>& store);

  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool startupFormsCreated_ = false;
  std::string title_;
};

// The one application object, created and destroyed by the library's start-up.
extern TApplication* Application;
