// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/Exception.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}
