#!/usr/bin/env python3
"""Writes a contact sheet of the campaign: one PNG with every level at its first aiming moment, in
rows of 11 with the level's number over each picture, so the levels can be told apart at a glance.

    python3 tools/contact_sheet.py [--game build/release/src/app/tankwar] [--out campaign.png]
                                   [--levels 1-77] [--seconds 7] [--jobs 4] [--scale 4] [--lobby]
    python3 tools/contact_sheet.py --screens [--out screens.png] [--scale 2]

Each level is played headless by the scripted player (--scenario autoplay --level N) for a few
simulated seconds, which takes it through its lobby to the first aim, and its last frame is kept.
With --lobby each level is instead started as a fresh profile's first level and shown in its lobby,
seen from the aiming camera.
With --screens the sheet holds every screen and HUD at 540 x 960 instead, numbered in the order
of SCREENS below: the screens tour (--scenario screens --screen NAME) for the screens, and the
scripted player's first aim for the helicopter, plane and drone HUDs.
Pure Python: the screenshots are read and the sheet written with zlib alone.
"""

import argparse
import concurrent.futures
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[1]
COLUMNS = 11
SCREEN_COLUMNS = 6

# The screens sheet, in order: a screen of the tour, or ("autoplay", level) for a vehicle's HUD.
SCREENS = ["loading", "consent", "consent_choices", "lobby", "options", "pause", "rate_us", "no_internet", "hud",
           "scope", "hit", ("autoplay", 5), ("autoplay", 12), "drone_hud", "win", "win_bonus", "lose", "ad",
           "lose_drone", "base"]


# ---- PNG ----

def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB and RGBA pictures are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        rows.append(bytes(line) if channels == 3 else bytes(b for j in range(0, stride, 4) for b in line[j:j + 3]))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def shrink(width, height, rows, factor):
    """Every factor-th pixel of every factor-th row (the pictures are big and flat-coloured)."""
    out = []
    for y in range(0, height - factor + 1, factor):
        row = rows[y]
        out.append(b"".join(row[x * 3:x * 3 + 3] for x in range(0, width - factor + 1, factor)))
    return len(out[0]) // 3, len(out), out


# ---- digits for the labels: 3x5 cells ----

DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]


def stamp(canvas, x0, y0, text, cell=3):
    """White digits on a black plate at (x0, y0) of a canvas of bytearrays."""
    w = len(text) * 4 * cell + cell
    for y in range(y0, y0 + 7 * cell):
        for x in range(x0, x0 + w):
            canvas[y][x * 3:x * 3 + 3] = b"\x00\x00\x00"
    for n, ch in enumerate(text):
        bits = DIGITS[int(ch)]
        for r in range(5):
            for c in range(3):
                if bits[r * 3 + c] == "1":
                    for dy in range(cell):
                        for dx in range(cell):
                            x = x0 + cell + n * 4 * cell + c * cell + dx
                            canvas[y0 + cell + r * cell + dy][x * 3:x * 3 + 3] = b"\xff\xff\xff"


# ---- the runs ----

