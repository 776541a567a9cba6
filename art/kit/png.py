"""Writes PNG files."""

import struct
import zlib


def encode(width, height, pixels):
    """`pixels` holds four bytes (red, green, blue, straight alpha) for each pixel, in rows from the top."""

    def chunk(kind, content):
        return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

    stride = width * 4
    rows = b"".join(b"\0" + bytes(pixels[start : start + stride]) for start in range(0, stride * height, stride))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
