# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""What the desktop tests read of the running program over AT-SPI, shared by a11y_check.py,
a11y_extents.py and orca_entries.py (imported from beside them; /usr/bin/python3 with
python3-pyatspi): the "ok - ..." / "not ok - ..." lines they print, fresh reads of an
object, bounded waits, keys typed with xdotool, and the look-ups of the application, its
window, the controls of a role in it and the tree's entries.
"""

import subprocess
import sys
import time

import pyatspi

APP = "sheets"
WINDOW = "Form1"
# What the tree's entries are told as: Qt's bridge tells them as cells of the tree.
ENTRY_ROLES = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_LIST_ITEM)


class Report:
    """Prints each check as "ok - <prefix><desc>" or "not ok - <prefix><desc>" and counts them."""

    def __init__(self, prefix=""):
        self.prefix = prefix
        self.checks = 0
        self.fails = 0

    def check(self, cond, desc):
        self.checks += 1
        if not cond:
            self.fails += 1
        print(("ok - " if cond else "not ok - ") + self.prefix + desc, flush=True)
        return cond

    def todo(self, cond, desc, why):
        """A known shortcoming: reported, never a failure."""
        print(("ok - " if cond else "not ok - ") + self.prefix + desc + " # TODO " + why, flush=True)

    def exit(self):
        sys.exit(1 if self.fails else 0)


def fresh(acc):
    """Drops what libatspi cached about an object, so the next read asks the program."""
    try:
        acc.clear_cache()
    except Exception:  # older libatspi: nothing cached to drop
        pass
    return acc


def states(acc):
    """The object's state names, read afresh; none when it went away."""
    try:
        return {pyatspi.stateToString(s) for s in fresh(acc).getState().getStates()}
    except Exception:
        return set()


def wait_for(predicate, seconds=5.0):
    """Polls predicate every 0.1 s until it holds or the time is up; returns its last value."""
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        time.sleep(0.1)


def key(name):
    """Types a key into the focused window."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], timeout=10, check=False)


def extents(acc):
    """The object's place and size, (x, y, width, height) in screen pixels."""
    e = fresh(acc).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def find_app():
    """The program's application object on the bus, or None."""
    desktop = fresh(pyatspi.Registry.getDesktop(0))
    return next((a for a in desktop if a is not None and a.name == APP), None)


def find_window(app, active=False):
    """The program's window among the application's children (with active: only while it is
    the active one), or None."""
    if app is None:
        return None
    return next((c for c in fresh(app) if c is not None and c.name == WINDOW and
                 (not active or "active" in states(c))), None)


def of_role(acc, role):
    """Every object of the role below acc."""
    return pyatspi.findAllDescendants(acc, lambda a: a.getRole() == role)


def entries(tree):
    """The tree's entries, in order, read afresh."""
    fresh(tree)
    return [c for c in tree if c is not None and c.getRole() in ENTRY_ROLES]
