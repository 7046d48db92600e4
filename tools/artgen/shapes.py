"""Paths, paints and the palette the kit is drawn with (cairo, pixel units, y down)."""

import math

import cairo

# name: (face top, face bottom, lip, outline) — the button colours the screens use
BUTTONS = {
    "Green": ((0.47, 0.84, 0.30), (0.24, 0.62, 0.16), (0.15, 0.42, 0.10), (0.08, 0.24, 0.06)),
    "Blue": ((0.36, 0.72, 1.00), (0.16, 0.46, 0.86), (0.10, 0.30, 0.60), (0.05, 0.15, 0.34)),
    "Red": ((1.00, 0.44, 0.32), (0.84, 0.20, 0.14), (0.55, 0.12, 0.08), (0.30, 0.06, 0.04)),
    "Orange": ((1.00, 0.80, 0.28), (0.96, 0.55, 0.10), (0.66, 0.34, 0.05), (0.36, 0.18, 0.02)),
    "Grey": ((0.58, 0.63, 0.70), (0.38, 0.42, 0.49), (0.24, 0.27, 0.32), (0.11, 0.12, 0.15)),
}
DISABLED = ((0.62, 0.62, 0.62), (0.48, 0.48, 0.48), (0.33, 0.33, 0.33), (0.20, 0.20, 0.20))

WINDOW_TOP = (0.19, 0.26, 0.40)
WINDOW_BOTTOM = (0.11, 0.15, 0.25)
WINDOW_RIM = (0.38, 0.52, 0.75)
OUTLINE = (0.04, 0.06, 0.10)
GOLD = (1.00, 0.80, 0.22)
GOLD_DARK = (0.78, 0.50, 0.05)
GOLD_LIGHT = (1.00, 0.93, 0.55)
WHITE = (1.0, 1.0, 1.0)
INK = (0.10, 0.11, 0.14)


def rounded_rect(c, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    c.new_sub_path()
    c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    c.close_path()


def circle(c, x, y, r):
    c.new_sub_path()
    c.arc(x, y, r, 0, 2 * math.pi)
    c.close_path()


def star(c, x, y, outer, inner, points=5, turn=-math.pi / 2):
    c.new_sub_path()
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        (c.move_to if i == 0 else c.line_to)(x + r * math.cos(a), y + r * math.sin(a))
    c.close_path()


def polygon(c, points):
    c.new_sub_path()
    for i, (x, y) in enumerate(points):
        (c.move_to if i == 0 else c.line_to)(x, y)
    c.close_path()


def vertical(y0, y1, top, bottom, alpha_top=1.0, alpha_bottom=None):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgba(0, *top, alpha_top)
    g.add_color_stop_rgba(1, *bottom, alpha_top if alpha_bottom is None else alpha_bottom)
    return g


def radial(x, y, r, inner, outer, alpha_inner=1.0, alpha_outer=1.0, r0=0.0):
    g = cairo.RadialGradient(x, y, r0, x, y, r)
    g.add_color_stop_rgba(0, *inner, alpha_inner)
    g.add_color_stop_rgba(1, *outer, alpha_outer)
    return g


def fill(c, paint, keep=False):
    if isinstance(paint, tuple):
        c.set_source_rgba(*paint) if len(paint) == 4 else c.set_source_rgb(*paint)
    else:
        c.set_source(paint)
    (c.fill_preserve if keep else c.fill)()


def stroke(c, rgb, width, alpha=1.0, keep=False):
    c.set_source_rgba(*rgb, alpha)
    c.set_line_width(width)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    (c.stroke_preserve if keep else c.stroke)()


def shade(rgb, factor):
    return tuple(max(0.0, min(1.0, v * factor)) for v in rgb)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def gloss(c, x, y, w, h, r, alpha=0.35):
    """The soft highlight over the upper half of a rounded face."""
    rounded_rect(c, x, y, w, h, r)
    fill(c, vertical(y, y + h, WHITE, WHITE, alpha, 0.0))
