#!/usr/bin/env python3
"""Draws the window's own pictures with nothing but the standard library.

background.bmp  275 x 600, 16 colours (4 bits a pixel): the board's background picture.
icon.png        16 x 16: the window icon, a 1 and a 9, a pair that adds up to ten.
about.png       90 x 105: the picture of the About panel, a corner of a sheet of digits.

The desktop icon is the same drawing as the window icon, at the sizes of the icon theme:
data/icons/<size>.png for 22 to 256 pixels and data/icons/icon.svg, scalable (the 16-pixel
theme icon is icon.png itself).

Run it with no argument to rewrite the committed files (the build does not need this script),
or with a folder to write the same files under it, laid out as in the repository.
"""

import math
import os
import struct
import sys
import zlib

# The sixteen colours of the classic 4-bit palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
NAVY, TEAL, SILVER, GRAY, BLUE, AQUA, WHITE, YELLOW, RED = 4, 6, 7, 8, 12, 14, 15, 11, 9

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]

# A 5 x 7 pixel font for the digits the pictures draw.
DIGITS = {
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": [".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
}


def background():
    """Soft bands of blue and teal that wash over each other, dithered to sixteen colours."""
    width, height = 275, 600
    ramp = [NAVY, BLUE, TEAL, AQUA, SILVER, WHITE]
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            wave = math.sin(x / 23.0 + y / 41.0) + 0.6 * math.sin(y / 17.0 - x / 37.0)
            level = 0.5 + 0.25 * wave + 0.25 * (y / height)
            level = min(max(level, 0.0), 0.999) * (len(ramp) - 1)
            base = int(level)
            threshold = (BAYER4[y % 4][x % 4] + 0.5) / 16.0
            index = base + 1 if level - base > threshold else base
            row.append(ramp[min(index, len(ramp) - 1)])
        pixels.append(row)
    # A scatter of small yellow stars, placed by a fixed rule so the picture never changes.
    for k in range(60):
        sx = (k * 97 + 13) % (width - 4) + 2
        sy = (k * 211 + 29) % (height - 4) + 2
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            pixels[sy + dy][sx + dx] = YELLOW if (dx, dy) == (0, 0) else WHITE
    return width, height, pixels


