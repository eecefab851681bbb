#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The sheets window on denser screens, under Xvfb with openbox:
#
#   run      environment                                   expected client area (device px)
#   f1       (none)                                        356x217
#   f1.5     QT_SCALE_FACTOR=1.5                           534x326  (356x217 x 1.5, rounded)
#   f2       QT_SCALE_FACTOR=2                             712x434
#   dpi144   QT_FONT_DPI=144                               534x326  (Qt: device-pixel ratio 1.5)
#   text144  QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144   the library's text-height scaling
#                                                          alone: about 19/13 of 356x217
#
# Checks at each run:
#  - the client area, measured with xwininfo in device pixels, is exactly the expected
#    size: Qt's device-pixel scaling and the library's text-height scaling never both act
#    (at factor 2 the client is 712x434, not more);
#  - the text is scaled once and drawn at device resolution. Two crops are measured with
#    glyph_metrics.py: the tree's two entries and the memo's text (from its second letter,
#    clear of the text cursor). In each:
#      ink height  the first line's height grows with the factor: within 15 % (at least
#                  2 px) of factor x its height at factor 1;
#      stems       the median width of dark horizontal runs is about the factor
#                  (floor(f) .. ceil(f)+1 px: 1 px at 1, 2 px at 2);
#      sharpness   dark pixels among the inked ones ("dark share") stay at least 80 % of
#                  the factor-1 value. For scale: the factor-1 crop enlarged with smoothing
#                  (what a blurred upscale looks like) is measured too and must fall below
#                  that bound, so the measure is known to tell the two apart.
#  - the program ends with 0 when its window is closed.
# Screenshots (whole screen, the client area, the crops) stay in the artifact dir.
#
#   bash tests/desktop/hidpi_test.sh <path-to-sheets> <artifact-dir>
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils, ImageMagick, /usr/bin/python3.
# Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"
need_tools Xvfb openbox xdotool wmctrl xwininfo xdpyinfo import convert compare /usr/bin/python3

BASE_W=356
BASE_H=217
# Crops in client coordinates at factor 1 (x y w h), scaled by the factor at each run.
CROP_TREE="36 26 98 32"      # both tree entries, right of the tree lines
CROP_MEMO="184 52 92 18"     # the memo's text from its second letter on

start_xvfb 1600x1200x24 || bail "X server starts"
ok "X server starts on $DISPLAY (1600x1200)"
start_openbox || bail "window manager starts"
ok "window manager starts"
export QT_QPA_PLATFORM=xcb

scaled() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; }  # v x f, rounded
winfo() { X xwininfo -id "$1" 2>/dev/null | sed -n "s/^ *$2: *\(-\{0,1\}[0-9]*\).*/\1/p" | head -n 1; }
metric() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }

# crop <png> <client-x> <client-y> <"x y w h"> <factor> <out-base>: writes <out-base>.png
# and prints the glyph metrics of the crop.
crop() {
    local x y w h
    read -r x y w h <<<"$4"
    local geo
    geo=$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v f="$5" -v cx="$2" -v cy="$3" \
        'BEGIN { printf "%dx%d+%d+%d", w * f, h * f, cx + x * f, cy + y * f }')
    X convert "$1" -crop "$geo" +repage "$6.png"
    X convert "$6.png" -colorspace Gray -depth 8 "$TMPD/crop.pgm"
    /usr/bin/python3 "$HERE/glyph_metrics.py" "$TMPD/crop.pgm"
}

# run <name> <factor|auto> <expected-w> <expected-h> [VAR=value...]: starts the program with
# the variables, measures, screenshots, closes it. Sets M_TREE and M_MEMO (metrics), CW CH.
# With "auto", the crops scale by the client's height ratio.
run() {
    local name=$1 f=$2 ew=$3 eh=$4; shift 4
    M_TREE= M_MEMO= CW= CH=
    note "run $name: ${*:-no variables}"
    start_app "$ART/sheets-$name.log" env "$@" "$APP"
    if ! wait_window Form1; then
        not_ok "$name: window \"Form1\" appears"; sed 's/^/#   /' "$ART/sheets-$name.log"
        return 1
    fi
    screenshot "$ART/$name.png"
    local cx cy
    cx=$(winfo "$WIN" "Absolute upper-left X"); cy=$(winfo "$WIN" "Absolute upper-left Y")
    CW=$(winfo "$WIN" "Width"); CH=$(winfo "$WIN" "Height")
    note "$name: client at ($cx,$cy), ${CW}x${CH} device pixels"
    # The library's own scaling: the layout grew by the client's height ratio.
    [ "$f" = auto ] && f=$(awk -v a="$CH" -v b="$BASE_H" 'BEGIN { printf "%.3f", a / b }')
    X convert "$ART/$name.png" -crop "${CW}x${CH}+$cx+$cy" +repage "$ART/$name-client.png"
    if [ -n "$ew" ]; then
        check "$name: client area is ${ew}x${eh} device pixels (measured ${CW}x${CH})" \
            test "$CW" = "$ew" -a "$CH" = "$eh"
    fi
    M_TREE=$(crop "$ART/$name.png" "$cx" "$cy" "$CROP_TREE" "$f" "$ART/$name-tree")
    M_MEMO=$(crop "$ART/$name.png" "$cx" "$cy" "$CROP_MEMO" "$f" "$ART/$name-memo")
    note "$name: tree text: $M_TREE"
    note "$name: memo text: $M_MEMO"
    X wmctrl -c Form1
    if wait_exit "$APP_PID" 10; then
        check "$name: program ends with 0 after its window is closed (got $RC)" test "$RC" = 0
    else
        not_ok "$name: program ends within 10 s after its window is closed"
    fi
}

