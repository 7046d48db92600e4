#!/usr/bin/env python3
"""Writes the map's country flags: the atlas "flags atlas" (resources/flags atlas.png, 512 pixels
wide, 32-pixel cells filled row by row from the top-left) and its offsets file "flags32-both"
(resources/flags32-both.json), which gives each flag's codes and its offset in a one-column strip
of cells (cell index x 32). Flags are drawn from bands, crosses, discs and stars.

Run from anywhere:  python3 tools/mapgen/make_flags.py
The files it writes are committed; edit this script, not them. Every code a new campaign may draw
for a bot (FlagsAtlasWrapper's two lists) needs a flag, and "world" is the flag of a code that has
none; content-check checks both.
"""

import json
import math
import pathlib
import struct
import zlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
CELL = 32
ATLAS_WIDTH = 512
# The flag inside its cell: 3:2-ish, centred, with a clear margin above and below.
FLAG_W, FLAG_H = 30, 20
LEFT, TOP = (CELL - FLAG_W) // 2, (CELL - FLAG_H) // 2

RED = (206, 32, 41)
WHITE = (255, 255, 255)
BLUE = (0, 56, 147)
NAVY = (10, 49, 97)
SKY = (116, 172, 223)
GREEN = (0, 122, 61)
DARK_GREEN = (0, 102, 51)
YELLOW = (252, 209, 22)
GOLD = (218, 165, 32)
BLACK = (20, 20, 20)
ORANGE = (255, 136, 62)
SAFFRON = (255, 153, 51)
BROWN = (140, 90, 40)
TEAL = (0, 175, 202)


class Flag:
    """A FLAG_W x FLAG_H picture, painted by layers; u, v run 0..1 across and down."""

    def __init__(self, base):
        self.px = [[base for _ in range(FLAG_W)] for _ in range(FLAG_H)]

    def fill(self, inside, rgb):
        for y in range(FLAG_H):
            for x in range(FLAG_W):
                if inside((x + 0.5) / FLAG_W, (y + 0.5) / FLAG_H):
                    self.px[y][x] = rgb
        return self

    def hbands(self, colours, weights=None):
        weights = weights or [1] * len(colours)
        total = sum(weights)
        edges = [sum(weights[:i + 1]) / total for i in range(len(weights))]
        return self.fill_each(lambda u, v: v, edges, colours)

    def vbands(self, colours, weights=None):
        weights = weights or [1] * len(colours)
        total = sum(weights)
        edges = [sum(weights[:i + 1]) / total for i in range(len(weights))]
        return self.fill_each(lambda u, v: u, edges, colours)

    def fill_each(self, axis, edges, colours):
        for y in range(FLAG_H):
            for x in range(FLAG_W):
                t = axis((x + 0.5) / FLAG_W, (y + 0.5) / FLAG_H)
                self.px[y][x] = colours[next(i for i, e in enumerate(edges) if t <= e or i == len(edges) - 1)]
        return self

    def rect(self, u0, v0, u1, v1, rgb):
        return self.fill(lambda u, v: u0 <= u <= u1 and v0 <= v <= v1, rgb)

    def disc(self, cu, cv, r, rgb):
        # r in flag heights, so a disc stays round on the wide flag
        aspect = FLAG_W / FLAG_H
        return self.fill(lambda u, v: ((u - cu) * aspect) ** 2 + (v - cv) ** 2 <= r * r, rgb)

    def cross(self, cu, cv, half_u, half_v, rgb):
        return self.fill(lambda u, v: abs(u - cu) <= half_u or abs(v - cv) <= half_v, rgb)

    def nordic(self, rgb, width=0.1):
        return self.cross(0.36, 0.5, width * FLAG_H / FLAG_W, width, rgb)

    def diagonals(self, rgb, width=0.09):
        aspect = FLAG_W / FLAG_H
        return self.fill(lambda u, v: abs(u * aspect - v * aspect) / aspect < width or abs((1 - u) - v) < width, rgb)

    def triangle(self, depth, rgb):
        """A triangle from the hoist reaching `depth` across."""
        return self.fill(lambda u, v: u <= depth * (1 - abs(v - 0.5) * 2), rgb)

    def star(self, cu, cv, r, rgb):
        aspect = FLAG_W / FLAG_H
        points = []
        for k in range(10):
            angle = -math.pi / 2 + k * math.pi / 5
            radius = r if k % 2 == 0 else r * 0.45
            points.append((cu + math.cos(angle) * radius / aspect, cv + math.sin(angle) * radius))
        return self.fill(lambda u, v: inside(points, u, v), rgb)

    def crescent(self, cu, cv, r, rgb, background):
        self.disc(cu, cv, r, rgb)
        return self.disc(cu + 0.06, cv, r * 0.8, background)


