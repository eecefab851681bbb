# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

"""Reads the binary Netpbm images the desktop tests crop from screenshots (8 bits a sample)."""


def read_netpbm(path, magic):
    """Returns (width, height, pixel bytes) of a binary PGM (magic b"P5") or PPM (b"P6")."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != magic or int(fields[3]) > 255:
        raise SystemExit("not an 8-bit binary %s image: %s" % (magic.decode(), path))
    return int(fields[1]), int(fields[2]), data[pos:]
