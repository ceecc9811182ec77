#!/usr/bin/env python3
"""Writes the samples beside this script: texcube.bmp, texcube.qvx and
cubemap-cross.png.

texcube.bmp and texcube.qvx: a 256 x 256 picture that shows how the texture
sits on a face: a dark "F" (it reads wrong when mirrored or turned) on a light
background, and a differently coloured square in each corner: red top left,
green top right, blue bottom left, yellow bottom right. Both files hold the
same pixels.

cubemap-cross.png: a labelled cube map as a horizontal cross (see cubemap.py).
Standard library only; run it again to rebuild all three files.
"""
import os
import struct

import cubemap

SIZE = 256
CORNER = 48
BACKGROUND = (0xE8, 0xE4, 0xD8)
INK = (0x20, 0x28, 0x40)
CORNERS = {  # (left?, top?) -> colour
    (True, True): (0xE0, 0x20, 0x20),
    (False, True): (0x20, 0xB0, 0x30),
    (True, False): (0x20, 0x40, 0xE0),
    (False, False): (0xF0, 0xD0, 0x10),
}
# The letter's strokes as (left, top, right, bottom), right and bottom excluded.
F_STROKES = [
    (84, 56, 116, 200),   # stem
    (116, 56, 180, 84),   # top bar
    (116, 114, 160, 140),  # middle bar
]


def colour_at(x, y):
    """Colour of pixel (x, y), y counted from the top."""
    left, top = x < CORNER, y < CORNER
    right, bottom = x >= SIZE - CORNER, y >= SIZE - CORNER
    if (left or right) and (top or bottom):
        return CORNERS[(left, top)]
    for x0, y0, x1, y1 in F_STROKES:
        if x0 <= x < x1 and y0 <= y < y1:
            return INK
    return BACKGROUND


def rows_bottom_up():
    for y in range(SIZE - 1, -1, -1):
        yield [colour_at(x, y) for x in range(SIZE)]


def bmp_bytes():
    row_bytes = SIZE * 3  # already a multiple of four: no row padding
    pixels = b''.join(bytes(c for r, g, b in row for c in (b, g, r)) for row in rows_bottom_up())
    offset = 14 + 40
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE, 1, 24, 0, row_bytes * SIZE, 2835, 2835, 0, 0)
    return header + info + pixels


def qvx_bytes():
    pixels = b''.join(bytes(c for rgb in row for c in rgb) for row in rows_bottom_up())
    return struct.pack('<ff', SIZE, SIZE) + pixels


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, data in (('texcube.bmp', bmp_bytes()), ('texcube.qvx', qvx_bytes()),
                       ('cubemap-cross.png', cubemap.cross_png())):
        with open(os.path.join(here, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
