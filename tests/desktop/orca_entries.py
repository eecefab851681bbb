# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""The tree's entries as a screen reader reads them over AT-SPI, and the page stack.

Run by tests/desktop/orca_test.sh with /usr/bin/python3 (python3-pyatspi), with the program
just started (focus in the memo) at the given scale:

    /usr/bin/python3 orca_entries.py <run-name> <scale>

Qt 6.4's AT-SPI bridge tells a tree's items as table cells of the tree (its role table has
no tree item), answers every object's attributes with an empty set, and knows no node
relations: an entry's position and the set's size are its row and the tree's row count
(Orca says "1 of 2" from them), its level is that of an entry no other entry holds (level
1). Checks: the tree is a tree with one column and two rows, the entries "Show Sheet1" and
"Show Sheet2" at rows 1 and 2, each a cell of the tree that is a child of no entry,
selectable and focusable; after Tab and Down, "Show Sheet2" focused and selected and
"Show Sheet1" neither, and "Show Sheet2" describing the page it brought forward; each
entry inside the tree, as high as a row at that scale, in screen pixels; no layered pane;
the memo a multi-line text and the edit a single-line one. Prints "ok - ..." /
"not ok - ..." lines; exits 1 when a check fails.
"""

import sys

import pyatspi

from a11y_lib import Report, entries, extents, fresh, find_app, find_window, key, of_role, states, wait_for

RUN, SCALE = sys.argv[1], float(sys.argv[2])
ROW = 16  # an entry's row at scale 1: the text height 13 and 3
report = Report(RUN + ": ")
check = report.check


win = wait_for(lambda: find_window(find_app(), active=True), 20)
if not check(win is not None, "the active window \"Form1\" of \"sheets\" is on the accessibility bus"):
    sys.exit(1)
check(win.getRole() == pyatspi.ROLE_FRAME, "the window is a frame (found %s)" % win.getRoleName())

trees = of_role(win, pyatspi.ROLE_TREE)
if not check(len(trees) == 1, "one tree in the window (found %d)" % len(trees)):
    sys.exit(1)
tree = trees[0]
table = tree.queryTable()


def memo_focused():
    return any("focused" in states(t) for t in of_role(win, pyatspi.ROLE_TEXT))


wait_for(memo_focused, 10)
check((table.nRows, table.nColumns) == (2, 1), "the tree has 2 rows of 1 column (found %d, %d)"
      % (table.nRows, table.nColumns))
found = entries(tree)
rows = [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]
check([e.name for e in found] == ["Show Sheet1", "Show Sheet2"] and rows == [e.name for e in found],
      "rows 1 and 2 are \"Show Sheet1\", \"Show Sheet2\" (found %s, entries %s)" % (rows, [e.name for e in found]))
for e in found:
    check(e.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM) and e.parent == tree,
          "\"%s\" is an entry of the tree (%s)" % (e.name, e.getRoleName()))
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

panes = of_role(win, pyatspi.ROLE_LAYERED_PANE)
check(not panes, "no layered pane in the window (found %d)" % len(panes))


def entry_states():
    return {e.name: states(e) for e in entries(tree)}


key("Tab")
check(wait_for(lambda: "focused" in states(tree), 10), "Tab: the tree has the focus")
key("Down")


def second_current():
    s = entry_states()
    return ("focused" in s.get("Show Sheet2", set()) and "selected" in s.get("Show Sheet2", set())
            and not ({"focused", "selected"} & s.get("Show Sheet1", set())))


check(wait_for(second_current, 10), "Down: \"Show Sheet2\" is focused and selected, \"Show Sheet1\" neither (%s)"
      % {k: sorted(v & {"focused", "selected"}) for k, v in entry_states().items()})
descriptions = {e.name: fresh(e).description for e in entries(tree)}
check(descriptions == {"Show Sheet1": "", "Show Sheet2": "This is Sheet 2!!!"},
      "Down: the entry that brought page 2 forward describes what it shows (%s)" % descriptions)

texts = of_role(win, pyatspi.ROLE_TEXT)
kinds = sorted(("multi line" in states(t), fresh(t).queryText().getText(0, -1)) for t in texts)
check(kinds == [(False, "This is Sheet 2!!!"), (True, "This is Sheet 1 !!!")],
      "the memo is a multi-line text, the edit a single-line one (found %s)" % kinds)
report.exit()
