#!/usr/bin/env python3
"""Draws the program's icon (a blue tile with a white toolpath and the
orange tool at its end) and writes it as a Windows icon file with the sizes
the Explorer, the task bar and the title bars ask for.

    python3 scripts/draw-icon.py app/resources/quorlan.ico

Only the standard library: each pixel's cover is taken from the shapes'
signed distances, so edges are smooth at every size. Sizes up to 64 are
stored as 32-bit bitmaps, 256 as PNG, as Windows expects them."""

import math
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)

TILE = (0x1F, 0x5F, 0xC4)
TILE_LOW = (0x15, 0x44, 0x96)
PATH = (0xFF, 0xFF, 0xFF)
TOOL = (0xFF, 0x8C, 0x1A)

# The toolpath: a meander in the tile's unit square, y downwards.
PATH_POINTS = [(0.26, 0.75), (0.26, 0.27), (0.46, 0.27), (0.46, 0.57), (0.62, 0.57), (0.62, 0.27),
               (0.76, 0.27), (0.76, 0.52)]
PATH_HALF_WIDTH = 0.055
TOOL_CENTRE = (0.76, 0.73)
TOOL_RADIUS = 0.085
TILE_INSET = 0.04
TILE_CORNER = 0.18


def rounded_square(x, y):
    """Signed distance to the tile (negative inside)."""
    half = 0.5 - TILE_INSET
    qx = abs(x - 0.5) - (half - TILE_CORNER)
    qy = abs(y - 0.5) - (half - TILE_CORNER)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - TILE_CORNER


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def path(x, y):
    nearest = min(segment_distance(x, y, PATH_POINTS[i], PATH_POINTS[i + 1]) for i in range(len(PATH_POINTS) - 1))
    return nearest - PATH_HALF_WIDTH


def tool(x, y):
    return math.hypot(x - TOOL_CENTRE[0], y - TOOL_CENTRE[1]) - TOOL_RADIUS


def cover(distance, pixel):
    return max(0.0, min(1.0, 0.5 - distance / pixel))


def over(bottom, top, alpha):
    return tuple(b + (t - b) * alpha for b, t in zip(bottom, top))


def draw(size):
    """Rows of (r, g, b, a) tuples, top row first."""
    pixel = 1.0 / size
    rows = []
    for row in range(size):
        line = []
        for column in range(size):
            x, y = (column + 0.5) * pixel, (row + 0.5) * pixel
            tile = cover(rounded_square(x, y), pixel)
            if tile == 0.0:
                line.append((0, 0, 0, 0))
                continue
            colour = over(TILE, TILE_LOW, y)
            colour = over(colour, PATH, cover(path(x, y), pixel))
            colour = over(colour, TOOL, cover(tool(x, y), pixel))
            line.append(tuple(round(c) for c in colour) + (round(255 * tile),))
        rows.append(line)
    return rows


def bitmap(rows):
    """A 32-bit DIB as icons hold it: double height, bottom-up, then the
    AND mask (set where the picture is fully transparent)."""
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes((b, g, r, a)) for line in reversed(rows) for (r, g, b, a) in line)
    mask_row_bytes = ((size + 31) // 32) * 4
    mask = bytearray()
    for line in reversed(rows):
        bits = bytearray(mask_row_bytes)
        for column, (_, _, _, a) in enumerate(line):
            if a == 0:
                bits[column // 8] |= 0x80 >> (column % 8)
        mask += bits
    return header + pixels + bytes(mask)


def png(rows):
    size = len(rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b''.join(b'\x00' + b''.join(bytes(p) for p in line) for line in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def icon_file(images):
    entries = b''
    data = b''
    offset = 6 + 16 * len(images)
    for size, image in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    return struct.pack('<HHH', 0, 1, len(images)) + entries + data


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: draw-icon.py OUT.ico')
    images = [(size, png(draw(size)) if size >= 256 else bitmap(draw(size))) for size in SIZES]
    with open(sys.argv[1], 'wb') as out:
        out.write(icon_file(images))


if __name__ == '__main__':
    main()
