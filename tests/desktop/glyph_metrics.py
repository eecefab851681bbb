# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Measures the text in a grey crop of a screenshot (binary PGM, dark text on a light ground).

    /usr/bin/python3 glyph_metrics.py <crop.pgm>

Prints, on one line, as key=value:
  ink_height   rows of the first run of rows holding ink (one line of text: cap height and
               any descenders), in device pixels
  stem         the median width of the horizontal runs of dark pixels (brightness below
               half): a vertical stroke drawn at device resolution is about as wide as the
               scale factor
  dark_share   dark pixels (below 25 %) among the inked ones (below 75 %): text drawn at
               device resolution has sharp edges and a dark core; text drawn small and
               enlarged with smoothing has wide grey edges and a low share
  ink          the inked pixels, in all
"""

import sys

from netpbm import read_netpbm


def read_pgm(path):
    w, h, pixels = read_netpbm(path, b"P5")
    return w, h, [pixels[y * w:(y + 1) * w] for y in range(h)]


def main():
    w, h, rows = read_pgm(sys.argv[1])
    ink_rows = [any(v < 192 for v in row) for row in rows]
    ink_height = 0
    y = 0
    while y < h and not ink_rows[y]:
        y += 1
    while y < h and ink_rows[y]:
        ink_height += 1
        y += 1
    runs = []
    for row in rows:
        run = 0
        for v in row:
            if v < 128:
                run += 1
            elif run:
                runs.append(run)
                run = 0
        if run:
            runs.append(run)
    runs.sort()
    stem = runs[len(runs) // 2] if runs else 0
    ink = sum(1 for row in rows for v in row if v < 192)
    dark = sum(1 for row in rows for v in row if v < 64)
    share = dark / ink if ink else 0.0
    print("ink_height=%d stem=%d dark_share=%.3f ink=%d" % (ink_height, stem, share, ink))


main()
