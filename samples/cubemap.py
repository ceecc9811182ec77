"""A labelled cube map, laid out as a horizontal cross, for make-samples.py.

Each face shows its name (+X ... -Z) under an arrow pointing up, on a colour
of its own. A band along every edge of every face is coloured by the cube
edge it lies on and darkens from one end of that edge to the other, the same
way on both faces that meet there: a face put in the wrong place, turned or
mirrored breaks the colour or the gradient across the seam.
Standard library only.
"""
import struct
import zlib

SIDE = 128
BAND = 10
FACE_NAMES = ['+X', '-X', '+Y', '-Y', '+Z', '-Z']
FACE_COLOURS = [(0xF0, 0xB0, 0xB0), (0xB0, 0xF0, 0xF0), (0xB8, 0xF0, 0xB0),
                (0xF0, 0xB8, 0xF0), (0xB8, 0xC0, 0xF8), (0xF8, 0xF0, 0xB0)]
INK = (0x20, 0x20, 0x30)
# The cross's cells, (column, row) from the top-left, in face order.
CELLS = [(2, 1), (0, 1), (1, 0), (1, 2), (1, 1), (3, 1)]
# 5 x 7 glyphs, rows from the top.
GLYPHS = {
    '+': ['.....', '..#..', '..#..', '#####', '..#..', '..#..', '.....'],
    '-': ['.....', '.....', '.....', '#####', '.....', '.....', '.....'],
    'X': ['#...#', '#...#', '.#.#.', '..#..', '.#.#.', '#...#', '#...#'],
    'Y': ['#...#', '#...#', '.#.#.', '..#..', '..#..', '..#..', '..#..'],
    'Z': ['#####', '....#', '...#.', '..#..', '.#...', '#....', '#####'],
}
SCALE = 5


def on_cube(face, u, v):
    """The point of the cube (each coordinate -1..1) where the upright face
    picture's (u, v) lies, u from the left and v from the bottom, as the
    faces fold from the cross."""
    a, b = 2 * u - 1, 2 * v - 1
    return [(1, b, -a), (-1, b, a), (a, 1, -b), (a, -1, b), (a, b, 1), (-a, b, -1)][face]


def edge_colour(face, u, v):
    """The band's colour near an edge, or None inside the face."""
    near = min(u, 1 - u, v, 1 - v)
    if near * SIDE >= BAND:
        return None
    p = on_cube(face, u, v)
    # The edge: the face's own axis and the one the nearest border runs to.
    q = on_cube(face, round(u) if min(u, 1 - u) <= min(v, 1 - v) else u,
                round(v) if min(v, 1 - v) < min(u, 1 - u) else v)
    fixed = [k for k in range(3) if abs(abs(q[k]) - 1) < 1e-9]
    free = [k for k in range(3) if k not in fixed][0]
    key = sum((3 ** k) * (1 if q[k] > 0 else 2) for k in fixed)
    hue = [(0xE0, 0x30, 0x30), (0x30, 0xA0, 0x30), (0x30, 0x50, 0xE0), (0xE0, 0xA0, 0x20),
           (0xA0, 0x30, 0xC0), (0x20, 0xB0, 0xB0), (0x90, 0x60, 0x30), (0x60, 0x60, 0x60),
           (0xE0, 0x60, 0xA0), (0x70, 0xC0, 0x20), (0x20, 0x70, 0x90), (0xC0, 0xC0, 0x30)]
    keys = sorted({sum((3 ** k) * s for k, s in zip(ks, ss))
                   for ks in ((0, 1), (0, 2), (1, 2)) for ss in ((1, 1), (1, 2), (2, 1), (2, 2))})
    colour = hue[keys.index(key)]
    shade = 0.45 + 0.55 * (p[free] + 1) / 2
    return tuple(int(c * shade) for c in colour)


def label_ink(face, x, y):
    """Whether face pixel (x, y), y from the top, is ink: the arrow or a letter."""
    name = FACE_NAMES[face]
    width = len(name) * 6 * SCALE - SCALE
    left, top = (SIDE - width) // 2, 70
    gx, gy = (x - left) // SCALE, (y - top) // SCALE
    if 0 <= gy < 7 and 0 <= x - left < width and gx % 6 < 5:
        glyph = GLYPHS[name[gx // 6]]
        if glyph[gy][gx % 6] == '#':
            return True
    # The arrow: a triangle over a stem, pointing to the face's top.
    cx = SIDE // 2
    if 22 <= y < 44 and abs(x - cx) <= (y - 22) * 0.7:
        return True
    return 44 <= y < 62 and abs(x - cx) <= 3


def face_pixel(face, x, y):
    u, v = (x + 0.5) / SIDE, 1 - (y + 0.5) / SIDE
    band = edge_colour(face, u, v)
    if band is not None:
        return band
    return INK if label_ink(face, x, y) else FACE_COLOURS[face]


def cross_rows():
    """The cross's rows from the top, each a bytes of RGB."""
    width, height = 4 * SIDE, 3 * SIDE
    cell_of = {cell: face for face, cell in enumerate(CELLS)}
    for y in range(height):
        row = bytearray()
        for x in range(width):
            face = cell_of.get((x // SIDE, y // SIDE))
            row += bytes(face_pixel(face, x % SIDE, y % SIDE)) if face is not None else b'\0\0\0'
        yield bytes(row)


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def cross_png():
    raw = b''.join(b'\0' + row for row in cross_rows())
    header = struct.pack('>IIBBBBB', 4 * SIDE, 3 * SIDE, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
