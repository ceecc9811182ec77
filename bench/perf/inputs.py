"""Pictures generated at run time, so that no big file lives in the tree."""

import os
import struct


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


def make_inputs(work_dir):
    """name -> path of the pictures the table needs."""
    return {
        "bmp256": write_bmp24(os.path.join(work_dir, "small-256.bmp"), 256, 256),
        "bmp4096": write_bmp24(os.path.join(work_dir, "big-4096.bmp"), 4096, 4096),
    }