# text_checks <name> <factor>: the text of this run against the factor-1 run.
text_checks() {
    local name=$1 f=$2 which m m1 h h1 want tol s lo hi d d1
    for which in tree memo; do
        if [ $which = tree ]; then m=$M_TREE; m1=$REF_TREE; else m=$M_MEMO; m1=$REF_MEMO; fi
        h=$(metric ink_height "$m"); h1=$(metric ink_height "$m1")
        want=$(awk -v f="$f" -v h="$h1" 'BEGIN { printf "%.1f", f * h }')
        tol=$(awk -v w="$want" 'BEGIN { t = 0.15 * w; if (t < 2) t = 2; printf "%.1f", t }')
        check "$name: $which text is $f times as high as at factor 1 (${h} px, expected ${want} +- ${tol})" \
            awk -v a="$h" -v w="$want" -v t="$tol" 'BEGIN { d = a - w; if (d < 0) d = -d; exit !(d <= t) }'
        s=$(metric stem "$m")
        lo=$(awk -v f="$f" 'BEGIN { v = int(f); if (v < 1) v = 1; print v }')
        hi=$(awk -v f="$f" 'BEGIN { v = int(f); if (v < f) v++; print v + 1 }')
        check "$name: $which text stems are about $f px wide (median dark run ${s} px, allowed ${lo}..${hi})" \
            test "$s" -ge "$lo" -a "$s" -le "$hi"
        d=$(metric dark_share "$m"); d1=$(metric dark_share "$m1")
        check "$name: $which text is sharp, drawn at device resolution (dark share $d, at least 0.8 x $d1)" \
            fcmp "$d" ">=" "$(awk -v a="$d1" 'BEGIN { print 0.8 * a }')"
    done
}

# ---------------------------------------------------------------------------
run f1 1 "$BASE_W" "$BASE_H" || finish
REF_TREE=$M_TREE
REF_MEMO=$M_MEMO
check "f1: the tree text has ink to measure ($REF_TREE)" test "$(metric ink "$REF_TREE")" -gt 100
check "f1: the memo text has ink to measure ($REF_MEMO)" test "$(metric ink "$REF_MEMO")" -gt 100

# How a blurred upscale would measure: the factor-1 crops enlarged 2x with smoothing.
for which in tree memo; do
    X convert "$ART/f1-$which.png" -colorspace Gray -resize 200% -depth 8 "$TMPD/blur.pgm"
    X convert "$TMPD/blur.pgm" "$ART/f1-$which-blurred-x2.png"
    mb=$(/usr/bin/python3 "$HERE/glyph_metrics.py" "$TMPD/blur.pgm")
    if [ $which = tree ]; then m1=$REF_TREE; else m1=$REF_MEMO; fi
    d=$(metric dark_share "$mb"); d1=$(metric dark_share "$m1")
    check "sharpness measure tells blur apart: $which text enlarged with smoothing has dark share $d, below 0.8 x $d1" \
        fcmp "$d" "<" "$(awk -v a="$d1" 'BEGIN { print 0.8 * a }')"
done

for f in 1.5 2; do
    if run "f$f" "$f" "$(scaled "$BASE_W" "$f")" "$(scaled "$BASE_H" "$f")" QT_SCALE_FACTOR="$f"; then
        text_checks "f$f" "$f"
    fi
done

# QT_FONT_DPI alone: Qt turns the density into a device-pixel ratio of 1.5 and keeps the
# logical density at 96, so the library does not scale on top.
if run dpi144 1.5 "$(scaled "$BASE_W" 1.5)" "$(scaled "$BASE_H" 1.5)" QT_FONT_DPI=144; then
    text_checks dpi144 1.5
fi

# Qt's scaling off, logical density 144: only the library's text-height scaling acts. The
# client grows by the text-height ratio (an 8-point face at 144 dpi is about 19 px high
# against the 13 the form was laid out with), once: between 1.3x and 1.6x of 356x217.
if run text144 auto "" "" QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144; then
    rw=$(awk -v a="$CW" -v b="$BASE_W" 'BEGIN { printf "%.3f", a / b }')
    rh=$(awk -v a="$CH" -v b="$BASE_H" 'BEGIN { printf "%.3f", a / b }')
    check "text144: client area ${CW}x${CH} is the text-height scaling applied once (${rw}x, ${rh}x of ${BASE_W}x${BASE_H}, expected 1.3..1.6)" \
        awk -v a="$rw" -v b="$rh" 'BEGIN { exit !(a >= 1.3 && a <= 1.6 && b >= 1.3 && b <= 1.6) }'
    text_checks text144 "$rh"
fi

finish
