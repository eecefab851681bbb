#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Runs a test command, and once more if it fails, saying so. Only for the Wayland test: its
# second part drives weston's X11 backend with synthetic X input, and on a loaded machine
# weston at times misses the pointer's entry into its output window, so a click lands
# elsewhere although the program did nothing wrong. A fault of the program fails both runs.
"$@" && exit 0
echo "# the first run failed; running it once more"
exec "$@"
