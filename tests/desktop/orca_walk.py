# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""What the screen reader says, step by step, while the keyboard walks the sheets window.

Run by tests/desktop/orca_test.sh with /usr/bin/python3, once the program's window is up
and the screen reader runs with its debug log:

    /usr/bin/python3 orca_walk.py <orca-debug-log> <offset> <walk-file>

<offset> is where in the log the program's start begins. Each step presses keys with
xdotool, waits for the speech that follows to settle and checks it; the spoken lines of
every step go to <walk-file> as a table. Prints "ok - ..." / "not ok - ..." lines; exits 1
when a check fails. Every wait is bounded: the machine may be loaded, so the waits are
generous, and a step ends as soon as its speech has been quiet for a while.
"""

import re
import subprocess
import sys
import time

LOG, OFFSET, WALK = sys.argv[1], int(sys.argv[2]), sys.argv[3]
# 12:00:00.000000 - SPEECH OUTPUT: 'text.'{'established': False}  (a key's echo: 'tab ' {...})
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$")
FAILS = 0
CHECKS = 0


def check(cond, desc):
    global FAILS, CHECKS
    CHECKS += 1
    if not cond:
        FAILS += 1
    print(("ok - " if cond else "not ok - ") + desc, flush=True)
    return cond


class Speech:
    """The utterances of the debug log, read on from where the last step ended."""

    def __init__(self, offset):
        self.offset = offset

    def read(self):
        """The utterances written since the last read, each without its ending full stop."""
        with open(LOG, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        end = data.rfind(b"\n") + 1  # a line still being written is read next time
        self.offset += end
        out = []
        for line in data[:end].decode("utf-8", "replace").splitlines():
            m = SPOKEN.search(line.rstrip("\r"))
            if m:
                out.append(re.sub(r"\.$", "", m.group(1).strip()))
        return out

    def after(self, action, done, quiet=1.5, limit=30.0):
        """Runs action, then gathers what is said until done(lines) holds and nothing new has
        been said for `quiet` seconds, or `limit` seconds have passed."""
        action()
        lines, last, start = [], time.monotonic(), time.monotonic()
        while True:
            new = self.read()
            now = time.monotonic()
            if new:
                lines += new
                last = now
            if done(lines) and now - last >= quiet:
                return lines
            if now - start >= limit:
                return lines
            time.sleep(0.1)


def key(*names):
    def press():
        for name in names:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], timeout=10, check=False)
    return press


def typed(text):
    def press():
        subprocess.run(["xdotool", "type", "--delay", "400", text], timeout=20, check=False)
    return press


def nothing():
    pass


def first(lines, part):
    """Where part (a regular expression matched against one whole utterance) is first said,
    or None."""
    return next((i for i, line in enumerate(lines) if re.fullmatch(part, line)), None)


def plain(part):
    """A part as the text it matches, for a message (re.escape's backslashes left off)."""
    return re.sub(r"\\(.)", r"\1", part)


def heard(lines, parts, order=()):
    """Every part was said, in any order, except that for each (a, b) of order, a was said
    before b."""
    at = {part: first(lines, part) for part in parts}
    return (all(i is not None for i in at.values())
            and all(at[a] < at[b] for a, b in order))


def count(lines, part):
    return sum(1 for line in lines if re.search(part, line))


# The walk: (name, keys, what must be said, the order that matters, checks on the whole step's
# speech). Each part is matched against one whole utterance, its full stop left off, and may
# be said anywhere in the step: a listener understands "2 of 2" or a page's text wherever it
# comes. The order is checked only where it changes what is heard: an entry's name comes
# before its position and its description (said after it, they describe the entry named;
# Orca 43 says the position before the description, Orca 48 the description first, and
# either is right), and typed letters are echoed in the order typed. Key names are echoed
# ("tab", "left shift"): Orca's default. Entering the tree, Qt tells the tree's focus and
# then the entry's: Orca says "tree" when it gets to the tree's before the entry's arrives,
# and otherwise goes straight to the entry, so "tree" is not required.
PAGE1, PAGE2 = re.escape("This is Sheet 1 !!!"), re.escape("This is Sheet 2!!!")
ENTRY1 = ("Show Sheet1", "1 of 2")
ENTRY2 = ("Show Sheet2", "2 of 2")


def entry(name_position, page=None):
    """An entry's name, its position and (on a page change) the page's text, its
    description: the name first."""
    name, position = name_position
    parts = (name, position) + ((page,) if page else ())
    return parts, tuple((name, later) for later in parts[1:])


NO_NOISE = ("no container noise (\"layered pane\")", lambda l: count(l, r"layered pane") == 0)
STEPS = [
    ("window opens (focus in the memo)", nothing,
     (r"Form1 frame", r"text", PAGE1), (),
     [NO_NOISE,
      ("the memo's text said once", lambda l: count(l, r"This is Sheet 1") == 1)]),
    ("Tab (to the tree)", key("Tab"), *entry(ENTRY1),
     [("the page is not announced (it does not change)", lambda l: count(l, r"This is Sheet") == 0)]),
    ("Down", key("Down"), *entry(ENTRY2, PAGE2),
     [("the page's text said once", lambda l: count(l, r"This is Sheet") == 1)]),
    ("Up", key("Up"), *entry(ENTRY1, PAGE1),
     [("the page's text said once", lambda l: count(l, r"This is Sheet") == 1)]),
    ("Down", key("Down"), *entry(ENTRY2, PAGE2),
     [("the page's text said once", lambda l: count(l, r"This is Sheet") == 1)]),
    ("Tab (to the edit)", key("Tab"), (r"text", PAGE2 + r"( selected)?"), (),
     [NO_NOISE,
      ("the edit's text said once, whole", lambda l: count(l, r"This is Sheet 2") == 1
       and count(l, PAGE2) == 1)]),
    ("type \"abc\"", typed("abc"), (r"a", r"b", r"c"), ((r"a", r"b"), (r"b", r"c")), []),
    ("Shift+Tab (back to the tree)", key("shift+Tab"), *entry(ENTRY2),
     [("the page is not announced again", lambda l: count(l, r"This is Sheet") == 0)]),
]

speech = Speech(OFFSET)
rows = []
for name, action, parts, order, extra in STEPS:
    lines = speech.after(action, lambda l, parts=parts, order=order: heard(l, parts, order))
    rows.append((name, lines))
    print("# %s: %s" % (name, " | ".join(repr(s) for s in lines)), flush=True)
    told = ", ".join(map(plain, parts)) + "".join(
        "; %s before %s" % (plain(a), plain(b)) for a, b in order)
    check(heard(lines, parts, order), "%s: says %s (said %s)" % (name, told, lines))
    for desc, test in extra:
        check(test(lines), "%s: %s" % (name, desc))

with open(WALK, "w") as out:
    out.write("| step | SPEECH OUTPUT |\n|---|---|\n")
    for name, lines in rows:
        out.write("| %s | %s |\n" % (name, " ".join('"%s"' % s for s in lines)))

# Alt+F4 closes the window as a user would; the shell checks that the program ends.
key("alt+F4")()
print("# a walk of %d steps; %d of %d checks passed" % (len(STEPS), CHECKS - FAILS, CHECKS), flush=True)
sys.exit(1 if FAILS else 0)
