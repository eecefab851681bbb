# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""What the running sheets program shows assistive technologies, read over AT-SPI.

Run by tests/desktop/a11y_test.sh with /usr/bin/python3 (python3-pyatspi), inside the
private session bus, accessibility bus and X server that script starts:

    /usr/bin/python3 a11y_check.py <artifact-dir>

Prints one line per check ("ok - ..." / "not ok - ..."), and "not ok - ... # TODO ..." for
known shortcomings of the library that do not fail the test (they pass once fixed and then
print "ok - ... # TODO ..."). Exits 1 when any other check fails. Keys are typed with
xdotool into the focused window; every wait is bounded.
"""

import os
import sys

import pyatspi

from a11y_lib import Report, entries as entries_of, find_app, find_window, fresh, key, of_role, states, wait_for

ART = sys.argv[1] if len(sys.argv) > 1 else "."
report = Report()
check = report.check
todo = report.todo


def note(text):
    print("# " + text, flush=True)


def finish():
    print("# a11y_check: %d of %d checks passed" % (report.checks - report.fails, report.checks), flush=True)
    report.exit()


def has(acc, state):
    return state in states(acc)


def shown(acc):
    s = states(acc)
    return "showing" in s and "visible" in s


def dump(acc, out, depth=0):
    try:
        role = acc.getRoleName()
        name = acc.name
        st = sorted(states(acc))
        ifaces = pyatspi.listInterfaces(acc)
        rels = []
        for r in acc.getRelationSet():
            rels.append("%s->%s" % (r.getRelationType().value_nick,
                                    [r.getTarget(i).name for i in range(r.getNTargets())]))
        out.write("%s%s %r states=%s interfaces=%s relations=%s\n"
                  % ("  " * depth, role, name, ",".join(st), ",".join(ifaces), rels))
        for child in acc:
            if child is not None:
                dump(child, out, depth + 1)
    except Exception as exc:  # an object that went away while being read
        out.write("%s<error %s>\n" % ("  " * depth, exc))


# ---------------------------------------------------------------------------
# The program and its window.
# ---------------------------------------------------------------------------
app = wait_for(find_app, 10)
if not check(app is not None, "application \"sheets\" is on the accessibility bus"):
    finish()
win = wait_for(lambda: find_window(app), 10)
if not check(win is not None, "window \"Form1\" is a child of the application"):
    finish()

with open(os.path.join(ART, "a11y_tree_start.txt"), "w") as out:
    dump(app, out)

note("window role: %s; states: %s" % (win.getRoleName(), ",".join(sorted(states(win)))))
todo(win.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
     "window \"Form1\" has the role of a window (frame), found %r" % win.getRoleName(),
     "kit: TForm's top-level QWidget is exposed with Qt's default role Client (filler)")
check(wait_for(lambda: has(win, "active")), "window \"Form1\" is the active window")


def texts(multi_line):
    return [t for t in of_role(win, pyatspi.ROLE_TEXT) if ("multi line" in states(t)) == multi_line]


# The controls of a page that has not been shown yet are not made: at start the window holds
# the memo of page 1, and the edit of page 2 appears when page 2 first shows.
trees = of_role(win, pyatspi.ROLE_TREE)
memos = texts(True)
edits = texts(False)
if not check(len(trees) == 1, "one tree in the window (found %d)" % len(trees)):
    finish()
if not check(len(memos) == 1 and len(edits) == 0,
             "at start, one multi-line text (the memo) and no single-line text, its page not "
             "shown yet (found %d and %d)" % (len(memos), len(edits))):
    finish()
tree, memo, edit = trees[0], memos[0], None

# ---------------------------------------------------------------------------
# The tree's entries, by name, and which is selected.
# ---------------------------------------------------------------------------
def entries():
    return entries_of(tree)


names = [e.name for e in entries()]
check(names == ["Show Sheet1", "Show Sheet2"],
      "tree entries are \"Show Sheet1\", \"Show Sheet2\" (found %s)" % names)
table = tree.queryTable()


def selected_names():
    return [e.name for e in entries() if has(e, "selected")]


def selected_rows():
    fresh(tree)
    return sorted(table.getSelectedRows())


check(selected_names() == [] and selected_rows() == [],
      "no entry is selected at start (selected: %s, rows %s)" % (selected_names(), selected_rows()))

for what, acc in (("tree", tree), ("memo", memo)):
    todo(bool(acc.name), "the %s has an accessible name (found %r)" % (what, acc.name),
         "kit: no control sets an accessible name, and the form has no label to take one from")

# ---------------------------------------------------------------------------
# The texts, and which page shows.
# ---------------------------------------------------------------------------
def text_of(acc):
    fresh(acc)
    t = acc.queryText()
    return t.getText(0, t.characterCount)


check(text_of(memo) == "This is Sheet 1 !!!", "memo text is \"This is Sheet 1 !!!\" (read %r)" % text_of(memo))


def page_showing():
    m, e = shown(memo), edit is not None and shown(edit)
    if m and not e:
        return 1
    if e and not m:
        return 2
    return None


def find_edit():
    global edit
    if edit is None:
        found = texts(False)
        edit = found[0] if len(found) == 1 else None
    return edit


def expect_page(page, what):
    found = wait_for(lambda: (page == 1 or find_edit() is not None) and page_showing() == page)
    check(found, "%s: page %d shows (memo showing/visible: %s, edit: %s)"
          % (what, page, shown(memo), edit is not None and shown(edit)))
    # The page's parent, the sheet itself, follows its control.
    if edit is not None:
        sheet = (memo if page == 1 else edit).parent
        other = (edit if page == 1 else memo).parent
        check(shown(sheet) and not shown(other),
              "%s: sheet %d is showing, the other is not" % (what, page))


expect_page(1, "at start")


def expect_selected(name, what):
    got = wait_for(lambda: selected_names() == [name])
    check(got, "%s: \"%s\" is the selected entry (selected: %s, table rows %s)"
          % (what, name, selected_names(), selected_rows()))


# ---------------------------------------------------------------------------
# Keyboard only: the focus moves memo -> tree -> memo, arrows in the tree change pages.
# ---------------------------------------------------------------------------
def focused():
    for what, acc in (("tree", tree), ("memo", memo), ("edit", edit)):
        if acc is not None and has(acc, "focused"):
            return what
    return None


def expect_focus(what, after):
    got = wait_for(lambda: focused() == what)
    check(got, "after %s the %s has the keyboard focus (focused: %s)" % (after, what, focused()))


expect_focus("memo", "start")
key("Tab")
expect_focus("tree", "Tab")
key("Tab")
expect_focus("memo", "Tab, Tab")
key("shift+Tab")
expect_focus("tree", "Tab, Tab, Shift+Tab")
key("Down")
expect_selected("Show Sheet2", "Down in the tree")
expect_page(2, "Down in the tree")
if not check(edit is not None, "page 2's single-line text (the edit) is in the window once its page shows"):
    finish()
check(text_of(edit) == "This is Sheet 2!!!", "edit text is \"This is Sheet 2!!!\" (read %r)" % text_of(edit))
todo(bool(edit.name), "the edit has an accessible name (found %r)" % edit.name,
     "kit: no control sets an accessible name, and the form has no label to take one from")
expect_focus("tree", "Down")
key("Tab")
expect_focus("edit", "Tab from the tree on page 2")
key("shift+Tab")
expect_focus("tree", "Shift+Tab from the edit")
key("Up")
expect_selected("Show Sheet1", "Up in the tree")
expect_page(1, "Up in the tree")

# ---------------------------------------------------------------------------
# Selection through AT-SPI: the table interface, then an entry's action.
# ---------------------------------------------------------------------------
row2 = names.index("Show Sheet2") if "Show Sheet2" in names else 1
check(table.addRowSelection(row2), "AT-SPI selects row %d (\"Show Sheet2\") through the table interface" % row2)
expect_selected("Show Sheet2", "after selecting \"Show Sheet2\" over AT-SPI")
expect_page(2, "after selecting \"Show Sheet2\" over AT-SPI")

entry1 = [e for e in entries() if e.name == "Show Sheet1"]
if entry1:
    action = entry1[0].queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    note("actions of \"Show Sheet1\": %s" % actions)
    index = actions.index("Toggle") if "Toggle" in actions else 0
    check(action.nActions > 0 and action.doAction(index),
          "AT-SPI does the action %r of \"Show Sheet1\"" % (actions[index] if actions else None))
    expect_selected("Show Sheet1", "after the entry's action")
    expect_page(1, "after the entry's action")

with open(os.path.join(ART, "a11y_tree_end.txt"), "w") as out:
    dump(app, out)
finish()
