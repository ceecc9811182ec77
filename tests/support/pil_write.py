#!/usr/bin/python3
"""Writes small pictures with PIL, for the tests of files other programs make.

usage: pil_write.py DIR LIST

Writes the source pictures into DIR as PNG (src-rgb.png, src-rgba.png,
src-grey.png, src-grey-alpha.png, src-few.png, src-square.png; not the CMYK
one, which PNG cannot hold), for other programs to start from too, then one
file for each line of LIST: "OUT SOURCE [KEY=VALUE ...]", OUT (in DIR)
saved from the source named SOURCE with the save options given, each VALUE
a Python literal.
"""

import ast
import os
import sys

from PIL import Image

WIDTH, HEIGHT = 37, 23
# Few enough colours for a palette to hold them exactly.
FEW = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 0, 0), (255, 255, 255), (128, 64, 32), (255, 0, 255)]


def ramps(width, height):
    # A gradient in red and green, a product in blue, alpha rising to the
    # bottom right; the top left pixel marked opaque red.
    im = Image.new("RGBA", (width, height))
    im.putdata([((x * 7) % 256, (y * 11) % 256, (x * y * 3) % 256, (x * 5 + y * 3) % 256)
                for y in range(height) for x in range(width)])
    im.putpixel((0, 0), (255, 0, 0, 255))
    return im


def grey():
    im = Image.new("L", (WIDTH, HEIGHT))
    im.putdata([(x * 6 + y * 2) % 256 for y in range(HEIGHT) for x in range(WIDTH)])
    im.putpixel((0, 0), 255)
    return im


def few():
    im = Image.new("P", (WIDTH, HEIGHT))
    im.putpalette([c for colour in FEW for c in colour])
    im.putdata([(x // 5 + y // 4) % 7 for y in range(HEIGHT) for x in range(WIDTH)])
    im.putpixel((0, 0), 7)
    return im


def sources():
    rgba = ramps(WIDTH, HEIGHT)
    return {
        "rgb": rgba.convert("RGB"),
        "rgba": rgba,
        "grey": grey(),
        "grey-alpha": Image.merge("LA", (grey(), rgba.getchannel("A"))),
        "few": few(),
        "cmyk": rgba.convert("CMYK"),
        "square": ramps(32, 16),
    }


def main(folder, listing):
    pictures = sources()
    for name, im in pictures.items():
        if im.mode != "CMYK":
            im.save(os.path.join(folder, "src-%s.png" % name))
    with open(listing) as lines:
        for line in lines:
            out, source, *options = line.split()
            kw = {k: ast.literal_eval(v) for k, v in (o.split("=", 1) for o in options)}
            pictures[source].save(os.path.join(folder, out), **kw)


if __name__ == "__main__":
    main(*sys.argv[1:])
