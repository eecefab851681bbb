#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Installing the program: `cmake --install` into a temporary prefix and the files it puts
# there, the desktop entry and AppStream validators, the committed icon PNGs against their
# drawing, and the Debian package `cpack -G DEB` makes. With SHEETS_TEST_DEB_INSTALL=1, as
# root, also installs that package on this machine, starts `sheets` from the PATH under Xvfb
# (window "Form1"), closes it, removes the package with `dpkg -r` and checks that no file
# of it is left. That part changes the system: it is off unless asked for.
#
#   bash tests/desktop/install_test.sh <path-to-sheets> <artifact-dir> [<build-dir>]
#
# <build-dir> is the CMake build folder that made <path-to-sheets>; by default the folder
# two levels above it (build/debug for build/debug/app/sheets).
#
# Needs: cmake and cpack, desktop-file-utils, appstream, dpkg-dev and file (for the package's
# library dependencies), librsvg2-bin and ImageMagick (icons); for the package install:
# apt-get, Xvfb, openbox, xdotool, wmctrl, x11-utils.
# Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"
BUILD=${3:-$(cd "$(dirname "$APP")/.." && pwd)}
[ -f "$BUILD/CMakeCache.txt" ] || { echo "not a CMake build folder: $BUILD" >&2; exit 2; }
BUILD=$(cd "$BUILD" && pwd)

need_tools cmake cpack desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps file \
    rsvg-convert identify compare
