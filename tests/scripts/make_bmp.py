#!/usr/bin/env python3
"""Writes small 24-bit BMP files for the script tests:
   make_bmp.py NAME.bmp WIDTH HEIGHT RRGGBB [RRGGBB ...]
The colours fill the picture row by row from the top; the last one repeats."""
import struct
import sys

path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
colours = [bytes.fromhex(c) for c in sys.argv[4:]] or [b'\xff\xff\xff']
stride = (width * 3 + 3) & ~3
rows = []
for y in range(height):
    row = b''
    for x in range(width):
        r, g, b = colours[min(y * width + x, len(colours) - 1)]
        row += bytes((b, g, r))
    rows.append(row + b'\0' * (stride - len(row)))
pixels = b''.join(reversed(rows))  # bottom row first
header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(path, 'wb').write(header + info + pixels)