def write_bmp4(path, width, height, pixels):
    row_bytes = ((width * 4 + 31) // 32) * 4
    image = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(width):
            if x % 2 == 0:
                row[x // 2] |= pixels[y][x] << 4
            else:
                row[x // 2] |= pixels[y][x]
        image += row
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(image), 2835, 2835, 16, 16)
    with open(path, "wb") as out:
        out.write(header + info + palette + bytes(image))


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rgba_rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw_digit(canvas, digit, left, top, colour, scale=1):
    for dy, line in enumerate(DIGITS[digit]):
        for dx, mark in enumerate(line):
            if mark == "#":
                for sy in range(scale):
                    for sx in range(scale):
                        canvas[top + dy * scale + sy][left + dx * scale + sx] = colour


# The icon as rectangles (left, top, width, height) on a 16-unit grid, in layers painted in
# order: a raised button face with a 1 and a 9 on it. The rectangles of one layer never overlap,
# so a pixel's coverage by a layer is the sum of its overlaps with the layer's rectangles.
ICON_UNITS = 16
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def digit_rectangles(digit, left, top):
    """The digit's marks in the 5 x 7 font, each run of marks in a line as one rectangle."""
    rectangles = []
    for dy, line in enumerate(DIGITS[digit]):
        dx = 0
        while dx < len(line):
            if line[dx] == "#":
                run = len(line[dx:]) - len(line[dx:].lstrip("#"))
                rectangles.append((left + dx, top + dy, run, 1))
                dx += run
            else:
                dx += 1
    return rectangles


def icon_layers():
    """(colour, rectangles) from the bottom up. The light edges win the two corners they share
    with the dark ones."""
    return [
        ((192, 192, 192), [(0, 0, 16, 16)]),
        ((64, 64, 64), [(15, 1, 1, 15), (1, 15, 14, 1)]),
        ((255, 255, 255), [(0, 0, 16, 1), (0, 1, 1, 15)]),
        ((0, 0, 160), digit_rectangles("1", 2, 4)),
        ((200, 0, 0), digit_rectangles("9", 9, 4)),
    ]


def icon(size):
    """The icon at size x size pixels: each layer is painted over the ones below it with the
    exact share of each pixel that it covers, so the sizes that are multiples of 16 come out
    as sharp as the 16-pixel one and the others are smoothed."""
    scale = size / ICON_UNITS
    colours = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for colour, rectangles in icon_layers():
        cover = [[0.0] * size for _ in range(size)]
        for left, top, width, height in rectangles:
            x0, y0 = left * scale, top * scale
            x1, y1 = (left + width) * scale, (top + height) * scale
            for y in range(int(y0), min(math.ceil(y1), size)):
                dy = min(y1, y + 1) - max(y0, y)
                for x in range(int(x0), min(math.ceil(x1), size)):
                    cover[y][x] += dy * (min(x1, x + 1) - max(x0, x))
        for y in range(size):
            for x in range(size):
                a = min(cover[y][x], 1.0)
                if a == 0.0:
                    continue
                r, g, b, alpha = colours[y][x]
                colours[y][x] = (r * (1 - a) + colour[0] * a, g * (1 - a) + colour[1] * a,
                                 b * (1 - a) + colour[2] * a, alpha * (1 - a) + a)
    return [[tuple(int(round(c)) for c in (r, g, b)) + (int(round(alpha * 255)),)
             for r, g, b, alpha in row] for row in colours]


def icon_svg():
    """The same layers as a scalable picture."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 %d %d" shape-rendering="crispEdges">' % (ICON_UNITS, ICON_UNITS)]
    for colour, rectangles in icon_layers():
        path = "".join("M%d %dh%dv%dh-%dz" % (left, top, width, height, width)
                       for left, top, width, height in rectangles)
        lines.append('  <path fill="#%02x%02x%02x" d="%s"/>' % (*colour, path))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def about():
    """A corner of a sheet: rows of digits on little buttons, a few struck out."""
    width, height = 90, 105
    canvas = [[(0, 96, 128, 255)] * width for _ in range(height)]
    digits = "123456789111213141516171819"
    cell = 15
    for r in range(7):
        for c in range(6):
            d = digits[(r * 6 + c) % len(digits)]
            left, top = c * cell, r * cell
            struck = (r * 5 + c * 3) % 7 == 0
            face = (0, 96, 128, 255) if struck else (212, 208, 200, 255)
            for y in range(top, min(top + cell, height)):
                for x in range(left, min(left + cell, width)):
                    canvas[y][x] = face
            if struck:
                continue
            for i in range(cell):
                if top < height and left + i < width:
                    canvas[top][left + i] = (255, 255, 255, 255)
                if top + i < height:
                    canvas[top + i][left] = (255, 255, 255, 255)
                if top + cell - 1 < height and left + i < width:
                    canvas[top + cell - 1][left + i] = (64, 64, 64, 255)
                if top + i < height and left + cell - 1 < width:
                    canvas[top + i][left + cell - 1] = (64, 64, 64, 255)
            draw_digit(canvas, d, left + 5, top + 4, (0, 0, 0, 255))
    return width, height, canvas


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    repository = os.path.normpath(os.path.join(here, "..", ".."))
    if len(sys.argv) > 1:
        repository = sys.argv[1]
        here = os.path.join(repository, "window", "resources")
    icons = os.path.join(repository, "data", "icons")
    os.makedirs(here, exist_ok=True)
    os.makedirs(icons, exist_ok=True)

    write_bmp4(os.path.join(here, "background.bmp"), *background())
    write_png(os.path.join(here, "icon.png"), 16, 16, icon(16))
    width, height, canvas = about()
    write_png(os.path.join(here, "about.png"), width, height, canvas)
    for size in ICON_SIZES[1:]:
        write_png(os.path.join(icons, "%d.png" % size), size, size, icon(size))
    with open(os.path.join(icons, "icon.svg"), "w", encoding="utf-8", newline="\n") as out:
        out.write(icon_svg())
