#!/usr/bin/env python3
"""Draws the window's own pictures with nothing but the standard library.

background.bmp  275 x 600, 16 colours (4 bits a pixel): the board's background picture.
icon.png        16 x 16: the window icon, a 1 and a 9, a pair that adds up to ten.
about.png       90 x 105: the picture of the About panel, a corner of a sheet of digits.

Run it from this folder; the files it writes are committed, so the build does not need it.
"""

import math
import struct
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


def icon():
    size = 16
    face, light, dark = (192, 192, 192, 255), (255, 255, 255, 255), (64, 64, 64, 255)
    canvas = [[face] * size for _ in range(size)]
    for i in range(size):
        canvas[0][i] = canvas[i][0] = light
        canvas[size - 1][i] = canvas[i][size - 1] = dark
    draw_digit(canvas, "1", 2, 4, (0, 0, 160, 255))
    draw_digit(canvas, "9", 9, 4, (200, 0, 0, 255))
    return canvas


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
    write_bmp4("background.bmp", *background())
    write_png("icon.png", 16, 16, icon())
    width, height, canvas = about()
    write_png("about.png", width, height, canvas)
