// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "ModalBoxes.h"

#include <QApplication>
#include <QMessageBox>

// Polls every 5 ms, because a modal box blocks its caller while its nested event loop still
// delivers timer events.
ModalBoxes::ModalBoxes() {
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start(5);
}

void ModalBoxes::Poll() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    seen << box->windowTitle() + "|" + box->text();
    box->accept();
  }
}
