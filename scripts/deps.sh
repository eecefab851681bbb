#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages the project needs, those that are missing only.
#   bash scripts/deps.sh         what building and running the program needs
#   bash scripts/deps.sh --test  that, and what the tests need
#   bash scripts/deps.sh --bench that, and what the benchmarks need
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev fonts-dejavu-core)
if [ "${1:-}" = "--test" ]; then
  packages+=(libgtest-dev clang libclang-rt-dev clang-format clang-tidy
             valgrind xvfb openbox xdotool imagemagick wmctrl x11-utils
             desktop-file-utils appstream dpkg-dev file librsvg2-bin
             dbus-daemon at-spi2-core python3-pyatspi weston qt6-wayland
             orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
             git reuse lintian devscripts man-db diffoscope-minimal)
fi
if [ "${1:-}" = "--bench" ]; then
  packages+=(pkg-config qt6-tools-dev libqt6opengl6-dev libgtk-3-dev xvfb valgrind time)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
