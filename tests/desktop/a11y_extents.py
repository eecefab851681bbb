# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Accessible extents against the drawn window, read over AT-SPI: places and sizes must be
the screen's pixels, the pixels of a screenshot, at every scale.

Run by tests/desktop/a11y_test.sh with /usr/bin/python3 (python3-pyatspi):

    /usr/bin/python3 a11y_extents.py <run> <page> <client "x y w h"> <boxes-file> <ratio>

<boxes-file> holds box_borders.py's lines for a screenshot of the client area, page <page>
(1: the tree and the memo show; 2: the edit shows). Checks, within 2 screen pixels:
the window's extents are the client area; on page 1 the tree's and the memo's extents are
their drawn boxes (white inside and border), each tree entry lies inside the tree at the
row where its text is drawn, the memo's first character lies inside the memo, and a point
inside each drawn box finds its control (GetAccessibleAtPoint); on page 2 the same for the
edit. Prints "ok - ..." / "not ok - ..." lines; exits 1 when a check fails.
"""

import sys

import pyatspi

from a11y_lib import Report, entries, extents, find_app, find_window, fresh

RUN, PAGE = sys.argv[1], int(sys.argv[2])
CX, CY, CW, CH = (int(v) for v in sys.argv[3].split())
BOXES = [l.split() for l in open(sys.argv[4]) if l.startswith("box ")]
F = float(sys.argv[5])
TOL = 2
report = Report(RUN + ": ")
check = report.check

# The white insides at scale 1, client coordinates, as in scales_test.sh.
INSIDE = {"tree": (17, 25, 119, 159), "memo": (170, 50, 111, 87), "edit": (170, 83, 119, 18)}
ENTRY_Y = {"Show Sheet1": 33, "Show Sheet2": 49}  # the middle of each entry's text row


def close(a, b):
    return all(abs(p - q) <= TOL for p, q in zip(a, b))


def drawn(what):
    """The drawn box of a control, screen coordinates: its white inside found near where the
    layout puts it, and its border around it."""
    x, y, w, h = INSIDE[what]
    ex, ey = round(x * F), round(y * F)
    for b in BOXES:
        bx, by, bw, bh = (int(v) for v in b[1:5])
        if abs(bx - ex) <= 2 and abs(by - ey) <= 2 and abs(bw - (round((x + w) * F) - ex)) <= 3:
            side = {k: int(v) for k, v in (f.split("=") for f in b[5:9])}
            return (CX + bx - side["left"], CY + by - side["top"],
                    bw + side["left"] + side["right"], bh + side["top"] + side["bottom"])
    return None


app = find_app()
if not check(app is not None, "application \"sheets\" is on the accessibility bus"):
    sys.exit(1)
win = find_window(app)
if not check(win is not None, "window \"Form1\" is there"):
    sys.exit(1)

check(close(extents(win), (CX, CY, CW, CH)),
      "window extents %s are the client area (%d,%d %dx%d)" % (extents(win), CX, CY, CW, CH))


def find(role, multi=None):
    found = pyatspi.findAllDescendants(
        win, lambda a: a.getRole() == role and
        (multi is None or ("multi line" in {pyatspi.stateToString(s) for s in a.getState().getStates()}) == multi))
    shown = [a for a in found if a.getState().contains(pyatspi.STATE_SHOWING)]
    return shown[0] if shown else None


def at_point(x, y):
    acc = fresh(win).queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
    # The deepest object at the point.
    while acc is not None:
        try:
            child = fresh(acc).queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        except Exception:
            break
        if child is None or child == acc:
            break
        acc = child
    return acc


def inside(acc, ancestor):
    while acc is not None:
        if acc == ancestor:
            return True
        acc = acc.parent
    return False


def control(what, acc):
    box = drawn(what)
    if not check(box is not None, "the %s's drawn box is found in the screenshot" % what):
        return None
    if not check(acc is not None, "the %s is on the accessibility bus" % what):
        return None
    check(close(extents(acc), box), "the %s's extents %s are its drawn box %s" % (what, extents(acc), box))
    px, py = box[0] + box[2] // 3, box[1] + box[3] * 2 // 3
    hit = at_point(px, py)
    check(hit is not None and inside(hit, acc),
          "the point (%d,%d) inside the drawn %s finds the %s (found %s %r)"
          % (px, py, what, what, hit.getRoleName() if hit else None, hit.name if hit else None))
    return box


def first_char(what, acc, box):
    text = fresh(acc).queryText()
    e = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    check(e[2] > 0 and e[3] > 0 and box[0] - TOL <= e[0] and e[0] + e[2] <= box[0] + box[2] + TOL and
          box[1] - TOL <= e[1] and e[1] + e[3] <= box[1] + box[3] + TOL,
          "the %s's first character %s lies inside its drawn box %s (within %d px)" % (what, tuple(e), box, TOL))


if PAGE == 1:
    tree = find(pyatspi.ROLE_TREE)
    tbox = control("tree", tree)
    if tree is not None and tbox is not None:
        for entry in entries(tree):
            if entry.name not in ENTRY_Y:
                continue
            e = extents(entry)
            y = CY + round(ENTRY_Y[entry.name] * F)
            check(tbox[0] - TOL <= e[0] and e[0] + e[2] <= tbox[0] + tbox[2] + TOL and e[1] <= y < e[1] + e[3],
                  "entry \"%s\" %s lies inside the tree %s, at the row of its text (y %d)"
                  % (entry.name, e, tbox, y))
    memo = find(pyatspi.ROLE_TEXT, True)
    mbox = control("memo", memo)
    if memo is not None and mbox is not None:
        first_char("memo", memo, mbox)
else:
    edit = find(pyatspi.ROLE_TEXT, False)
    ebox = control("edit", edit)
    if edit is not None and ebox is not None:
        first_char("edit", edit, ebox)
report.exit()
