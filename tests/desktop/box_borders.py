# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Checks the drawn boxes of the sheets window in a screenshot: each white box (the inside of
the tree, the memo, the edit) has a border line on all four sides and holds its text inside,
and the page frame runs along the client area's four edges.

    /usr/bin/python3 box_borders.py <client.ppm> [<min-width> <min-height>]

Reads a binary PPM (P6, 8 bits) of the client area alone. Prints one line per white box at
least min-width x min-height (default 30x12), left to right then top to bottom:

    box X Y W H left=L top=T right=R bottom=B clear=yes|no ink=N

X Y W H is the white inside; L T R B the width in pixels of the border on each side (a
line, and at most 4 pixels of a light inner shadow between it and the inside), 0 where
some pixel along that side (its ends left aside, where corners may be rounded) has no line
next to it (a pixel of the window's background between inside and line is a gap, and counts
as no line); "clear" says that the
inside's outermost rows and columns (corners aside) are all white, so no text touches or
crosses its edge; N counts the dark pixels inside (its text). Then

    frame left=L top=T right=R bottom=B

for the line along the client area's edges (the page frame). A line pixel is one clearly
darker than the window's background (grey below 216).
"""

import sys

from netpbm import read_netpbm
from white_boxes import white_mask, white_regions

LINE = 216


def main():
    w, h, px = read_netpbm(sys.argv[1], b"P6")
    min_w = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    min_h = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    grey = bytearray(w * h)
    for i in range(w * h):
        grey[i] = (px[3 * i] * 30 + px[3 * i + 1] * 59 + px[3 * i + 2] * 11) // 100
    white = white_mask(w, h, px)

    def line(x, y):
        return 0 <= x < w and 0 <= y < h and grey[y * w + x] < LINE and not white[y * w + x]

    bx, by = min(6, w - 1), min(6, h - 1)
    background = px[3 * (by * w + bx):3 * (by * w + bx) + 3]

    def shade(x, y):
        """A light pixel between an inside and its line (an inner shadow), not the window's
        background showing through a gap."""
        i = y * w + x
        return (0 <= x < w and 0 <= y < h and not white[i] and grey[i] >= LINE
                and px[3 * i:3 * i + 3] != background)

    def side(positions, step, skip):
        """Width of the border met going by step from each position: at most `skip` pixels
        of inner shadow and the line after them, 0 without a line; the least of them."""
        least = None
        for (x, y) in positions:
            k = 0
            while k < skip and shade(x + k * step[0], y + k * step[1]):
                k += 1
            n = 0
            while line(x + (k + n) * step[0], y + (k + n) * step[1]) and n < 8:
                n += 1
            n = k + n if n > 0 else 0
            least = n if least is None else min(least, n)
        return least or 0

    for (x0, y0, x1, y1) in white_regions(w, h, white, min_w, min_h):
        m = 5  # corners, which may be rounded, left aside
        left = side([(x0 - 1, y) for y in range(y0 + m, y1 - m + 1)], (-1, 0), 4)
        right = side([(x1 + 1, y) for y in range(y0 + m, y1 - m + 1)], (1, 0), 4)
        top = side([(x, y0 - 1) for x in range(x0 + m, x1 - m + 1)], (0, -1), 4)
        bottom = side([(x, y1 + 1) for x in range(x0 + m, x1 - m + 1)], (0, 1), 4)
        edge = [(x, y0) for x in range(x0 + m, x1 - m + 1)] + [(x, y1) for x in range(x0 + m, x1 - m + 1)]
        edge += [(x0, y) for y in range(y0 + m, y1 - m + 1)] + [(x1, y) for y in range(y0 + m, y1 - m + 1)]
        clear = all(white[y * w + x] for (x, y) in edge)
        ink = sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if grey[y * w + x] < 128)
        print("box %d %d %d %d left=%d top=%d right=%d bottom=%d clear=%s ink=%d"
              % (x0, y0, x1 - x0 + 1, y1 - y0 + 1, left, top, right, bottom,
                 "yes" if clear else "no", ink))

    m = 8
    print("frame left=%d top=%d right=%d bottom=%d" % (
        side([(0, y) for y in range(m, h - m)], (1, 0), 0),
        side([(x, 0) for x in range(m, w - m)], (0, 1), 0),
        side([(w - 1, y) for y in range(m, h - m)], (-1, 0), 0),
        side([(x, h - 1) for x in range(m, w - m)], (0, -1), 0)))


main()
