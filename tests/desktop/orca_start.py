# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Starts the screen reader for a test: its own launcher (/usr/bin/orca) with its own options,
with one check narrowed to the test's session.

Run by tests/desktop/lib.sh (launch_orca) with /usr/bin/python3, in the test's private session
(its own X server, session bus and accessibility bus), with the launcher's arguments:

    /usr/bin/python3 orca_start.py -u <prefs-dir> --debug-file <file>

The launcher (Orca 43 and 48 alike) refuses to start when any other process named "orca" of
the same user runs anywhere on the machine (its otherOrcas(): `pgrep -u UID -x orca`), saying
"Another screen reader process is already running for this session." So a test would fail
whenever the person running it has a screen reader of their own, or another test run has one
up. Two readers matter only when they share a session, and this one's session is the test's
own: here the launcher counts only the readers on this session's bus (its
DBUS_SESSION_BUS_ADDRESS), of which there is none but this one. Nothing else changes: the
launcher's own code parses the options and starts Orca.
"""

import importlib.machinery
import importlib.util
import os
import sys

LAUNCHER = "/usr/bin/orca"


def session_bus(pid):
    """The session bus address in a process's environment, or None where it cannot be read."""
    try:
        with open("/proc/%d/environ" % pid, "rb") as f:
            env = f.read().split(b"\0")
    except OSError:
        return None
    for item in env:
        if item.startswith(b"DBUS_SESSION_BUS_ADDRESS="):
            return item.split(b"=", 1)[1].decode("utf-8", "replace")
    return None


def main():
    loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
    spec = importlib.util.spec_from_loader(loader.name, loader)
    launcher = importlib.util.module_from_spec(spec)
    loader.exec_module(launcher)  # defines its functions; main() runs only as "__main__"

    ours = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    everywhere = launcher.otherOrcas
    launcher.otherOrcas = lambda: [p for p in everywhere() if session_bus(p) == ours]

    sys.argv[0] = LAUNCHER
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
