#!/usr/bin/python3
"""Decodes pictures with PIL, independently of texcube, for the tests.

usage: pil_decode.py [--rgba | --texture] IN OUT [IN OUT ...]

Writes each OUT as one line "WIDTH HEIGHT" followed by the RGB bytes, top
row first, holding the values the file stores: alpha dropped, grey spread
to red, green and blue, 16-bit samples cut to their high byte, no colour or
gamma conversion. With --rgba the bytes are RGBA instead: the file's alpha,
or its tRNS chunk made into one, or opaque. With --texture the line is
"WIDTH HEIGHT CHANNELS": RGBA (4) when the picture carries alpha (an alpha
band or a transparency key), RGB (3) otherwise.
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


def carries_alpha(im):
    if im.mode == "P" and im.palette is not None and im.palette.mode == "RGBA":
        return True
    return "A" in im.getbands() or "a" in im.getbands() or "transparency" in im.info


def main(args):
    option = args[0] if args[:1] in (["--rgba"], ["--texture"]) else None
    if option:
        args = args[1:]
    for source, target in zip(args[0::2], args[1::2]):
        with Image.open(source) as im:
            im.load()
            with_alpha = option == "--rgba" or (option == "--texture" and carries_alpha(im))
            data = pixel_bytes(im, with_alpha)
            with open(target, "wb") as out:
                out.write(b"%d %d" % im.size)
                if option == "--texture":
                    out.write(b" %d" % (4 if with_alpha else 3))
                out.write(b"\n")
                out.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
