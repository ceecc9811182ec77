#!/usr/bin/python3
"""Decodes pictures with PIL, independently of texcube, for the tests.

usage: pil_decode.py IN OUT [IN OUT ...]

Writes each OUT as one line "WIDTH HEIGHT" followed by the RGB bytes, top
row first, holding the values the file stores: alpha dropped, grey spread
to red, green and blue, 16-bit samples cut to their high byte, no colour or
gamma conversion.
"""

import sys

from PIL import Image

SIXTEEN_BIT_GREY = ("I", "I;16", "I;16B", "I;16L")


def rgb_bytes(im):
    if im.mode in SIXTEEN_BIT_GREY:
        # PIL keeps 16-bit grey as whole numbers; its RGB conversion would
        # clip them instead of keeping the high byte.
        return bytes(v >> 8 for v in im.getdata() for _ in range(3))
    return im.convert("RGB").tobytes()


def main(args):
    for source, target in zip(args[0::2], args[1::2]):
        with Image.open(source) as im:
            im.load()
            data = rgb_bytes(im)
            with open(target, "wb") as out:
                out.write(b"%d %d\n" % im.size)
                out.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
