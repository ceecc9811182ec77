"""Pictures generated at run time, so that no big file lives in the tree."""

import os
import struct
import zlib


def write_bmp24(path, width, height):
    """An uncompressed 24-bit bottom-up BMP with a colour ramp.

    Rows are slices of one long ramp at shifting offsets, so writing 48 MiB
    costs a slice per row rather than a Python step per pixel.
    """
    row_bytes = width * 3
    stride = (row_bytes + 3) & ~3
    pixel_bytes = stride * height
    ramp = bytes((i * 7 + (i // 3) * 3) & 0xFF for i in range(row_bytes + 3 * 256))
    padding = bytes(stride - row_bytes)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 54 + pixel_bytes, 0, 0, 54))
        f.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, pixel_bytes,
                            2835, 2835, 0, 0))
        for y in range(height):
            offset = 3 * (y % 256)
            f.write(ramp[offset:offset + row_bytes])
            f.write(padding)
    return path


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, width, height, shift):
    """An 8-bit RGB PNG of ramps, every row Paeth-filtered as encoders do
    for photos, so its decode runs libpng's slow filter path; shift tells
    two of them apart."""
    row_bytes = width * 3
    ramp = bytes((i * 5 + (i // 7) * 3 + shift) & 0xFF for i in range(row_bytes + 3 * 256))
    compressor = zlib.compressobj(1)
    data = []
    for y in range(height):
        offset = 3 * (y % 256)
        data.append(compressor.compress(b"\x04" + ramp[offset:offset + row_bytes]))
    data.append(compressor.flush())
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(_png_chunk(b"IDAT", b"".join(data)))
        f.write(_png_chunk(b"IEND", b""))
    return path


def _alone(work_dir, name):
    """A path for name in a folder of its own, so that no neighbour is read
    ahead while the picture is measured."""
    folder = os.path.join(work_dir, os.path.splitext(name)[0])
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name)


def make_inputs(work_dir):
    """name -> path of the pictures the table needs."""
    return {
        "bmp256": write_bmp24(_alone(work_dir, "small-256.bmp"), 256, 256),
        "bmp4096": write_bmp24(_alone(work_dir, "big-4096.bmp"), 4096, 4096),
        "png4096a": write_png(_alone(work_dir, "photo-a-4096.png"), 4096, 4096, 0),
        "png4096b": write_png(_alone(work_dir, "photo-b-4096.png"), 4096, 4096, 1),
    }
