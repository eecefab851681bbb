// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ModalBoxes: answers the modal message boxes a test provokes, keeping what they said.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class ModalBoxes : public QObject {
public:
  ModalBoxes();

  // "title|text" of each box answered, in order.
  QStringList seen;

private:
  void Poll();
  QTimer timer_;
};