def inside(poly, x, y):
    c = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < xi + (y - yi) * (xj - xi) / (yj - yi):
            c = not c
        j = i
    return c


def us():
    f = Flag(WHITE).hbands([RED, WHITE] * 6 + [RED])
    f.rect(0, 0, 0.42, 7 / 13, NAVY)
    for row in range(4):
        for col in range(5):
            f.disc(0.05 + col * 0.08, 0.08 + row * 0.13, 0.025, WHITE)
    return f


def union_jack(base=BLUE):
    f = Flag(base)
    f.diagonals(WHITE, 0.12).diagonals(RED, 0.04)
    return f.cross(0.5, 0.5, 0.11, 0.17, WHITE).cross(0.5, 0.5, 0.06, 0.09, RED)


def australia():
    f = Flag(NAVY)
    canton = union_jack(NAVY)
    for y in range(FLAG_H // 2):
        for x in range(FLAG_W // 2):
            f.px[y][x] = canton.px[y * 2][x * 2]
    f.star(0.25, 0.75, 0.13, WHITE)
    for cu, cv in ((0.75, 0.2), (0.62, 0.45), (0.85, 0.42), (0.75, 0.8)):
        f.star(cu, cv, 0.08, WHITE)
    return f


def world():
    f = Flag(SKY).disc(0.5, 0.5, 0.4, WHITE)
    aspect = FLAG_W / FLAG_H
    f.fill(lambda u, v: ((u - 0.5) * aspect) ** 2 + (v - 0.5) ** 2 <= 0.16 and
           (abs(v - 0.5) < 0.03 or abs((u - 0.5) * aspect) < 0.03 or abs(((u - 0.5) * aspect) ** 2 / 0.6 + (v - 0.5) ** 2 - 0.1) < 0.012), SKY)
    return f


# (codes sharing the flag, how it is drawn), in atlas order.
FLAGS = [
    (["world"], world),
    (["us", "um"], us),
    (["ru"], lambda: Flag(WHITE).hbands([WHITE, BLUE, RED])),
    (["jp"], lambda: Flag(WHITE).disc(0.5, 0.5, 0.3, RED)),
    (["de"], lambda: Flag(BLACK).hbands([BLACK, RED, YELLOW])),
    (["gb", "uk"], union_jack),
    (["kr"], lambda: Flag(WHITE).disc(0.5, 0.5, 0.25, RED).fill(lambda u, v: (u - 0.5) * 1.5 + (v - 0.5) > 0 and ((u - 0.5) * 1.5) ** 2 + (v - 0.5) ** 2 <= 0.0625, BLUE)
        .rect(0.12, 0.15, 0.22, 0.3, BLACK).rect(0.78, 0.7, 0.88, 0.85, BLACK).rect(0.78, 0.15, 0.88, 0.3, BLACK).rect(0.12, 0.7, 0.22, 0.85, BLACK)),
    (["vn"], lambda: Flag(RED).star(0.5, 0.52, 0.32, YELLOW)),
    (["au"], australia),
    (["pl"], lambda: Flag(WHITE).hbands([WHITE, RED])),
    (["ca"], lambda: Flag(WHITE).vbands([RED, WHITE, RED], [1, 2, 1]).star(0.5, 0.52, 0.28, RED)),
    (["tw"], lambda: Flag(RED).rect(0, 0, 0.5, 0.5, BLUE).disc(0.25, 0.25, 0.12, WHITE)),
    (["nl"], lambda: Flag(RED).hbands([RED, WHITE, BLUE])),
    (["it"], lambda: Flag(GREEN).vbands([GREEN, WHITE, RED])),
    (["ge"], lambda: Flag(WHITE).cross(0.5, 0.5, 0.07, 0.1, RED)
        .rect(0.17, 0.12, 0.23, 0.32, RED).rect(0.12, 0.19, 0.28, 0.25, RED).rect(0.77, 0.12, 0.83, 0.32, RED).rect(0.72, 0.19, 0.88, 0.25, RED)
        .rect(0.17, 0.68, 0.23, 0.88, RED).rect(0.12, 0.75, 0.28, 0.81, RED).rect(0.77, 0.68, 0.83, 0.88, RED).rect(0.72, 0.75, 0.88, 0.81, RED)),
    (["my"], lambda: Flag(WHITE).hbands([RED, WHITE] * 7).rect(0, 0, 0.5, 8 / 14, NAVY).crescent(0.18, 0.28, 0.18, YELLOW, NAVY).star(0.34, 0.28, 0.12, YELLOW)),
    (["ch"], lambda: Flag(RED).fill(lambda u, v: (abs(u - 0.5) < 0.06 and abs(v - 0.5) < 0.3) or (abs(u - 0.5) < 0.2 and abs(v - 0.5) < 0.09), WHITE)),
    (["sa"], lambda: Flag(GREEN).rect(0.2, 0.4, 0.8, 0.5, WHITE).rect(0.25, 0.65, 0.75, 0.7, WHITE)),
    (["hu"], lambda: Flag(RED).hbands([RED, WHITE, GREEN])),
    (["at"], lambda: Flag(RED).hbands([RED, WHITE, RED])),
    (["br"], lambda: Flag(GREEN).fill(lambda u, v: abs(u - 0.5) / 0.42 + abs(v - 0.5) / 0.4 <= 1, YELLOW).disc(0.5, 0.5, 0.22, NAVY)),
    (["th"], lambda: Flag(RED).hbands([RED, WHITE, NAVY, WHITE, RED], [1, 1, 2, 1, 1])),
    (["id", "mc"], lambda: Flag(RED).hbands([RED, WHITE])),
    (["dk"], lambda: Flag(RED).nordic(WHITE)),
    (["ae"], lambda: Flag(GREEN).hbands([GREEN, WHITE, BLACK]).rect(0, 0, 0.25, 1, RED)),
    (["sg"], lambda: Flag(RED).hbands([RED, WHITE]).crescent(0.2, 0.25, 0.17, WHITE, RED)),
    (["il"], lambda: Flag(WHITE).rect(0, 0.1, 1, 0.22, BLUE).rect(0, 0.78, 1, 0.9, BLUE).star(0.5, 0.5, 0.22, BLUE).star(0.5, 0.5, 0.13, WHITE)),
    (["no"], lambda: Flag(RED).nordic(WHITE, 0.16).nordic(NAVY, 0.08)),
    (["cz"], lambda: Flag(WHITE).hbands([WHITE, RED]).triangle(0.5, BLUE)),
    (["ie"], lambda: Flag(GREEN).vbands([GREEN, WHITE, ORANGE])),
    (["in"], lambda: Flag(WHITE).hbands([SAFFRON, WHITE, GREEN]).disc(0.5, 0.5, 0.13, NAVY).disc(0.5, 0.5, 0.09, WHITE)),
    (["tr"], lambda: Flag(RED).crescent(0.4, 0.5, 0.26, WHITE, RED).star(0.6, 0.5, 0.12, WHITE)),
    (["mx"], lambda: Flag(GREEN).vbands([GREEN, WHITE, RED]).disc(0.5, 0.5, 0.12, BROWN)),
    (["ua"], lambda: Flag(BLUE).hbands([BLUE, YELLOW])),
    (["cn"], lambda: Flag(RED).star(0.17, 0.28, 0.18, YELLOW).star(0.33, 0.12, 0.06, YELLOW).star(0.4, 0.25, 0.06, YELLOW)
        .star(0.4, 0.42, 0.06, YELLOW).star(0.33, 0.55, 0.06, YELLOW)),
    (["ph"], lambda: Flag(BLUE).hbands([BLUE, RED]).triangle(0.45, WHITE).disc(0.15, 0.5, 0.1, YELLOW)),
    (["eg"], lambda: Flag(RED).hbands([RED, WHITE, BLACK]).disc(0.5, 0.5, 0.1, GOLD)),
    (["kz"], lambda: Flag(TEAL).disc(0.5, 0.45, 0.18, YELLOW).rect(0.06, 0.1, 0.1, 0.9, YELLOW)),
    (["pk"], lambda: Flag(DARK_GREEN).rect(0, 0, 0.25, 1, WHITE).crescent(0.6, 0.5, 0.26, WHITE, DARK_GREEN).star(0.7, 0.4, 0.08, WHITE)),
    (["ar"], lambda: Flag(SKY).hbands([SKY, WHITE, SKY]).disc(0.5, 0.5, 0.1, GOLD)),
    (["uz"], lambda: Flag(TEAL).hbands([TEAL, RED, WHITE, RED, GREEN], [10, 1, 10, 1, 10]).crescent(0.15, 0.17, 0.11, WHITE, TEAL)),
    (["fr"], lambda: Flag(BLUE).vbands([BLUE, WHITE, RED])),
    (["kg"], lambda: Flag(RED).disc(0.5, 0.5, 0.25, YELLOW).disc(0.5, 0.5, 0.14, RED)),
    (["bd"], lambda: Flag(DARK_GREEN).disc(0.45, 0.5, 0.3, RED)),
    (["az"], lambda: Flag(TEAL).hbands([TEAL, RED, GREEN]).crescent(0.47, 0.5, 0.14, WHITE, RED).star(0.58, 0.5, 0.07, WHITE)),
    (["iq"], lambda: Flag(RED).hbands([RED, WHITE, BLACK]).rect(0.3, 0.45, 0.7, 0.55, GREEN)),
    (["ro"], lambda: Flag(BLUE).vbands([BLUE, YELLOW, RED])),
    (["by"], lambda: Flag(RED).hbands([RED, GREEN], [2, 1]).rect(0, 0, 0.12, 1, WHITE)
        .fill(lambda u, v: u < 0.12 and (int(v * 10) % 2 == 0) and abs(u - 0.06) < 0.03, RED)),
    (["co"], lambda: Flag(YELLOW).hbands([YELLOW, BLUE, RED], [2, 1, 1])),
    (["es"], lambda: Flag(RED).hbands([RED, YELLOW, RED], [1, 2, 1])),
    (["se"], lambda: Flag(BLUE).nordic(YELLOW)),
    (["fi"], lambda: Flag(WHITE).nordic(NAVY)),
    (["be"], lambda: Flag(BLACK).vbands([BLACK, YELLOW, RED])),
    (["gr"], lambda: Flag(WHITE).hbands([BLUE, WHITE] * 4 + [BLUE]).rect(0, 0, 0.38, 5 / 9, BLUE)
        .fill(lambda u, v: u <= 0.38 and v <= 5 / 9 and (abs(u - 0.19) < 0.04 or abs(v - 5 / 18) < 0.06), WHITE)),
]


def cell_pixels(flag):
    """The flag in its 32 x 32 cell with a dark hairline round it; clear outside."""
    cell = [[(0, 0, 0, 0) for _ in range(CELL)] for _ in range(CELL)]
    for y in range(-1, FLAG_H + 1):
        for x in range(-1, FLAG_W + 1):
            edge = x in (-1, FLAG_W) or y in (-1, FLAG_H)
            rgb = (40, 40, 40) if edge else flag.px[y][x]
            cell[TOP + y][LEFT + x] = (*rgb, 255)
    return cell


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    per_row = ATLAS_WIDTH // CELL
    rows_of_cells = -(-len(FLAGS) // per_row)
    height = rows_of_cells * CELL
    atlas = [[(0, 0, 0, 0) for _ in range(ATLAS_WIDTH)] for _ in range(height)]
    offsets = []
    for index, (codes, draw) in enumerate(FLAGS):
        cell = cell_pixels(draw())
        top, left = (index // per_row) * CELL, (index % per_row) * CELL
        for y in range(CELL):
            atlas[top + y][left:left + CELL] = cell[y]
        offsets.append([codes, index * CELL])
    (CONTENT / "resources").mkdir(parents=True, exist_ok=True)
    (CONTENT / "resources/flags atlas.png").write_bytes(png(ATLAS_WIDTH, height, atlas))
    text = "{\n  \"type\": \"FlagsOffsets\",\n  \"flagsOffsets\": [\n" + ",\n".join(
        "    " + json.dumps(entry) for entry in offsets) + "\n  ]\n}\n"
    (CONTENT / "resources/flags32-both.json").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
