// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// PlatformFixes: the workarounds for Qt's and the platform's faults, set up and taken down in one place.

namespace kit::qt {

// Sets up every workaround (each of its files names the fault and the Qt versions that have it).
void InstallPlatformFixes();

// Takes them down again, once the application's forms are gone and before the toolkit ends.
void RemovePlatformFixes();

}  // namespace kit::qt
