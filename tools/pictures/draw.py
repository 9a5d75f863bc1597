#!/usr/bin/env python3
# Draws the game's pictures into assets/: python3 tools/pictures/draw.py
#
# The boats are pixel art below, in lane 1's cyan; the program paints the
# other lanes and the mirror images itself. The rest is drawn by rule.

import math
import os
import random
import struct
import zlib

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# One character per pixel; '.' lets the ground show through.
COLOURS = {
    ".": None,
    "W": (255, 255, 255),
    "C": (0, 255, 255),  # lane colour
    "G": (128, 128, 128),
    "L": (192, 192, 192),
    "Y": (255, 255, 0),
    "K": (0, 0, 0),
    "R": (255, 0, 0),
    "P": (255, 0, 127),
    "B": (0, 0, 255),
}

BOAT_RIGHT = """
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
..........................CCK...
........................CCCCK...
.................CCC......CCK...
................CCCYY.......K...
.KKK............CCYKK.......K...
KLLLK..........CCCCYY.......K...
KGGGK........CCCCCCCC...L...K...
KGGGK.......CCCCC..CCK.LL...K...
LLLLLLLLLLLCCCCCCLLLLKLLLLLLKL..
WWWWWWWWWWWCCCCCWWWWWWWWWWWWWWW.
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCW.
WWWWWWWWWWWWWWWWWWWWWWWWWWWWW...
CCCCCCCCCCCCCCCCCCCCCCCCCCCW....
LLLLLLLLLLLLLLLLLLLLLLLLL.......
GGGGGGGGGGGGGGGGGGGGGG..........
..GGGGGGGGGGGGGGGGG.............
................................
................................
................................
................................
................................
"""

BOAT_UP = """
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
.............CCCC...............
............CCCCCC..............
............YYYYYY..............
............CCCCCC..............
..........CCCCCCCCCC............
....CC...CCKLLLLLLKCC...CC......
....CWWWWWWKGGGGGGKWWWWWWC......
....CWWWWWWKGGLLGGKWWWWWWC......
....CWWWWWWKGGGGGGKWWWWWWC......
.....CCCCCCKGGGGGGKCCCCCC.......
.............KGGK...............
..............KK................
................................
................................
................................
................................
"""

BOAT_DOWN = """
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
............CCCCC...............
...........CCCCCCC..............
...........YKKKKKY..............
...........YYYYYYY..............
.........CCCCCCCCCCC............
...WWWWWWWWWCCCCCWWWWWWWWW......
...CCCCWWWWWWWKWWWWWWWCCCC......
....WWCCCCWWWWKWWWWCCCCWW.......
......WWWWCCCCKCCCCWWWW.........
........LLLLLLKLLLLLL...........
..........GGGGKGGGG.............
............GGGGG...............
................................
................................
................................
................................
................................
"""


def art(text):
    rows = [line for line in text.strip("\n").split("\n")]
    assert len(rows) == 32 and all(len(r) == 32 for r in rows), "sprites are 32 x 32"
    return rows


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


def write_xpm(name, rows):
    used = sorted(set("".join(rows)), key=lambda c: list(COLOURS).index(c))
    lines = ["/* XPM */", "static const char* %s[] = {" % name]
    lines.append('"%d %d %d 1",' % (len(rows[0]), len(rows), len(used)))
    for c in used:
        rgb = COLOURS[c]
        lines.append('"%s c %s",' % (c, "None" if rgb is None else hex_colour(rgb)))
    lines += ['"%s",' % r for r in rows]
    lines.append("};")
    with open(os.path.join(ASSETS, name + ".xpm"), "w") as f:
        f.write("\n".join(lines) + "\n")


def write_png(name, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(ASSETS, name + ".png"), "wb") as f:
        f.write(png)


def blank(width=32, height=32):
    return [["."] * width for _ in range(height)]


def joined(grid):
    return ["".join(r) for r in grid]


# Droplets thrown up behind a boat: single pixels, thickest around row 19.
def spray():
    rng = random.Random(1107)
    grid = blank()
    placed = 0
    while placed < 130:
        y = int(round(rng.gauss(19, 4.5)))
        x = rng.randrange(32)
        if not 8 <= y <= 30 or grid[y][x] != ".":
            continue
        near = [grid[j][i] for i, j in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)) if 0 <= i < 32 and j < 32]
        if "W" in near:
            continue
        grid[y][x] = "W"
        placed += 1
    return joined(grid)


# A V of foam whose point sits at the right edge, row 21, opening leftward;
# the foam thickens and breaks up as it spreads.
def wake():
    rng = random.Random(2103)
    grid = blank()
    for x in range(32):
        back = 31 - x
        spread = back * 0.3
        thick = 0.5 + back * 0.04
        for centre in (21 - spread, 21 + spread):
            for y in range(32):
                if abs(y - centre) <= thick:
                    grid[y][x] = "W"
                    if back > 12 and rng.random() < 0.1:
                        grid[y][x] = "B"
    return joined(grid)


