// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TForm: a top-level window whose components, layout and contents come from its form description.

#include "ControlTypes.h"
#include "TWinControl.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit::qt {
class EventHook;
class FormRelease;
}  // namespace kit::qt

class EReadError;
class QWidget;
class TFont;

class TForm : public TWinControl {
public:
  // Creates the form; once the most derived constructor has run, the form reads the
  // description named after its class (see AfterConstruction) and makes its window. Forms
  // are created through their class: Application->CreateForm, or TClass::Create.
  explicit TForm(TComponent* owner);
  ~TForm() override;

  static const TClass& StaticClass();
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // Creates a form of `formClass` (TForm or a descendant) owned by `owner`, read from `text`
  // instead of its class's embedded description; `source` names the text in messages. The
  // class's own constructor runs as always. Raises what the reader raises; nothing is left then.
  static TForm& CreateFromText(const TClass& formClass, TComponent* owner, std::string_view text,
                               const std::string& source);
  // Creates the form `text` describes, of the class its root names (kit::form::ResolveRoot):
  // a registered form class strictly; TForm or a class nobody registered as the generic form,
  // a TForm with every component but nothing bound, what a class would bind added to `notes`.
  // Raises what the reader raises (a root naming no form class too); nothing is left then.
  static TForm& CreateFromText(TComponent* owner, std::string_view text, const std::string& source,
                               std::vector<EReadError>& notes);

  [[nodiscard]] const std::string& Caption() const noexcept { return caption_.Get(); }
  void SetCaption(const std::string& caption) { caption_.Set(caption); }
  [[nodiscard]] TColor Color() const noexcept { return color_; }
  void SetColor(TColor color);
  [[nodiscard]] TFont* Font() const noexcept { return font_.get(); }

  // The screen density and the font's text height the description was laid out with.
  [[nodiscard]] int PixelsPerInch() const noexcept { return pixelsPerInch_; }
  void SetPixelsPerInch(int ppi);
  // The tallest text height a description records.
  static constexpr int kMaxTextHeight = 1000;
  [[nodiscard]] int TextHeight() const noexcept { return textHeight_; }
  void SetTextHeight(int height);
  // Kept for the description's sake only (written back out as read): it orders a form's create
  // and destroy events against its constructor, and a form here has no such events.
  [[nodiscard]] bool OldCreateOrder() const noexcept { return oldCreateOrder_; }
  void SetOldCreateOrder(bool old) { oldCreateOrder_ = old; }

  // Marks a form's widget, for the toolkit-side code that treats windows apart.
  static constexpr const char* kWidgetProperty = "kitForm";

  // Left and Top place the window's frame on the screen; Width and Height are the outer size
  // on the desktop descriptions are laid out on, whose frame adds kFrameWidth x kFrameHeight
  // to the client area. The window keeps the client area that implies.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 34;
  [[nodiscard]] int ClientWidth() const noexcept { return Width() - kFrameWidth; }
  [[nodiscard]] int ClientHeight() const noexcept { return Height() - kFrameHeight; }
  void SetClientWidth(int width) { SetWidth(width + kFrameWidth); }
  void SetClientHeight(int height) { SetHeight(height + kFrameHeight); }

  void Show();
  void Hide();
  // Asks the window to close, as its close button does.
  void Close();
  // Destroys the form once the events under way are done (when control is back in the event
  // loop: a handler of the form's, or of one of its controls', may call it), through its
  // owner, as if the owner destroyed it then; a second call changes nothing. Raises Exception
  // for a form without an owner.
  void Release();
  void SetVisible(bool visible) override;

  void AfterConstruction() override;
  // A component of the form's that leaves it leaves the published member it filled, too.
  void ComponentRemoved(TComponent* component) override;
  void Loaded() override;
  void UpdateTabOrder() override;
  void InsertTabOrder(const TWinControl& control) override;
  [[nodiscard]] bool Closing() const override { return closing_; }
  void ScaleBy(int multiplier, int divisor) override;

protected:
  // A form without a description, filled in by code or by ReadComponent. Its window is made
  // once it has been read, or when it is shown or asked for (MakeWidget).
  struct CreateNew {};
  TForm(TComponent* owner, CreateNew);

  [[nodiscard]] std::unique_ptr<QWidget> CreateWidget(QWidget* parent) override;
  void InitWidget() override;
  void ApplyBounds() override;
  void TakeBoundsFromWidget() override;

private:
  friend class kit::qt::FormRelease;  // forgets itself once done
  TForm(TComponent* owner, bool readsDescription);
  static TForm& Read(const TClass& formClass, TComponent* owner, std::string_view text,
                     const std::string& source, std::vector<EReadError>* notes);
  void ApplyFont();
  void ApplyColors();

  bool readsDescription_;
  kit::WidgetValue<std::string> caption_{std::string()};
  TColor color_ = clBtnFace;
  std::unique_ptr<TFont> font_;
  int pixelsPerInch_ = 96;
  int textHeight_ = 0;
  bool oldCreateOrder_ = false;
  bool closing_ = false;
  kit::qt::FormRelease* release_ = nullptr;  // the release asked for, if any; Qt deletes it
  std::unique_ptr<kit::qt::EventHook> windowHook_;
};
