// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// PageNotice: notes, while it lives, what a page control brings forward, in words a screen reader can say.

#include <QString>

class QWidget;

namespace kit::qt {

class PageNotice {
public:
  PageNotice();  // starts noting; notices nest, the newest notes
  ~PageNotice();
  PageNotice(const PageNotice&) = delete;
  PageNotice& operator=(const PageNotice&) = delete;

  // A page control has brought `page` forward: the newest living notice notes what it shows.
  static void PageShown(const QWidget& page);

  // What the pages brought forward show, short; empty when no page came forward.
  [[nodiscard]] const QString& Text() const noexcept { return text_; }

private:
  PageNotice* outer_;
  QString text_;
};

}  // namespace kit::qt