DEB_INSTALL=no
if [ "${SHEETS_TEST_DEB_INSTALL:-}" = 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        note "SHEETS_TEST_DEB_INSTALL=1 but not root: the package is not installed"
    else
        need_tools apt-get dpkg Xvfb openbox xdotool wmctrl xdpyinfo
        DEB_INSTALL=yes
    fi
fi

APP_ID=org.example.sheets
SIZES="16 22 24 32 48 64 128 256"

# ---------------------------------------------------------------------------
# cmake --install into a temporary root, prefix /usr (so that the tree is laid out as a
# system's is, for appstreamcli validate-tree).
# ---------------------------------------------------------------------------
ROOT=$TMPD/root
PREFIX=$ROOT/usr
if DESTDIR=$ROOT timeout 120 cmake --install "$BUILD" --prefix /usr >"$ART/cmake-install.log" 2>&1; then
    ok "cmake --install into a temporary root"
else
    sed 's/^/#   /' "$ART/cmake-install.log"
    bail "cmake --install into a temporary root"
fi
(cd "$ROOT" && find . -type f | sort) >"$ART/installed-files.txt"

expected=(
    usr/bin/sheets
    usr/share/applications/sheets.desktop
    "usr/share/metainfo/$APP_ID.metainfo.xml"
    usr/share/icons/hicolor/scalable/apps/sheets.svg
    usr/share/man/man1/sheets.1.gz
    usr/share/doc/sheets/copyright
    usr/share/doc/sheets/changelog.Debian.gz
    usr/share/lintian/overrides/sheets
)
for n in $SIZES; do expected+=("usr/share/icons/hicolor/${n}x${n}/apps/sheets.png"); done
missing=()
for f in "${expected[@]}"; do [ -f "$ROOT/$f" ] || missing+=("$f"); done
check "installed: the program, desktop entry, AppStream metadata, icons, manual page, copyright, changelog (missing: ${missing[*]:-none})" \
    test ${#missing[@]} -eq 0
extra=$(sed 's|^\./||' "$ART/installed-files.txt" | grep -vxF -f <(printf '%s\n' "${expected[@]}"))
check "nothing else is installed (extra: ${extra:-none})" test -z "$extra"
check "installed program is executable" test -x "$PREFIX/bin/sheets"

bad=()
for n in $SIZES; do
    f=$PREFIX/share/icons/hicolor/${n}x${n}/apps/sheets.png
    [ -f "$f" ] || continue
    got=$(X identify -format '%wx%h' "$f" 2>/dev/null)
    [ "$got" = "${n}x${n}" ] || bad+=("${n}x${n}:$got")
done
check "icon PNGs are as large as their folders say (wrong: ${bad[*]:-none})" test ${#bad[@]} -eq 0
if bash "$SOURCE/packaging/render-icons.sh" --check >"$ART/render-icons-check.txt" 2>&1; then
    ok "committed icon PNGs are the drawing resources/sheets.svg rendered, and its 32 px rendering is mainicon.xpm"
else
    sed 's/^/#   /' "$ART/render-icons-check.txt"
    not_ok "committed icon PNGs are the drawing resources/sheets.svg rendered (run packaging/render-icons.sh)"
fi

DESKTOP=$PREFIX/share/applications/sheets.desktop
if out=$(desktop-file-validate "$DESKTOP" 2>&1) && [ -z "$out" ]; then
    ok "desktop-file-validate passes"
else
    not_ok "desktop-file-validate passes"; echo "$out" | sed 's/^/#   /'
fi
key() { sed -n "s/^$1=//p" "$DESKTOP" | head -n 1; }
check "desktop entry: Exec=sheets (found '$(key Exec)')" test "$(key Exec)" = sheets
check "desktop entry: Icon=sheets (found '$(key Icon)')" test "$(key Icon)" = sheets
check "desktop entry: Categories=Utility; (found '$(key Categories)')" test "$(key Categories)" = "Utility;"
check "desktop entry names the program (Name=$(key Name))" test -n "$(key Name)"

META=$PREFIX/share/metainfo/$APP_ID.metainfo.xml
if appstreamcli validate --no-net "$META" >"$ART/appstream-validate.txt" 2>&1; then
    ok "appstreamcli validate --no-net passes"
else
    not_ok "appstreamcli validate --no-net passes"; sed 's/^/#   /' "$ART/appstream-validate.txt"
fi
# The metadata together with the desktop entry and icons it refers to.
if appstreamcli validate-tree --no-net "$ROOT" >"$ART/appstream-validate-tree.txt" 2>&1; then
    ok "appstreamcli validate-tree --no-net passes on the installed tree"
else
    not_ok "appstreamcli validate-tree --no-net passes on the installed tree"
    sed 's/^/#   /' "$ART/appstream-validate-tree.txt"
fi
check "AppStream id is $APP_ID and its launchable is sheets.desktop" \
    bash -c 'grep -q "<id>'"$APP_ID"'</id>" "$1" && grep -q "<launchable type=\"desktop-id\">sheets.desktop</launchable>" "$1"' _ "$META"

# ---------------------------------------------------------------------------
# The Debian package.
# ---------------------------------------------------------------------------
DEBDIR=$ART/deb
rm -rf "$DEBDIR" && mkdir -p "$DEBDIR"
if (cd "$BUILD" && timeout 300 cpack -G DEB -B "$DEBDIR") >"$ART/cpack.log" 2>&1; then
    ok "cpack -G DEB makes a package"
else
    sed 's/^/#   /' "$ART/cpack.log"
    bail "cpack -G DEB makes a package"
fi
rm -rf "$DEBDIR/_CPack_Packages"
DEB=$(ls "$DEBDIR"/sheets_*.deb 2>/dev/null | head -n 1)
[ -n "$DEB" ] || bail "package file sheets_<version>_<arch>.deb exists"
ok "package file $(basename "$DEB")"
dpkg-deb --info "$DEB" >"$ART/deb-info.txt"
dpkg-deb --contents "$DEB" >"$ART/deb-contents.txt"
field() { dpkg-deb --field "$DEB" "$1"; }
check "package name is sheets, version $(field Version)" test "$(field Package)" = sheets
DEPENDS=$(field Depends)
note "Depends: $DEPENDS"
check "package depends on Qt's widgets library (found by dpkg-shlibdeps)" grep -q 'libqt6widgets6' <<<"$DEPENDS"
check "package depends on the font it draws with (fonts-dejavu-core)" grep -q 'fonts-dejavu-core' <<<"$DEPENDS"
missing=()
for f in "${expected[@]}"; do grep -q " \./$f\$" "$ART/deb-contents.txt" || missing+=("$f"); done
check "package holds every installed file under /usr (missing: ${missing[*]:-none})" test ${#missing[@]} -eq 0
check "package's program is stripped" bash -c 'dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/bin/sheets | file - | grep -q ", stripped"' _ "$DEB"

if [ "$DEB_INSTALL" != yes ]; then
    note "package install, start and removal not tried (set SHEETS_TEST_DEB_INSTALL=1 and run as root)"
    finish
fi

# ---------------------------------------------------------------------------
# Install, start, remove (SHEETS_TEST_DEB_INSTALL=1, root).
# ---------------------------------------------------------------------------
if dpkg-query -W -f='${Status}' sheets 2>/dev/null | grep -q 'install ok installed'; then
    bail "package sheets is not installed already (it is: the test leaves it alone)"
fi
# Every folder the package names, and whether it was there before.
sed -n 's|^d.* \./\(.*\)/$|/\1|p' "$ART/deb-contents.txt" | while read -r d; do
    [ -d "$d" ] && echo "$d"
done >"$TMPD/dirs-before"

if DEBIAN_FRONTEND=noninteractive timeout 300 apt-get install -y --no-install-recommends "$DEB" \
        >"$ART/apt-install.log" 2>&1; then
    ok "apt-get install ./$(basename "$DEB")"
else
    sed 's/^/#   /' "$ART/apt-install.log"
    bail "apt-get install ./$(basename "$DEB")"
fi
dpkg -L sheets >"$ART/dpkg-L.txt"
check "sheets is on the PATH at /usr/bin/sheets (found $(command -v sheets))" test "$(command -v sheets)" = /usr/bin/sheets
check "dpkg -s sheets: installed" bash -c 'dpkg-query -W -f="\${Status}" sheets | grep -q "install ok installed"'

# Start it from the PATH, as a desktop would, under Xvfb and openbox; close it.
if start_xvfb && start_openbox; then
    export QT_QPA_PLATFORM=xcb
    start_app "$ART/sheets-installed.log" sheets
    if wait_window Form1; then
        ok "installed sheets starts and shows its window \"Form1\""
        screenshot "$ART/installed.png"
        WMCLASS=$(X xprop -id "$WIN" WM_CLASS 2>/dev/null | sed 's/.*= //')
        check "window class $WMCLASS matches the desktop entry's StartupWMClass=$(key StartupWMClass)" \
            grep -q "\"$(key StartupWMClass)\"" <<<"$WMCLASS"
        X wmctrl -c Form1
        if wait_exit "$APP_PID" 10; then
            check "installed sheets ends with 0 when its window is closed (got $RC)" test "$RC" = 0
        else
            not_ok "installed sheets ends within 10 s when its window is closed"
        fi
    else
        sed 's/^/#   /' "$ART/sheets-installed.log"
        not_ok "installed sheets starts and shows its window \"Form1\""
    fi
else
    not_ok "X server and window manager start"
fi

if timeout 300 dpkg -r sheets >"$ART/dpkg-r.log" 2>&1; then
    ok "dpkg -r sheets"
else
    sed 's/^/#   /' "$ART/dpkg-r.log"
    not_ok "dpkg -r sheets"
fi
check "sheets is no longer installed" bash -c '! dpkg-query -W -f="\${Status}" sheets 2>/dev/null | grep -q "install ok installed"'
left=()
while read -r p; do
    [ -n "$p" ] && [ "$p" != /. ] || continue
    if [ -d "$p" ]; then
        grep -qxF "$p" "$TMPD/dirs-before" || left+=("$p/")
    elif [ -e "$p" ] || [ -L "$p" ]; then
        left+=("$p")
    fi
done <"$ART/dpkg-L.txt"
check "no file or folder of the package is left (left: ${left[*]:-none})" test ${#left[@]} -eq 0
check "sheets is no longer on the PATH" bash -c '! command -v sheets >/dev/null'
finish
