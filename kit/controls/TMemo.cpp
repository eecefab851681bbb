#include "TMemo.h"

#include "Exception.h"
#include "QtBridge.h"
#include "TClass.h"
#include "TClassBuilder.h"
#include "TStrings.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {
// The lines of a memo: the blocks of its document. An empty document has no lines.
class MemoLines : public TStrings {
public:
  explicit MemoLines(QPlainTextEdit& edit) : edit_(edit) {}

  [[nodiscard]] int Count() const override {
    const QTextDocument* doc = edit_.document();
    return doc->isEmpty() ? 0 : doc->blockCount();
  }
  [[nodiscard]] std::string Strings(int index) const override {
    if (index < 0 || index >= Count())
      throw Exception("line index " + std::to_string(index) + " out of range");
    return FromQString(edit_.document()->findBlockByNumber(index).text());
  }
  // A single empty line reads back as no line at all, as a memo's empty text does.
  void Add(const std::string& line) override {
    if (Count() == 0)
      edit_.setPlainText(ToQString(line));
    else
      edit_.appendPlainText(ToQString(line));
  }
  void Clear() override { edit_.clear(); }
  // One document change instead of a clear and an append per line.
  void Assign(const std::vector<std::string>& lines) override {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += QLatin1Char('\n');
      text += ToQString(lines[i]);
    }
    edit_.setPlainText(text);
  }

private:
  QPlainTextEdit& edit_;
};
}  // namespace

const TClass& TMemo::StaticClass() {
  static const TClass cls =
      TClassBuilder<TMemo>("TMemo", &TWinControl::StaticClass())
          .Creatable()
          .Strings("Lines", [](TMemo& m, const std::vector<std::string>& lines) { m.Lines()->Assign(lines); })
          .Boolean("WordWrap", &TMemo::SetWordWrap)
          .Build();
  return cls;
}

TMemo::TMemo(TComponent* owner) : TWinControl(owner, std::make_unique<QPlainTextEdit>(HomeWidget(owner))) {
  QPlainTextEdit& edit = View();
  edit.setTabChangesFocus(true);
  edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lines_ = std::make_unique<MemoLines>(edit);
}

TMemo::~TMemo() = default;

QPlainTextEdit& TMemo::View() const { return static_cast<QPlainTextEdit&>(*Widget()); }

bool TMemo::WordWrap() const { return View().lineWrapMode() != QPlainTextEdit::NoWrap; }

void TMemo::SetWordWrap(bool wrap) {
  View().setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
