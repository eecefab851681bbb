# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""The tree's entries as a screen reader reads them over AT-SPI, and the page stack.

Run by tests/desktop/orca_test.sh with /usr/bin/python3 (python3-pyatspi), with the program
just started (focus in the memo) at the given scale:

    /usr/bin/python3 orca_entries.py <run-name> <scale>

Checks: the tree is a tree; its children are exactly its entries, each a tree item with its
name, in order (a screen reader takes an entry's position and the set's size from there:
"1 of 2"), at level 1 (no entry is a node child of another); selectable and focusable, and
after Tab and Down the current entry focused and selected, the other neither; each entry's
extents inside the tree's, its height the row height at that scale; no object of the window
is a layered pane; the memo a multi-line text and the edit a single-line text. Prints
"ok - ..." / "not ok - ..." lines; exits 1 when a check fails.
"""

import subprocess
import sys
import time

import pyatspi

RUN, SCALE = sys.argv[1], float(sys.argv[2])
FAILS = 0
ROW = 16  # an entry's row at scale 1: the text height 13 and 3


def check(cond, desc):
    global FAILS
    if not cond:
        FAILS += 1
    print(("ok - " if cond else "not ok - ") + "%s: %s" % (RUN, desc), flush=True)
    return cond


def fresh(acc):
    try:
        acc.clear_cache()
    except Exception:
        pass
    return acc


def states(acc):
    try:
        return {pyatspi.stateToString(s) for s in fresh(acc).getState().getStates()}
    except Exception:
        return set()


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        time.sleep(0.1)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], timeout=10, check=False)


def extents(acc):
    e = fresh(acc).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def find_window():
    for app in fresh(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "sheets":
            for child in fresh(app):
                if child is not None and child.name == "Form1" and "active" in states(child):
                    return child
    return None


win = wait_for(find_window, 20)
if not check(win is not None, "the active window \"Form1\" of \"sheets\" is on the accessibility bus"):
    sys.exit(1)
check(win.getRole() == pyatspi.ROLE_FRAME, "the window is a frame (found %s)" % win.getRoleName())

trees = pyatspi.findAllDescendants(win, lambda a: a.getRole() == pyatspi.ROLE_TREE)
if not check(len(trees) == 1, "one tree in the window (found %d)" % len(trees)):
    sys.exit(1)
tree = trees[0]


def entries():
    return [c for c in fresh(tree) if c is not None]


def memo_focused():
    texts = pyatspi.findAllDescendants(win, lambda a: a.getRole() == pyatspi.ROLE_TEXT)
    return any("focused" in states(t) for t in texts)


wait_for(memo_focused)
found = entries()
check([e.getRoleName() for e in found] == ["tree item", "tree item"],
      "the tree's children are two tree items (found %s)" % [e.getRoleName() for e in found])
check([e.name for e in found] == ["Show Sheet1", "Show Sheet2"],
      "in order \"Show Sheet1\", \"Show Sheet2\" (found %s)" % [e.name for e in found])
check([e.getIndexInParent() for e in found] == [0, 1], "at positions 1 and 2 of a set of 2")
for e in found:
    rel = [r.getRelationType() for r in e.getRelationSet()]
    check(pyatspi.RELATION_NODE_CHILD_OF not in rel, "\"%s\" is at level 1 (a child of no entry)" % e.name)
    s = states(e)
    check({"selectable", "focusable"} <= s, "\"%s\" is selectable and focusable (%s)" % (e.name, sorted(s)))

tx, ty, tw, th = extents(tree)
for e in found:
    x, y, w, h = extents(e)
    check(tx <= x and ty <= y and x + w <= tx + tw and y + h <= ty + th,
          "\"%s\" lies inside the tree: %s in %s" % (e.name, (x, y, w, h), (tx, ty, tw, th)))
    check(abs(h - ROW * SCALE) <= 1, "\"%s\" is %g screen pixels high (found %d)" % (e.name, ROW * SCALE, h))

panes = pyatspi.findAllDescendants(win, lambda a: a.getRole() == pyatspi.ROLE_LAYERED_PANE)
check(not panes, "no layered pane in the window (found %d)" % len(panes))


def entry_states():
    return {e.name: states(e) for e in entries()}


key("Tab")
check(wait_for(lambda: "focused" in states(tree)), "Tab: the tree has the focus")
key("Down")


def second_current():
    s = entry_states()
    return ("focused" in s.get("Show Sheet2", set()) and "selected" in s.get("Show Sheet2", set())
            and not ({"focused", "selected"} & s.get("Show Sheet1", set())))


check(wait_for(second_current), "Down: \"Show Sheet2\" is focused and selected, \"Show Sheet1\" neither (%s)"
      % {k: sorted(v & {"focused", "selected"}) for k, v in entry_states().items()})
descriptions = {e.name: fresh(e).description for e in entries()}
check(descriptions == {"Show Sheet1": "", "Show Sheet2": "This is Sheet 2!!!"},
      "Down: the entry that brought page 2 forward describes what it shows (%s)" % descriptions)

texts = pyatspi.findAllDescendants(win, lambda a: a.getRole() == pyatspi.ROLE_TEXT)
kinds = sorted(("multi line" in states(t), fresh(t).queryText().getText(0, -1)) for t in texts)
check(kinds == [(False, "This is Sheet 2!!!"), (True, "This is Sheet 1 !!!")],
      "the memo is a multi-line text, the edit a single-line one (found %s)" % kinds)
sys.exit(1 if FAILS else 0)
