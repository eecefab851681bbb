// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "TMemo.h"

#include "QtBridge.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TStrings.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

namespace {
QPlainTextEdit::LineWrapMode WrapMode(bool wrap) {
  return wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
}

// The lines of a memo: the blocks of its document. An empty document has no lines. Until the
// memo's widget is made they are held as the text the document will be given, and read the
// same way.
class MemoLines : public TStrings {
public:
  explicit MemoLines(const TMemo& memo) : memo_(memo) {}

  [[nodiscard]] int Count() const override {
    if (!memo_.HasWidget())
      return held_.empty() ? 0 : static_cast<int>(std::count(held_.begin(), held_.end(), '\n')) + 1;
    const QTextDocument* doc = Edit().document();
    return doc->isEmpty() ? 0 : doc->blockCount();
  }
  [[nodiscard]] std::string Strings(int index) const override {
    if (index < 0 || index >= Count())
      throw Exception("line index " + std::to_string(index) + " out of range");
    if (memo_.HasWidget()) return kit::qt::FromQString(Edit().document()->findBlockByNumber(index).text());
    std::size_t begin = 0;
    for (int i = 0; i < index; ++i) begin = held_.find('\n', begin) + 1;
    return held_.substr(begin, held_.find('\n', begin) - begin);
  }
  // A single empty line reads back as no line at all, as a memo's empty text does.
  void Add(const std::string& line) override {
    if (!memo_.HasWidget())
      held_ += (Count() == 0 ? std::string() : "\n") + line;
    else if (Count() == 0)
      Edit().setPlainText(kit::qt::ToQString(line));
    else
      Edit().appendPlainText(kit::qt::ToQString(line));
  }
  void Clear() override {
    if (memo_.HasWidget())
      Edit().clear();
    else
      held_.clear();
  }
  // One document change instead of a clear and an append per line.
  void Assign(const std::vector<std::string>& lines) override {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += '\n';
      text += lines[i];
    }
    if (memo_.HasWidget())
      Edit().setPlainText(kit::qt::ToQString(text));
    else
      held_ = std::move(text);
  }

  // The memo's widget was just made: the held lines go into it.
  void MoveIntoWidget() {
    if (!held_.empty()) Edit().setPlainText(kit::qt::ToQString(held_));
    held_ = std::string();
  }

private:
  [[nodiscard]] QPlainTextEdit& Edit() const { return static_cast<QPlainTextEdit&>(*memo_.Widget()); }

  const TMemo& memo_;
  std::string held_;
};
}  // namespace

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

TMemo::TMemo(TComponent* owner) : TWinControl(owner), lines_(std::make_unique<MemoLines>(*this)) {}

TMemo::~TMemo() = default;

std::unique_ptr<QWidget> TMemo::CreateWidget(QWidget* parent) {
  return std::make_unique<QPlainTextEdit>(parent);
}

void TMemo::InitWidget() {
  TWinControl::InitWidget();
  QPlainTextEdit& edit = View();
  edit.setTabChangesFocus(true);
  edit.setLineWrapMode(WrapMode(wordWrap_));
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  static_cast<MemoLines&>(*lines_).MoveIntoWidget();
}

QPlainTextEdit& TMemo::View() const { return static_cast<QPlainTextEdit&>(*Widget()); }

void TMemo::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  if (HasWidget()) View().setLineWrapMode(WrapMode(wrap));
}
