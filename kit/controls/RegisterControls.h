// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once

namespace kit {
// RegisterControls: makes the library's classes known to the form reader.

// Registers the controls, the form and the persistent classes they use. The start-up calls
// it once before WinMain; calling it again does nothing.
void RegisterControlClasses();

}  // namespace kit
