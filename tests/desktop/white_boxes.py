# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Finds the white boxes in a screenshot: the insides of the tree and of the text boxes.

    /usr/bin/python3 white_boxes.py <screen.ppm> [<min-width> <min-height>]

Reads a binary PPM (P6, 8 bits), groups its pure white pixels into 4-connected regions and
prints, for each region whose bounding box is at least min-width x min-height (default
40x40), one line "x y w h" (the bounding box), left to right, then top to bottom. Text
inside a box does not split it; small white things (a pointer, the text of a clock) are
left out by the minimum size.
"""

import sys

from netpbm import read_netpbm


def white_mask(w, h, px):
    """1 where a pixel of the P6 data `px` is pure white, else 0."""
    white = bytearray(w * h)
    for i in range(w * h):
        if px[3 * i] == 255 and px[3 * i + 1] == 255 and px[3 * i + 2] == 255:
            white[i] = 1
    return white


def white_regions(w, h, white, min_w, min_h):
    """The bounding boxes (x0, y0, x1, y1) of the 4-connected white regions at least
    min_w x min_h pixels, sorted."""
    seen = bytearray(w * h)
    boxes = []
    for start in range(w * h):
        if not white[start] or seen[start]:
            continue
        seen[start] = 1
        stack = [start]
        x0 = x1 = start % w
        y0 = y1 = start // w
        while stack:
            i = stack.pop()
            x, y = i % w, i // w
            x0, x1, y0, y1 = min(x0, x), max(x1, x), min(y0, y), max(y1, y)
            for j in ((i - 1) if x > 0 else -1, (i + 1) if x < w - 1 else -1,
                      (i - w) if y > 0 else -1, (i + w) if y < h - 1 else -1):
                if j >= 0 and white[j] and not seen[j]:
                    seen[j] = 1
                    stack.append(j)
        if x1 - x0 + 1 >= min_w and y1 - y0 + 1 >= min_h:
            boxes.append((x0, y0, x1, y1))
    return sorted(boxes)


def main():
    w, h, px = read_netpbm(sys.argv[1], b"P6")
    min_w = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    min_h = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    for (x0, y0, x1, y1) in white_regions(w, h, white_mask(w, h, px), min_w, min_h):
        print("%d %d %d %d" % (x0, y0, x1 - x0 + 1, y1 - y0 + 1))


if __name__ == "__main__":
    main()