# The start-signal clock with its hand at the given hour; the centre sits on
# the corner between the four middle pixels so the hand can be 2 wide.
def clock(hour):
    grid = blank()
    c = 16.0
    for y in range(32):
        for x in range(32):
            r = math.hypot(x + 0.5 - c, y + 0.5 - c)
            # At 14 the rim would thin to one pixel where it crosses rows and
            # columns 12 and 19; 13.9 keeps it two wide all round.
            if r <= 15.8:
                grid[y][x] = "Y" if r > 13.9 else "K"
    diamond = [(15, 3), (16, 3), (14, 4), (15, 4), (16, 4), (17, 4), (15, 5), (16, 5)]
    for turn in range(4):
        for x, y in diamond:
            for _ in range(turn):
                x, y = 31 - y, x
            grid[y][x] = "Y"
    for h in range(12):
        if h % 3 == 0:
            continue
        a = math.radians(30 * h)
        x = math.floor(c + 11.0 * math.sin(a))
        y = math.floor(c - 11.0 * math.cos(a))
        grid[y][x] = "Y"
    a = math.radians(30 * (hour % 12))
    dx, dy = math.sin(a), -math.cos(a)
    length = 9.0
    for y in range(32):
        for x in range(32):
            px, py = x + 0.5 - c, y + 0.5 - c
            t = max(0.0, min(length, px * dx + py * dy))
            if math.hypot(px - t * dx, py - t * dy) <= 1.0 or math.hypot(px, py) <= 2.0:
                grid[y][x] = "R"
    return joined(grid)


# The left line of pennants; the right one is its mirror, made at load.
def flag_line():
    width, height, count = 18, 307, 29
    grid = blank(width, height)
    for y in range(height):
        grid[y][3] = grid[y][4] = "W"
    short = (count - 1) * 11 + 9 - height  # pitches of 10 that make them fit
    top = 0
    for i in range(count):
        colour = "RYCP"[i % 4]
        for col in range(13):
            half = round((12 - col) / 3 + 1e-9)
            for dy in range(-half, half + 1):
                grid[top + 4 + dy][5 + col] = colour
        if i < count - 1:
            top += 10 if (i * short) // (count - 1) != ((i + 1) * short) // (count - 1) else 11
    return joined(grid)


BLUE = (0, 0, 255)
RED = (255, 0, 0)
WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)


# A traffic cone 19 wide and 24 high: red tip, white, red, white, and a red
# lower band that sits on a wider foot.
def cone(pixels, left, top):
    centre = left + 9
    bands = [(0, RED), (5, WHITE), (9, RED), (13, WHITE), (17, RED)]
    for row in range(24):
        half = 9 if row >= 22 else round(row * 7 / 21)
        colour = [c for start, c in bands if row >= start][-1]
        for x in range(centre - half, centre + half + 1):
            pixels[(x, top + row)] = colour


def course():
    pixels = {}
    cone(pixels, 135, 154)
    cone(pixels, 521, 153)
    for x in range(156, 521):
        pixels[(x, 174)] = YELLOW
    # Eleven floats, evenly spaced, the rope showing a little at both ends.
    floats, length, start, end, margin = 11, 30, 156, 520, 5
    room = end - start + 1 - floats * length - 2 * margin
    inset = {0: 3, 1: 0, 2: 0, 3: 0, 4: 3}  # rounded ends, three rows at full length
    x = start + margin
    for i in range(floats):
        for row, cut in inset.items():
            for col in range(cut, length - cut):
                pixels[(x + col, 172 + row)] = YELLOW
        x += length
        if i < floats - 1:
            x += (room * (i + 1)) // (floats - 1) - (room * i) // (floats - 1)
    write_png("course", 685, 343, lambda x, y: pixels.get((x, y), BLUE))


# Sunlit ripples: two wave trains bent by slow swells, crests picked out light.
def splash_water():
    shades = [(0, 24, 112), (0, 40, 144), (0, 60, 176), (0, 84, 204), (16, 110, 228), (40, 140, 244)]

    def pixel(x, y):
        near = y * 0.36 + 2.4 * math.sin(x * 0.055 + y * 0.021) + 0.9 * math.sin(x * 0.16 + 1.0)
        far = y * 0.2 - x * 0.07 + 1.6 * math.sin(x * 0.043 - y * 0.05 + 2.0)
        crest = math.sin(near)
        level = 0.6 * crest + 0.4 * math.sin(far)
        if crest > 0.985 and math.sin(far) > -0.2:
            return (224, 244, 255)
        if crest > 0.93:
            return (128, 196, 255)
        return shades[min(len(shades) - 1, int((level + 1) / 2 * len(shades)))]

    write_png("splash_water", 174, 174, pixel)


def main():
    os.makedirs(ASSETS, exist_ok=True)
    write_xpm("boat_right", art(BOAT_RIGHT))
    write_xpm("boat_up", art(BOAT_UP))
    write_xpm("boat_down", art(BOAT_DOWN))
    write_xpm("spray", spray())
    write_xpm("wake", wake())
    for k in range(7):
        write_xpm("clock_%d" % k, clock(6 + k))
    write_xpm("flag_line", flag_line())
    course()
    splash_water()


if __name__ == "__main__":
    main()
