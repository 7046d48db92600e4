"""The kit's icons, each a 96-pixel square in full colour with a dark outline: currencies,
stars, lock, rewarded ad, the HUD's buttons, sound and vibration, arrows, the worlds and the
level bar's points and markers; and the tank men's perk badges."""

import math

import shapes as s
from raster import draw

SIZE = 96
LINE = 5  # outline width


def icon(name, paint, size=SIZE):
    return draw(name, size, size, paint)


def coin(c, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 4
    s.circle(c, cx, cy + 3, r)
    s.fill(c, s.shade(s.GOLD_DARK, 0.7))
    s.circle(c, cx, cy, r)
    s.fill(c, s.vertical(cy - r, cy + r, s.GOLD_LIGHT, s.GOLD_DARK), keep=True)
    s.stroke(c, (0.35, 0.2, 0.0), LINE - 1)
    s.circle(c, cx, cy, r * 0.7)
    s.stroke(c, s.shade(s.GOLD_DARK, 0.85), 4)
    s.star(c, cx, cy + 1, r * 0.45, r * 0.2)
    s.fill(c, s.vertical(cy - r, cy + r, (1, 1, 0.85), s.GOLD), keep=True)
    s.stroke(c, s.shade(s.GOLD_DARK, 0.8), 2)
    s.rounded_rect(c, cx - r * 0.5, cy - r * 0.86, r, r * 0.3, r * 0.15)
    s.fill(c, (1, 1, 1, 0.45))


def oil(c, w, h):
    """A steel-blue oil barrel with its two hoops and a drop on its side."""
    x0, x1, y0, y1 = w * 0.2, w * 0.8, h * 0.08, h * 0.92
    s.rounded_rect(c, x0, y0, x1 - x0, y1 - y0, 10)
    g = s.vertical(0, h, (0.5, 0.7, 0.95), (0.2, 0.36, 0.62))
    s.fill(c, g, keep=True)
    s.stroke(c, (0.05, 0.1, 0.2), LINE)
    c.rectangle(x0 + 6, y0 + 8, 8, y1 - y0 - 16)
    s.fill(c, (1, 1, 1, 0.35))
    for y in (h * 0.32, h * 0.68):
        c.move_to(x0 + 2, y)
        c.line_to(x1 - 2, y)
        s.stroke(c, (0.08, 0.16, 0.3), 5)
    # the drop
    cx, cy = w * 0.56, h * 0.5
    c.move_to(cx, cy - 11)
    c.curve_to(cx + 8, cy - 1, cx + 8, cy + 9, cx, cy + 9)
    c.curve_to(cx - 8, cy + 9, cx - 8, cy - 1, cx, cy - 11)
    s.fill(c, (0.08, 0.1, 0.14))


def star_full(c, w, h):
    cx, cy = w / 2, h / 2 + 3
    s.star(c, cx, cy + 3, w * 0.46, w * 0.2)
    s.fill(c, s.shade(s.GOLD_DARK, 0.6))
    s.star(c, cx, cy, w * 0.46, w * 0.2)
    s.fill(c, s.vertical(cy - w * 0.46, cy + w * 0.4, s.GOLD_LIGHT, s.GOLD_DARK), keep=True)
    s.stroke(c, (0.4, 0.22, 0.0), LINE - 1)
    s.star(c, cx, cy - 4, w * 0.22, w * 0.1)
    s.fill(c, (1, 1, 1, 0.4))


def star_empty(c, w, h):
    cx, cy = w / 2, h / 2 + 3
    s.star(c, cx, cy, w * 0.46, w * 0.2)
    s.fill(c, s.vertical(cy - w * 0.46, cy + w * 0.4, (0.36, 0.4, 0.48), (0.2, 0.23, 0.3)), keep=True)
    s.stroke(c, (0.06, 0.08, 0.12), LINE - 1)


def lock(c, w, h):
    c.new_sub_path()
    c.arc(w / 2, h * 0.42, w * 0.2, math.pi, 0)
    c.line_to(w / 2 + w * 0.2, h * 0.5)
    s.stroke(c, (0.1, 0.1, 0.12), 16)
    c.new_sub_path()
    c.arc(w / 2, h * 0.42, w * 0.2, math.pi, 0)
    c.line_to(w / 2 + w * 0.2, h * 0.5)
    c.move_to(w / 2 - w * 0.2, h * 0.42)
    c.line_to(w / 2 - w * 0.2, h * 0.5)
    s.stroke(c, (0.75, 0.78, 0.84), 8)
    s.rounded_rect(c, w * 0.16, h * 0.44, w * 0.68, h * 0.48, 10)
    s.fill(c, s.vertical(h * 0.44, h * 0.92, s.GOLD_LIGHT, s.GOLD_DARK), keep=True)
    s.stroke(c, (0.35, 0.2, 0.0), LINE)
    s.circle(c, w / 2, h * 0.64, 7)
    s.fill(c, (0.25, 0.14, 0.0))
    c.rectangle(w / 2 - 3, h * 0.64, 6, 14)
    s.fill(c, (0.25, 0.14, 0.0))


def ad(c, w, h):
    """A rewarded ad: a screen with a play mark and a gold corner tag."""
    s.rounded_rect(c, w * 0.06, h * 0.18, w * 0.88, h * 0.64, 14)
    s.fill(c, s.vertical(h * 0.18, h * 0.82, (1, 1, 1), (0.82, 0.86, 0.9)), keep=True)
    s.stroke(c, s.INK, LINE)
    s.polygon(c, [(w * 0.4, h * 0.34), (w * 0.68, h * 0.5), (w * 0.4, h * 0.66)])
    s.fill(c, s.vertical(0, h, (0.42, 0.82, 0.3), (0.2, 0.56, 0.14)), keep=True)
    s.stroke(c, (0.06, 0.2, 0.04), 3)
    c.move_to(w * 0.32, h * 0.9)
    c.line_to(w * 0.68, h * 0.9)
    s.stroke(c, s.INK, 6)


def two_bars(c, w, h):
    for x in (w * 0.3, w * 0.58):
        s.rounded_rect(c, x, h * 0.2, w * 0.13, h * 0.6, 5)
        s.fill(c, s.WHITE, keep=True)
        s.stroke(c, s.INK, 3)


def menu_lines(c, w, h):
    for y in (h * 0.28, h * 0.5, h * 0.72):
        s.rounded_rect(c, w * 0.18, y - 6, w * 0.64, 12, 6)
        s.fill(c, s.WHITE, keep=True)
        s.stroke(c, s.INK, 3)


def cross(c, w, h):
    for width, colour in ((22, s.INK), (13, s.WHITE)):
        c.move_to(w * 0.26, h * 0.26)
        c.line_to(w * 0.74, h * 0.74)
        c.move_to(w * 0.74, h * 0.26)
        c.line_to(w * 0.26, h * 0.74)
        s.stroke(c, colour, width)


def speaker(c, w, h, on):
    s.polygon(c, [(w * 0.14, h * 0.38), (w * 0.3, h * 0.38), (w * 0.5, h * 0.2), (w * 0.5, h * 0.8), (w * 0.3, h * 0.62),
                  (w * 0.14, h * 0.62)])
    s.fill(c, s.WHITE, keep=True)
    s.stroke(c, s.INK, 4)
    if on:
        for r in (0.16, 0.28):
            c.new_sub_path()
            c.arc(w * 0.52, h / 2, w * r, -0.8, 0.8)
            s.stroke(c, s.INK, 10)
            c.new_sub_path()
            c.arc(w * 0.52, h / 2, w * r, -0.8, 0.8)
            s.stroke(c, s.WHITE, 5)
    else:
        strike(c, w, h)


def strike(c, w, h):
    c.move_to(w * 0.62, h * 0.34)
    c.line_to(w * 0.88, h * 0.66)
    c.move_to(w * 0.88, h * 0.34)
    c.line_to(w * 0.62, h * 0.66)
    s.stroke(c, s.INK, 13)
    c.move_to(w * 0.62, h * 0.34)
    c.line_to(w * 0.88, h * 0.66)
    c.move_to(w * 0.88, h * 0.34)
    c.line_to(w * 0.62, h * 0.66)
    s.stroke(c, (1.0, 0.35, 0.25), 6)


def phone(c, w, h, on):
    s.rounded_rect(c, w * 0.34, h * 0.14, w * 0.32, h * 0.72, 8)
    s.fill(c, s.WHITE, keep=True)
    s.stroke(c, s.INK, 4)
    s.rounded_rect(c, w * 0.39, h * 0.22, w * 0.22, h * 0.5, 3)
    s.fill(c, (0.35, 0.6, 0.9))
    if on:
        for side in (-1, 1):
            for k in (0.22, 0.34):
                x = w / 2 + side * w * k
                c.move_to(x, h * 0.34)
                c.curve_to(x + side * 6, h * 0.42, x - side * 6, h * 0.58, x, h * 0.66)
                s.stroke(c, s.INK, 8)
                c.move_to(x, h * 0.34)
                c.curve_to(x + side * 6, h * 0.42, x - side * 6, h * 0.58, x, h * 0.66)
                s.stroke(c, s.WHITE, 3.5)
    else:
        c.move_to(w * 0.2, h * 0.8)
        c.line_to(w * 0.8, h * 0.2)
        s.stroke(c, s.INK, 13)
        c.move_to(w * 0.2, h * 0.8)
        c.line_to(w * 0.8, h * 0.2)
        s.stroke(c, (1.0, 0.35, 0.25), 6)


def arrow(direction):
    def paint(c, w, h):
        c.translate(w / 2, h / 2)
        c.rotate({"Right": 0, "Down": math.pi / 2, "Left": math.pi, "Up": -math.pi / 2}[direction])
        pts = [(-w * 0.3, -h * 0.14), (0, -h * 0.14), (0, -h * 0.34), (w * 0.36, 0), (0, h * 0.34), (0, h * 0.14), (-w * 0.3, h * 0.14)]
        s.polygon(c, pts)
        s.fill(c, s.vertical(-h * 0.34, h * 0.34, (1, 1, 1), (0.8, 0.84, 0.9)), keep=True)
        s.stroke(c, s.INK, LINE)
    return paint


def restart(c, w, h):
    for width, colour in ((18, s.INK), (9, s.WHITE)):
        c.new_sub_path()
        c.arc(w / 2, h / 2, w * 0.28, -math.pi * 0.35, math.pi * 1.45)
        s.stroke(c, colour, width)
    s.polygon(c, [(w * 0.62, h * 0.08), (w * 0.86, h * 0.3), (w * 0.56, h * 0.4)])
    s.fill(c, s.WHITE, keep=True)
    s.stroke(c, s.INK, 4)


def play(c, w, h):
    s.polygon(c, [(w * 0.3, h * 0.18), (w * 0.82, h * 0.5), (w * 0.3, h * 0.82)])
    s.fill(c, s.WHITE, keep=True)
    s.stroke(c, s.INK, LINE)


def check(c, w, h):
    for width, colour in ((22, s.INK), (12, (0.45, 0.9, 0.3))):
        c.move_to(w * 0.2, h * 0.52)
        c.line_to(w * 0.42, h * 0.74)
        c.line_to(w * 0.8, h * 0.28)
        s.stroke(c, colour, width)


def heart(c, w, h):
    c.move_to(w / 2, h * 0.86)
    c.curve_to(w * 0.05, h * 0.55, w * 0.1, h * 0.12, w / 2, h * 0.3)
    c.curve_to(w * 0.9, h * 0.12, w * 0.95, h * 0.55, w / 2, h * 0.86)
    c.close_path()
    s.fill(c, s.vertical(0, h, (1.0, 0.45, 0.4), (0.78, 0.08, 0.08)), keep=True)
    s.stroke(c, (0.3, 0.02, 0.02), LINE)
    c.save()
    c.translate(w * 0.34, h * 0.36)
    c.scale(1.0, 0.7)
    s.circle(c, 0, 0, w * 0.09)
    c.restore()
    s.fill(c, (1, 1, 1, 0.5))


def shell(c, w, h):
    """A tank shell standing up: the ammunition."""
    x0, x1 = w * 0.34, w * 0.66
    c.move_to(x0, h * 0.42)
    c.curve_to(x0, h * 0.2, w / 2, h * 0.08, w / 2, h * 0.08)
    c.curve_to(w / 2, h * 0.08, x1, h * 0.2, x1, h * 0.42)
    c.close_path()
    s.fill(c, s.vertical(0, h * 0.42, (0.85, 0.87, 0.9), (0.5, 0.53, 0.58)), keep=True)
    s.stroke(c, s.INK, 4)
    c.rectangle(x0, h * 0.42, x1 - x0, h * 0.42)
    s.fill(c, s.vertical(h * 0.42, h * 0.84, s.GOLD_LIGHT, s.GOLD_DARK), keep=True)
    s.stroke(c, s.INK, 4)
    c.rectangle(x0 - 4, h * 0.84, x1 - x0 + 8, h * 0.08)
    s.fill(c, s.GOLD_DARK, keep=True)
    s.stroke(c, s.INK, 4)


def tank(c, w, h):
    """A tank seen from the side: the enemies counter."""
    s.rounded_rect(c, w * 0.1, h * 0.56, w * 0.8, h * 0.24, h * 0.12)
    s.fill(c, (0.18, 0.2, 0.22), keep=True)
    s.stroke(c, s.INK, 4)
    for i in range(4):
        s.circle(c, w * (0.22 + i * 0.187), h * 0.68, w * 0.06)
        s.fill(c, (0.55, 0.58, 0.6))
    s.rounded_rect(c, w * 0.16, h * 0.42, w * 0.68, h * 0.16, 5)
    s.fill(c, s.vertical(h * 0.42, h * 0.58, (0.95, 0.4, 0.3), (0.7, 0.16, 0.1)), keep=True)
    s.stroke(c, s.INK, 4)
    s.rounded_rect(c, w * 0.32, h * 0.28, w * 0.32, h * 0.16, 6)
    s.fill(c, s.vertical(h * 0.28, h * 0.44, (0.95, 0.4, 0.3), (0.7, 0.16, 0.1)), keep=True)
    s.stroke(c, s.INK, 4)
    c.rectangle(w * 0.6, h * 0.33, w * 0.32, h * 0.06)
    s.fill(c, (0.3, 0.1, 0.06), keep=True)
    s.stroke(c, s.INK, 3)


def drone(c, w, h):
    for x, y in ((0.22, 0.3), (0.78, 0.3), (0.22, 0.7), (0.78, 0.7)):
        c.move_to(w / 2, h / 2)
        c.line_to(w * x, h * y)
        s.stroke(c, s.INK, 8)
    for x, y in ((0.22, 0.3), (0.78, 0.3), (0.22, 0.7), (0.78, 0.7)):
        c.save()
        c.translate(w * x, h * y)
        c.scale(1.0, 0.4)
        s.circle(c, 0, 0, w * 0.17)
        c.restore()
        s.fill(c, (0.8, 0.85, 0.9, 0.85), keep=True)
        s.stroke(c, s.INK, 2.5)
    s.rounded_rect(c, w * 0.36, h * 0.38, w * 0.28, h * 0.24, 8)
    s.fill(c, s.vertical(0, h, (0.45, 0.75, 1.0), (0.16, 0.42, 0.8)), keep=True)
    s.stroke(c, s.INK, 4)


def gift(c, w, h):
    """The bonus level marker: a gift box with a ribbon."""
    s.rounded_rect(c, w * 0.16, h * 0.4, w * 0.68, h * 0.5, 6)
    s.fill(c, s.vertical(0, h, (0.45, 0.8, 1.0), (0.2, 0.45, 0.85)), keep=True)
    s.stroke(c, s.INK, LINE - 1)
    s.rounded_rect(c, w * 0.1, h * 0.3, w * 0.8, h * 0.14, 5)
    s.fill(c, s.vertical(0, h, (0.55, 0.85, 1.0), (0.25, 0.5, 0.9)), keep=True)
    s.stroke(c, s.INK, LINE - 1)
    c.rectangle(w * 0.44, h * 0.3, w * 0.12, h * 0.6)
    s.fill(c, s.GOLD, keep=True)
    s.stroke(c, s.INK, 2.5)
    for side in (-1, 1):
        c.save()
        c.translate(w / 2 + side * w * 0.12, h * 0.22)
        c.rotate(side * 0.5)
        c.scale(1.0, 0.6)
        s.circle(c, 0, 0, w * 0.12)
        c.restore()
        s.fill(c, s.GOLD, keep=True)
        s.stroke(c, s.INK, 3)


def helmet(c, w, h):
    """The tank-man marker: a tanker's helmet."""
    c.new_sub_path()
    c.arc(w / 2, h * 0.56, w * 0.34, math.pi, 0)
    c.line_to(w * 0.84, h * 0.7)
    c.line_to(w * 0.16, h * 0.7)
    c.close_path()
    s.fill(c, s.vertical(h * 0.2, h * 0.7, (0.55, 0.72, 0.35), (0.28, 0.42, 0.16)), keep=True)
    s.stroke(c, s.INK, LINE - 1)
    for x in (0.36, 0.5, 0.64):
        c.move_to(w * x, h * 0.26)
        c.line_to(w * x, h * 0.6)
        s.stroke(c, (0.15, 0.24, 0.08), 3)
    s.rounded_rect(c, w * 0.24, h * 0.68, w * 0.52, h * 0.16, 6)
    s.fill(c, (0.32, 0.24, 0.16), keep=True)
    s.stroke(c, s.INK, 3)
    s.star(c, w / 2, h * 0.45, w * 0.1, w * 0.045)
    s.fill(c, (1.0, 0.3, 0.2))


def gear(c, w, h):
    cx, cy = w / 2, h / 2
    c.new_sub_path()
    teeth = 8
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        r = w * (0.42 if i % 2 == 0 else 0.32)
        for da in (-0.16, 0.16):
            (c.move_to if i == 0 and da < 0 else c.line_to)(cx + r * math.cos(a + da), cy + r * math.sin(a + da))
    c.close_path()
    s.fill(c, s.vertical(0, h, (0.95, 0.96, 1.0), (0.7, 0.74, 0.8)), keep=True)
    s.stroke(c, s.INK, 4)
    s.circle(c, cx, cy, w * 0.13)
    s.fill(c, (0.25, 0.3, 0.38), keep=True)
    s.stroke(c, s.INK, 3)


def world(kind):
    """A round badge of a world's landscape: desert, green lands, snow."""
    def paint(c, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 4
        sky = {"Desert": ((1.0, 0.78, 0.45), (1.0, 0.55, 0.3)), "Green": ((0.5, 0.8, 1.0), (0.75, 0.92, 1.0)),
               "Snow": ((0.5, 0.62, 0.85), (0.8, 0.88, 0.98))}[kind]
        s.circle(c, cx, cy, r)
        s.fill(c, s.vertical(cy - r, cy + r, *sky))
        s.circle(c, cx, cy, r)
        c.save()
        c.clip()
        if kind == "Desert":
            s.circle(c, w * 0.66, h * 0.36, w * 0.13)
            s.fill(c, (1.0, 0.95, 0.6))
            for x, y, rr, col in ((0.25, 0.95, 0.5, (0.93, 0.72, 0.4)), (0.8, 1.0, 0.5, (0.82, 0.6, 0.3))):
                s.circle(c, w * x, h * y, w * rr)
                s.fill(c, col)
        elif kind == "Green":
            for x, y, rr, col in ((0.2, 1.05, 0.5, (0.35, 0.62, 0.25)), (0.85, 1.1, 0.55, (0.26, 0.5, 0.18))):
                s.circle(c, w * x, h * y, w * rr)
                s.fill(c, col)
            s.polygon(c, [(w * 0.58, h * 0.3), (w * 0.74, h * 0.62), (w * 0.42, h * 0.62)])
            s.fill(c, (0.16, 0.42, 0.14), keep=True)
            s.stroke(c, s.INK, 2.5)
            c.rectangle(w * 0.56, h * 0.62, w * 0.04, h * 0.1)
            s.fill(c, (0.35, 0.22, 0.1))
        else:
            s.polygon(c, [(w * 0.0, h * 0.85), (w * 0.38, h * 0.32), (w * 0.6, h * 0.62), (w * 0.72, h * 0.48), (w, h * 0.85)])
            s.fill(c, (0.55, 0.62, 0.75), keep=True)
            s.stroke(c, s.INK, 2.5)
            s.polygon(c, [(w * 0.3, h * 0.43), (w * 0.38, h * 0.32), (w * 0.47, h * 0.45), (w * 0.4, h * 0.42)])
            s.fill(c, (1, 1, 1))
            c.rectangle(0, h * 0.78, w, h * 0.3)
            s.fill(c, (0.96, 0.98, 1.0))
        c.restore()
        s.circle(c, cx, cy, r)
        s.stroke(c, s.INK, LINE)
        s.circle(c, cx, cy, r - 4)
        s.stroke(c, s.WHITE, 2.5, 0.6)
    return paint


def level_point(kind):
    """The level bar's points: won (green with a tick), current (gold, ringed), next (grey)."""
    def paint(c, w, h):
        cx, cy = w / 2, h / 2
        r = w / 2 - 4 if kind == "Current" else w * 0.36
        inner, outer = {"Won": ((0.5, 0.9, 0.35), (0.2, 0.58, 0.12)), "Current": (s.GOLD_LIGHT, s.GOLD_DARK),
                        "Next": ((0.5, 0.55, 0.62), (0.3, 0.34, 0.4))}[kind]
        s.circle(c, cx, cy, r)
        s.fill(c, s.vertical(cy - r, cy + r, inner, outer), keep=True)
        s.stroke(c, s.INK, LINE - 1)
        if kind == "Won":
            c.move_to(w * 0.34, h * 0.52)
            c.line_to(w * 0.46, h * 0.63)
            c.line_to(w * 0.66, h * 0.38)
            s.stroke(c, s.WHITE, 7)
        elif kind == "Current":
            s.circle(c, cx, cy, r * 0.55)
            s.fill(c, s.WHITE)
            s.circle(c, cx, cy, r * 0.32)
            s.fill(c, (0.9, 0.35, 0.1))
        else:
            s.circle(c, cx, cy, r * 0.3)
            s.fill(c, (0.22, 0.25, 0.3))
    return paint


def marker(inner_paint, rgb):
    """A level bar marker: a pin over a point, holding a small picture."""
    def paint(c, w, h):
        cx = w / 2
        c.move_to(cx, h - 4)
        c.line_to(cx - 14, h * 0.66)
        c.line_to(cx + 14, h * 0.66)
        c.close_path()
        s.fill(c, s.INK)
        s.circle(c, cx, h * 0.4, w * 0.36)
        s.fill(c, s.vertical(0, h * 0.76, s.mix(rgb, (1, 1, 1), 0.35), rgb), keep=True)
        s.stroke(c, s.INK, LINE - 1)
        c.save()
        c.translate(cx - w * 0.27, h * 0.4 - w * 0.27)
        c.scale(0.54, 0.54)
        inner_paint(c, w, h)
        c.restore()
    return paint


def perk(picture, rgb):
    """A tank man's perk: a round badge in the perk's colour with its picture."""
    def paint(c, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 4
        s.circle(c, cx, cy, r)
        s.fill(c, s.vertical(cy - r, cy + r, s.mix(rgb, (1, 1, 1), 0.3), s.shade(rgb, 0.7)), keep=True)
        s.stroke(c, s.INK, LINE)
        s.circle(c, cx, cy, r - 5)
        s.stroke(c, s.WHITE, 2.5, 0.5)
        c.save()
        c.translate(w * 0.18, h * 0.18)
        c.scale(0.64, 0.64)
        picture(c, w, h)
        c.restore()
    return paint


def explosion(c, w, h):
    s.star(c, w / 2, h / 2, w * 0.46, w * 0.26, points=9)
    s.fill(c, s.vertical(0, h, (1.0, 0.85, 0.3), (0.95, 0.35, 0.1)), keep=True)
    s.stroke(c, s.INK, 4)
    s.star(c, w / 2, h / 2, w * 0.24, w * 0.14, points=7)
    s.fill(c, (1, 1, 0.85))


def reload_arrows(c, w, h):
    for start in (0.15, 1.15):
        for width, colour in ((16, s.INK), (8, s.WHITE)):
            c.new_sub_path()
            c.arc(w / 2, h / 2, w * 0.3, math.pi * start, math.pi * (start + 0.7))
            s.stroke(c, colour, width)
        a = math.pi * (start + 0.7)
        tip = (w / 2 + w * 0.3 * math.cos(a), h / 2 + w * 0.3 * math.sin(a))
        d = (-math.sin(a), math.cos(a))
        n = (math.cos(a), math.sin(a))
        s.polygon(c, [(tip[0] + d[0] * 14, tip[1] + d[1] * 14), (tip[0] + n[0] * 13, tip[1] + n[1] * 13),
                      (tip[0] - n[0] * 13, tip[1] - n[1] * 13)])
        s.fill(c, s.WHITE, keep=True)
        s.stroke(c, s.INK, 3)


def cell(picture, width, height, picture_size):
    """One cell of a tiled strip: the picture centred, scaled to fit the cell."""
    def paint(c, w, h):
        scale = picture_size / SIZE
        c.translate((w - picture_size) / 2, (h - picture_size) / 2)
        c.scale(scale, scale)
        picture(c, SIZE, SIZE)
    return lambda name: draw(name, width, height, paint)


def sprites():
    out = [cell(shell, 30, 28, 30)("Strip_Shell"), cell(drone, 22, 28, 22)("Strip_Drone"),icon("Coin", coin), icon("Oil", oil), icon("Star", star_full), icon("Star_Empty", star_empty), icon("Lock", lock),
           icon("Ad", ad), icon("Pause", two_bars), icon("Menu", menu_lines), icon("Close", cross),
           icon("Sound_On", lambda c, w, h: speaker(c, w, h, True)), icon("Sound_Off", lambda c, w, h: speaker(c, w, h, False)),
           icon("Vibration_On", lambda c, w, h: phone(c, w, h, True)),
           icon("Vibration_Off", lambda c, w, h: phone(c, w, h, False)),
           icon("Restart", restart), icon("Play", play), icon("Check", check), icon("Heart", heart), icon("Shell", shell),
           icon("Tank", tank), icon("Drone", drone), icon("Gift", gift), icon("Helmet", helmet), icon("Gear", gear)]
    out += [icon(f"Arrow_{d}", arrow(d)) for d in ("Left", "Right", "Up", "Down")]
    out += [icon(f"World_{k}", world(k)) for k in ("Desert", "Green", "Snow")]
    out += [icon(f"Point_{k}", level_point(k), 48) for k in ("Won", "Current", "Next")]
    out += [icon("Marker_Bonus", marker(gift, (0.3, 0.6, 0.95)), 64), icon("Marker_Hero", marker(helmet, (0.45, 0.7, 0.3)), 64),
            icon("Marker_Star", marker(star_full, (0.9, 0.5, 0.1)), 64)]
    return out


def perk_sprites():
    """The perk badges under the names the lobby's perk row asks for."""
    return [icon("perk_hp", perk(heart, (0.85, 0.2, 0.2))), icon("perk_ammo", perk(shell, (0.3, 0.5, 0.85))),
            icon("dmg_perk", perk(explosion, (0.9, 0.45, 0.1))), icon("perk_reload", perk(reload_arrows, (0.3, 0.65, 0.3)))]
