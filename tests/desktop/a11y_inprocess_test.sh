#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# In-process test cases that need Qt's accessibility active, as it is when a screen reader
# listens: on Qt's offscreen platform it never is (those cases skip there), so they run here
# again on a real X server with a private session bus and the accessibility bus, with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
#
#   bash tests/desktop/a11y_inprocess_test.sh <test-executable> <artifact-dir> <gtest-filter>
#
# Needs: Xvfb, openbox, xdotool, wmctrl, dbus, at-spi2-core, python3-pyatspi.
# Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$1" "$2"
FILTER=$3

need_a11y_tools
start_a11y_desktop 1024x768x24

export SHEETS_TEST_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export SHEETS_REQUIRE_ACCESSIBILITY=1   # the cases fail instead of skipping
timeout -k 5 120 "$APP" --gtest_filter="$FILTER" >"$ART/gtest.log" 2>&1
rc=$?
sed 's/^/#   /' "$ART/gtest.log"
check "test cases $FILTER pass with accessibility active (exit $rc)" test "$rc" = 0
finish
