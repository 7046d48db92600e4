"""Turning cairo drawings into the kit's atlases: straight-alpha pixels with their colour bled
into the clear ones (so filtering never pulls in a dark fringe), a shelf packer and a PNG writer
that gives the same bytes for the same pixels."""

import struct
import zlib

import cairo

GUTTER = 4  # pixels between packed sprites
EXTRUDE = 2  # of them, each sprite's edge pixels copied outward: filtering at its edge reads itself


class Drawn:
    """One sprite: its name, size in pixels, border (left, bottom, right, top) and pixels as
    straight RGBA rows from the top."""

    def __init__(self, name, width, height, rows, border=(0, 0, 0, 0), pivot=(0.5, 0.5)):
        self.name, self.width, self.height, self.rows = name, width, height, rows
        self.border, self.pivot = border, pivot


def draw(name, width, height, paint, border=(0, 0, 0, 0), pivot=(0.5, 0.5)):
    """Runs paint(context, width, height) on a clear surface and keeps the result."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    context.set_antialias(cairo.ANTIALIAS_BEST)
    paint(context, width, height)
    surface.flush()
    return Drawn(name, width, height, straight_rows(surface), border, pivot)


def straight_rows(surface):
    """RGBA rows (top first) from cairo's premultiplied native-endian ARGB."""
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    little = struct.pack("=I", 1)[0] == 1
    rows = []
    for y in range(height):
        line = data[y * stride:y * stride + width * 4]
        out = bytearray(width * 4)
        for x in range(width):
            if little:
                b, g, r, a = line[x * 4:x * 4 + 4]
            else:
                a, r, g, b = line[x * 4:x * 4 + 4]
            if a:
                r, g, b = (min(255, (c * 255 + a // 2) // a) for c in (r, g, b))
            out[x * 4:x * 4 + 4] = bytes((r, g, b, a))
        rows.append(out)
    bleed(rows, width, height)
    return rows


def bleed(rows, width, height, passes=3):
    """Gives clear pixels next to drawn ones the average colour of those neighbours, a few pixels
    deep, keeping them clear."""
    for _ in range(passes):
        changes = []
        for y in range(height):
            row = rows[y]
            for x in range(width):
                if row[x * 4 + 3] or row[x * 4:x * 4 + 3] != b"\x00\x00\x00":
                    continue
                total = [0, 0, 0]
                count = 0
                for dy in (-1, 0, 1):
                    yy = y + dy
                    if yy < 0 or yy >= height:
                        continue
                    other = rows[yy]
                    for dx in (-1, 0, 1):
                        xx = x + dx
                        if 0 <= xx < width and (other[xx * 4 + 3] or other[xx * 4:xx * 4 + 3] != b"\x00\x00\x00"):
                            total[0] += other[xx * 4]
                            total[1] += other[xx * 4 + 1]
                            total[2] += other[xx * 4 + 2]
                            count += 1
                if count:
                    changes.append((y, x, bytes(max(1, (t + count // 2) // count) for t in total)))
        for y, x, rgb in changes:
            rows[y][x * 4:x * 4 + 3] = rgb


def pack(sprites, width):
    """Places the sprites on shelves, tallest first (ties by name), and returns the placements
    {name: (x, y_from_top)} and the atlas height (a multiple of 4)."""
    order = sorted(sprites, key=lambda s: (-s.height, s.name))
    placed, x, y, shelf = {}, GUTTER, GUTTER, 0
    for s in order:
        if s.width + 2 * GUTTER > width:
            raise ValueError(f"{s.name}: {s.width} pixels is wider than the {width}-pixel atlas")
        if x + s.width + GUTTER > width:
            x, y, shelf = GUTTER, y + shelf + GUTTER, 0
        placed[s.name] = (x, y)
        x += s.width + GUTTER
        shelf = max(shelf, s.height)
    height = y + shelf + GUTTER
    return placed, (height + 3) // 4 * 4


def compose(sprites, width):
    """The atlas rows and each sprite's record for the atlas file (rects from the bottom-left)."""
    placed, height = pack(sprites, width)
    rows = [bytearray(width * 4) for _ in range(height)]
    records = []
    for s in sorted(sprites, key=lambda s: s.name):
        x0, y0 = placed[s.name]
        for y in range(-EXTRUDE, s.height + EXTRUDE):
            source = s.rows[min(max(y, 0), s.height - 1)]
            line = source[:4] * EXTRUDE + source + source[-4:] * EXTRUDE
            rows[y0 + y][(x0 - EXTRUDE) * 4:(x0 + s.width + EXTRUDE) * 4] = line
        left, bottom, right, top = s.border
        record = {"name": s.name, "rect": {"x": x0, "y": height - y0 - s.height, "width": s.width, "height": s.height}}
        if s.pivot != (0.5, 0.5):
            record["pivot"] = {"x": s.pivot[0], "y": s.pivot[1]}
        if any(s.border):
            record["border"] = {"x": left, "y": bottom, "z": right, "w": top}
        records.append(record)
    return rows, width, height, records


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)
