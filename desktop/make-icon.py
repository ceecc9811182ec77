#!/usr/bin/env python3
"""Draws the texcube icon: a chequered cube seen corner-on inside a trackball ring.

Writes desktop/icons/hicolor/<N>x<N>/apps/texcube.png for every size the
desktop installs. Only the standard library is used, so the committed PNGs can
be redrawn anywhere:  python3 desktop/make-icon.py
Each size is drawn from the geometry rather than scaled from the largest, so
the outlines stay one to one and a half pixels wide at every size and the small sizes
keep a chequer they can resolve.
"""

import math
import pathlib
import struct
import sys
import zlib

SIZES = (16, 32, 48, 128, 256)
SUPERSAMPLE = 4

CENTRE = (0.5, 0.5)
CUBE_RADIUS = 0.40  # centre to any corner of the hexagonal outline
RING_RADIUS = 0.455
RING_WIDTH = 0.035

CHEQUER_DARK = (226, 96, 32)
CHEQUER_LIGHT = (252, 236, 204)
OUTLINE = (38, 36, 52)
RING = (58, 120, 214)
# Light from the upper left: the top face is lit fully, the two side faces less.
FACE_LIGHT = {"top": 1.0, "left": 0.80, "right": 0.60}


def corner(angle_degrees, radius=CUBE_RADIUS):
    a = math.radians(angle_degrees)
    return (CENTRE[0] + radius * math.cos(a), CENTRE[1] - radius * math.sin(a))


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def cross(p, q):
    return p[0] * q[1] - p[1] * q[0]


class Face:
    """A parallelogram origin + s*u + t*v; (s, t) in [0, 1]^2 is its texture coordinate."""

    def __init__(self, light, origin, s_end, t_end):
        self.light = light
        self.origin = origin
        self.u = sub(s_end, origin)
        self.v = sub(t_end, origin)
        self.det = cross(self.u, self.v)

    def coordinates(self, p):
        d = sub(p, self.origin)
        return cross(d, self.v) / self.det, cross(self.u, d) / self.det


def cube_faces():
    # The near corner sits at the centre; the six outline corners lie on a
    # circle, which is what an isometric cube looks like.
    near = CENTRE
    top, upper_left, upper_right = corner(90), corner(150), corner(30)
    bottom, lower_left, lower_right = corner(270), corner(210), corner(330)
    return [
        Face(FACE_LIGHT["top"], upper_left, top, near),
        Face(FACE_LIGHT["left"], upper_left, near, lower_left),
        Face(FACE_LIGHT["right"], near, upper_right, bottom),
    ], [
        (top, upper_right), (upper_right, lower_right), (lower_right, bottom),
        (bottom, lower_left), (lower_left, upper_left), (upper_left, top),
        (near, upper_left), (near, upper_right), (near, bottom),
    ]


def segment_distance(p, a, b):
    ab, ap = sub(b, a), sub(p, a)
    k = max(0.0, min(1.0, (ap[0] * ab[0] + ap[1] * ab[1]) / (ab[0] ** 2 + ab[1] ** 2)))
    return math.hypot(ap[0] - k * ab[0], ap[1] - k * ab[1])


def chequer(s, t, cells):
    dark = (int(s * cells) + int(t * cells)) % 2 == 0
    return CHEQUER_DARK if dark else CHEQUER_LIGHT


def sample(p, faces, edges, cells, outline_half_width):
    """Premultiplied RGBA of one point, each channel in 0..1."""
    if min(segment_distance(p, a, b) for a, b in edges) <= outline_half_width:
        return tuple(c / 255 for c in OUTLINE) + (1.0,)
    for face in faces:
        s, t = face.coordinates(p)
        if 0.0 <= s <= 1.0 and 0.0 <= t <= 1.0:
            colour = chequer(s, t, cells)
            return tuple(c / 255 * face.light for c in colour) + (1.0,)
    ring_distance = abs(math.hypot(p[0] - CENTRE[0], p[1] - CENTRE[1]) - RING_RADIUS)
    if ring_distance <= RING_WIDTH / 2:
        return tuple(c / 255 for c in RING) + (1.0,)
    return (0.0, 0.0, 0.0, 0.0)


def render(size):
    faces, edges = cube_faces()
    cells = 2 if size < 48 else 4
    outline_half_width = max(0.5 / size, 0.014)
    rows = []
    n = SUPERSAMPLE
    for y in range(size):
        row = bytearray([0])  # PNG filter type "None"
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for j in range(n):
                for i in range(n):
                    p = ((x + (i + 0.5) / n) / size, (y + (j + 0.5) / n) / size)
                    for k, value in enumerate(sample(p, faces, edges, cells, outline_half_width)):
                        acc[k] += value
            alpha = acc[3] / (n * n)
            if alpha == 0.0:
                row += bytes(4)
                continue
            # Back from premultiplied to straight alpha, as PNG stores it.
            rgb = [round(255 * min(1.0, c / acc[3])) for c in acc[:3]]
            row += bytes(rgb + [round(255 * alpha)])
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, filtered_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(filtered_rows, 9)) + chunk(b"IEND", b""))


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parent / "icons" / "hicolor"
    for size in SIZES:
        target = root / f"{size}x{size}" / "apps" / "texcube.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(render(size))
        print(target)


if __name__ == "__main__":
    main()