def level_range(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def lobby_content(level, folder):
    """A content folder whose level 1 is `level` (links to the real files), for a fresh profile to start in."""
    content = ROOT / "content"
    copy = pathlib.Path(folder) / f"content-{level}"
    copy.mkdir()
    for entry in content.iterdir():
        if entry.name != "scenes":
            (copy / entry.name).symlink_to(entry)
    (copy / "scenes").mkdir()
    for entry in (content / "scenes").iterdir():
        if entry.name != "levels":
            (copy / "scenes" / entry.name).symlink_to(entry)
    (copy / "scenes/levels").mkdir()
    for entry in (content / "scenes/levels").iterdir():
        (copy / "scenes/levels" / entry.name).symlink_to(entry)
    (copy / "scenes/levels/Level_1.json").unlink()
    (copy / "scenes/levels/Level_1.json").symlink_to(content / f"scenes/levels/Level_{level}.json")
    return copy


def shoot(game, level, args, folder):
    data = pathlib.Path(folder) / f"data-{level}"
    data.mkdir()
    shot = pathlib.Path(folder) / f"level-{level}.png"
    common = ["--headless", "--seed", "1", "--data-dir", str(data), "--screenshot", str(shot)]
    if args.lobby:
        # A fresh profile starts in level 1: here the level's own scene, shown in its lobby from the aim.
        command = [str(game), "--content", str(lobby_content(level, folder)), "--consent", "accept", "--frames", "600"] + common
    else:
        command = [str(game), "--content", str(ROOT / "content"), "--scenario", "autoplay", "--level", str(level),
                   "--seconds", str(args.seconds)] + common
    run = subprocess.run(command, capture_output=True, text=True)
    if not shot.exists():
        raise RuntimeError(f"level {level}: no screenshot (exit {run.returncode})\n{run.stderr[-2000:]}")
    return level, shot


def shoot_screen(game, index, screen, folder):
    data = pathlib.Path(folder) / f"screen-data-{index}"
    data.mkdir()
    shot = pathlib.Path(folder) / f"screen-{index}.png"
    common = ["--content", str(ROOT / "content"), "--headless", "--seed", "1", "--data-dir", str(data), "--screenshot", str(shot)]
    if isinstance(screen, tuple):
        command = [str(game), "--scenario", "autoplay", "--level", str(screen[1]), "--seconds", "7"] + common
    else:
        command = [str(game), "--scenario", "screens", "--screen", screen] + common
    run = subprocess.run(command, capture_output=True, text=True)
    if not shot.exists() or (not isinstance(screen, tuple) and run.returncode != 0):
        raise RuntimeError(f"screen {screen}: no picture (exit {run.returncode})\n{run.stdout[-1500:]}{run.stderr[-1500:]}")
    return index, shot


def sheet(tiles, numbers, columns, out):
    tile_w = max(t[0] for t in tiles.values())
    tile_h = max(t[1] for t in tiles.values())
    gap = 4
    cols = min(columns, len(numbers))
    rows_n = (len(numbers) + cols - 1) // cols
    width, height = cols * (tile_w + gap) + gap, rows_n * (tile_h + gap) + gap
    canvas = [bytearray(b"\x20\x20\x20" * width) for _ in range(height)]
    for i, n in enumerate(numbers):
        w, h, rows = tiles[n]
        x0 = gap + (i % cols) * (tile_w + gap)
        y0 = gap + (i // cols) * (tile_h + gap)
        for y in range(h):
            canvas[y0 + y][x0 * 3:(x0 + w) * 3] = rows[y]
        stamp(canvas, x0 + 2, y0 + 2, str(n))
    write_png(out, width, height, canvas)
    return width, height


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=str(ROOT / "build/release/src/app/tankwar"))
    parser.add_argument("--out", default="campaign.png")
    parser.add_argument("--levels", default="1-77")
    parser.add_argument("--seconds", type=float, default=7.0)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--scale", type=int, default=4, help="keep every n-th pixel of each screenshot")
    parser.add_argument("--lobby", action="store_true", help="show each level in its lobby instead of playing it to the first aim")
    parser.add_argument("--screens", action="store_true", help="show every screen and HUD instead of the levels")
    args = parser.parse_args()
    if args.screens:
        out = "screens.png" if args.out == "campaign.png" else args.out
        scale = args.scale if args.scale != 4 else 2
        numbers = list(range(1, len(SCREENS) + 1))
        with tempfile.TemporaryDirectory() as folder:
            with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
                shots = dict(pool.map(lambda n: shoot_screen(args.game, n, SCREENS[n - 1], folder), numbers))
            tiles = {n: shrink(*read_png(shots[n]), scale) for n in numbers}
        width, height = sheet(tiles, numbers, SCREEN_COLUMNS, out)
        for n in numbers:
            print(f"{n:2}: {SCREENS[n - 1]}")
        print(f"{out}: {len(numbers)} screens, {width}x{height}")
        return 0
    levels = level_range(args.levels)
    with tempfile.TemporaryDirectory() as folder:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            shots = dict(pool.map(lambda n: shoot(args.game, n, args, folder), levels))
        tiles = {n: shrink(*read_png(shots[n]), args.scale) for n in levels}
    width, height = sheet(tiles, levels, COLUMNS, args.out)
    print(f"{args.out}: {len(levels)} levels, {width}x{height}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
