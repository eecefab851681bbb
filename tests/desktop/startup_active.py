# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Which of a program's frames is the active window, as the program tells it over AT-SPI
(/usr/bin/python3 with python3-pyatspi; the program runs with Qt's accessibility on).

    startup_active.py check <app> <front> <behind>...
        Waits (15 s) until the application shows all the frames named and one of them is
        active, then, 1 s later, checks that the frame <front> is active and no <behind> is.
    startup_active.py measure <app> <frame>...
        Waits (15 s) until the frames show, then 2 s more, and prints each frame's states,
        without a check: for a compositor that may give no window the focus.

Prints "ok - ..." / "not ok - ..." lines (check) or "# ..." lines (measure); exits
non-zero when a check fails.
"""

import sys
import time

import pyatspi

from a11y_lib import Report, fresh, states, wait_for


def frames(app_name, names):
    """The application's frames of those names, {name: accessible}, or {} while it is not
    on the bus."""
    desktop = fresh(pyatspi.Registry.getDesktop(0))
    app = next((a for a in desktop if a is not None and a.name == app_name), None)
    if app is None:
        return {}
    return {c.name: c for c in fresh(app)
            if c is not None and c.name in names and c.getRole() == pyatspi.ROLE_FRAME}


def main(argv):
    mode, app_name, names = argv[1], argv[2], argv[3:]
    report = Report()

    def all_shown():
        shown = frames(app_name, names)
        return shown if len(shown) == len(names) else {}

    found = wait_for(all_shown, 15)
    if not report.check(bool(found), f"{app_name} shows its frames {', '.join(names)} over AT-SPI"):
        report.exit()
    if mode == "measure":
        time.sleep(2)
        for name in names:
            print(f"# frame {name}: {', '.join(sorted(states(found[name])))}", flush=True)
        report.exit()
    front, behind = names[0], names[1:]
    wait_for(lambda: any("active" in states(f) for f in found.values()), 15)
    time.sleep(1)  # a later activation, as the old order's start-up form got, would show by now
    seen = {name: states(found[name]) for name in names}
    for name in names:
        print(f"# frame {name}: {', '.join(sorted(seen[name]))}", flush=True)
    report.check("active" in seen[front], f"the frame {front} is active")
    for name in behind:
        report.check("active" not in seen[name], f"the frame {name} is not active")
    report.exit()


if __name__ == "__main__":
    main(sys.argv)
