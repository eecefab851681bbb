// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TMemo.h"

#include "Dispatch.h"
#include "QtBridge.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TStrings.h"

#include <QPlainTextEdit>

namespace {
QPlainTextEdit::LineWrapMode WrapMode(bool wrap) {
  return wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
}

std::string Joined(const MemoText& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.Size(); ++i) {
    if (i > 0) text += '\n';
    text += lines.At(i);
  }
  return text;
}

// A box's text as lines; an empty box has none.
MemoText Split(const std::string& text) {
  MemoText lines;
  if (text.empty()) return lines;
  std::size_t begin = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', begin)) {
    lines.Add(text.substr(begin, end - begin));
    begin = end + 1;
  }
  lines.Add(text.substr(begin));
  return lines;
}
}  // namespace

// The memo's lines: a view of the list the memo keeps, which its widget shows. The memo holds
// it in place, so a memo costs no allocation of its own for it.
int MemoLines::Count() const { return static_cast<int>(Lines().Size()); }

std::string MemoLines::Strings(int index) const {
  if (index < 0 || index >= Count()) throw Exception("line index " + std::to_string(index) + " out of range");
  return Lines().At(static_cast<std::size_t>(index));
}

void MemoLines::Add(const std::string& line) {
  memo_.text_.Update([&line](MemoText& lines) { lines.Add(line); });
}

void MemoLines::Clear() {
  memo_.text_.Update([](MemoText& lines) { lines.Clear(); });
}

void MemoLines::Assign(const std::vector<std::string>& lines) {
  memo_.text_.Update([&lines](MemoText& text) { text.Assign(lines); });
}

const MemoText& MemoLines::Lines() const { return memo_.text_.Get(); }

const TClass& TMemo::StaticClass() {
  static const TClass cls =
      TClassBuilder<TMemo>("TMemo", &TWinControl::StaticClass())
          .Creatable()
          .Strings(
              "Lines",
              [](const TMemo& m) {
                std::vector<std::string> lines;
                lines.reserve(static_cast<std::size_t>(m.Lines()->Count()));
                for (int i = 0; i < m.Lines()->Count(); ++i) lines.push_back(m.Lines()->Strings(i));
                return lines;
              },
              [](TMemo& m, const std::vector<std::string>& lines) { m.Lines()->Assign(lines); })
          .Boolean("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
          .Build();
  return cls;
}

// The memo's widget tells the memo of what the user types, itself, for as long as the memo
// lives: ~TMemo lets go of it first, as in a window that is going the widget outlives its
// control (see TControl). So a memo needs no object of its own beside the widget to receive
// its signals, neither to make nor to destroy, and a form holds thousands.
class MemoWidget : public QPlainTextEdit {
public:
  explicit MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {}

  TMemo* control = nullptr;  // null once the memo is gone

  // Typing: the widget's textChanged signal -> Dispatch -> the lines kept by the memo.
  void Typed() {
    TMemo* memo = control;
    if (memo != nullptr && !memo->showing_)
      kit::Dispatch(
          [memo] { memo->text_.TakeFromWidget(Split(kit::qt::FromQString(memo->View().toPlainText()))); });
  }
};

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {}

TMemo::~TMemo() {
  if (HasWidget()) static_cast<MemoWidget&>(View()).control = nullptr;
}

std::unique_ptr<QWidget> TMemo::CreateWidget(QWidget* parent) { return std::make_unique<MemoWidget>(parent); }

void TMemo::InitWidget() {
  TWinControl::InitWidget();
  auto& edit = static_cast<MemoWidget&>(View());
  edit.setTabChangesFocus(true);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  wordWrap_.ShowWith([this](bool wrap) { View().setLineWrapMode(WrapMode(wrap)); });
  text_.ShowWith([this](const MemoText& lines) {
    showing_ = true;
    View().setPlainText(kit::qt::ToQString(Joined(lines)));
    showing_ = false;
  });
  edit.control = this;
  QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&edit] { edit.Typed(); });
}

QPlainTextEdit& TMemo::View() const { return static_cast<QPlainTextEdit&>(*Widget()); }
