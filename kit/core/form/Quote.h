// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Quote: the reader's name for kit::Quote and kit::Cut (object/Quote.h), which cut names in messages.

#include "object/Quote.h"

namespace kit::form {

using kit::Cut;
using kit::kQuotedMax;
using kit::Quote;

}  // namespace kit::form
