#!/usr/bin/python3
"""Decodes pictures with PIL, independently of texcube, for the tests.

usage: pil_decode.py [--rgba] IN OUT [IN OUT ...]

Writes each OUT as one line "WIDTH HEIGHT" followed by the RGB bytes, top
row first, holding the values the file stores: alpha dropped, grey spread
to red, green and blue, 16-bit samples cut to their high byte, no colour or
gamma conversion. With --rgba the bytes are RGBA instead: the file's alpha,
or its tRNS chunk made into one, or opaque.
"""

import sys

from PIL import Image

SIXTEEN_BIT_GREY = ("I", "I;16", "I;16B", "I;16L")


def grey16_bytes(im, with_alpha):
    # PIL keeps 16-bit grey as whole numbers; its RGB conversion would clip
    # them instead of keeping the high byte, and its tRNS key is the whole
    # 16-bit value.
    key = im.info.get("transparency")
    out = bytearray()
    for v in im.getdata():
        out += bytes([v >> 8] * 3)
        if with_alpha:
            out.append(0 if v == key else 255)
    return bytes(out)


def pixel_bytes(im, with_alpha):
    if im.mode in SIXTEEN_BIT_GREY:
        return grey16_bytes(im, with_alpha)
    return im.convert("RGBA" if with_alpha else "RGB").tobytes()


def main(args):
    with_alpha = args[:1] == ["--rgba"]
    if with_alpha:
        args = args[1:]
    for source, target in zip(args[0::2], args[1::2]):
        with Image.open(source) as im:
            im.load()
            data = pixel_bytes(im, with_alpha)
            with open(target, "wb") as out:
                out.write(b"%d %d\n" % im.size)
                out.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
