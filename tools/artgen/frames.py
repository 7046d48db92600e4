"""The kit's frames: nine-slice panels and buttons, round buttons, bars with rounded ends, the
countdown ring, discs, ribbons, hit vignettes, the scope lens and the screen backdrop.

Sizes are in atlas pixels; the atlases hold 50 pixels a unit, so a sprite shows at half its
canvas size in pixels on the 1080 x 1920 canvas (1:1 in a 540 x 960 window)."""

import math

import shapes as s
from raster import draw

PAD = 2  # clear pixels round each shape inside its sprite


def button(name, colours, pressed=False):
    """A rounded button with a darker lip below its face; pressed, the face sinks onto the lip."""
    top, bottom, lip, outline = colours
    w, h, r, lip_h = 96, 112, 22, 12
    sink = lip_h - 4 if pressed else 0

    def paint(c, w, h):
        x0, y0, ww, hh = PAD, PAD, w - 2 * PAD, h - 2 * PAD
        s.rounded_rect(c, x0, y0 + sink, ww, hh - sink, r)
        s.fill(c, outline)
        s.rounded_rect(c, x0 + 3, y0 + 3 + sink, ww - 6, hh - 6 - sink, r - 3)
        s.fill(c, lip)
        face_h = hh - 6 - lip_h
        face_top, face_bottom = (s.shade(top, 0.88), s.shade(bottom, 0.88)) if pressed else (top, bottom)
        s.rounded_rect(c, x0 + 3, y0 + 3 + sink, ww - 6, face_h, r - 3)
        s.fill(c, s.vertical(y0 + sink, y0 + sink + face_h, face_top, face_bottom))
        s.gloss(c, x0 + 8, y0 + 6 + sink, ww - 16, face_h * 0.45, r - 8, 0.30 if pressed else 0.42)

    return draw(name, w, h, paint, border=(28, 36, 28, 28))


def round_button(name, colours, pressed=False):
    """A round button (FIRE) with its lip below; pressed, the face sinks onto the lip."""
    top, bottom, lip, outline = colours
    size, lip_h = 168, 14
    sink = lip_h - 4 if pressed else 0

    def paint(c, w, h):
        cx, r = w / 2, (w - 2 * PAD) / 2
        cy = PAD + r
        s.circle(c, cx, cy + sink, r)
        s.circle(c, cx, cy + lip_h, r)
        s.fill(c, outline)
        s.circle(c, cx, cy + lip_h, r - 4)
        s.fill(c, lip)
        fy, face_r = cy + sink, r - 4
        s.circle(c, cx, fy, face_r)
        face_top, face_bottom = (s.shade(top, 0.88), s.shade(bottom, 0.88)) if pressed else (top, bottom)
        s.fill(c, s.vertical(fy - face_r, fy + face_r, face_top, face_bottom))
        c.save()
        c.translate(cx, fy - face_r * 0.45)
        c.scale(1.0, 0.55)
        s.circle(c, 0, 0, face_r * 0.74)
        c.restore()
        s.fill(c, s.vertical(fy - face_r, fy, s.WHITE, s.WHITE, 0.3 if pressed else 0.45, 0.0))

    return draw(name, size, size + lip_h, paint)


def window():
    """The pop-up window: a deep blue body with a light rim and a dark outline."""
    def paint(c, w, h):
        s.rounded_rect(c, PAD, PAD, w - 2 * PAD, h - 2 * PAD, 30)
        s.fill(c, s.OUTLINE)
        s.rounded_rect(c, PAD + 3, PAD + 3, w - 2 * PAD - 6, h - 2 * PAD - 6, 27)
        s.fill(c, s.WINDOW_RIM)
        s.rounded_rect(c, PAD + 7, PAD + 7, w - 2 * PAD - 14, h - 2 * PAD - 14, 23)
        s.fill(c, s.vertical(PAD, h - PAD, s.WINDOW_TOP, s.WINDOW_BOTTOM))
        s.rounded_rect(c, PAD + 10, PAD + 10, w - 2 * PAD - 20, 30, 18)
        s.fill(c, s.vertical(PAD + 10, PAD + 40, s.WHITE, s.WHITE, 0.10, 0.0))

    return draw("Window", 128, 128, paint, border=(44, 44, 44, 44))


def hud_panel():
    """The dark see-through plate behind the HUD's counters."""
    def paint(c, w, h):
        s.rounded_rect(c, PAD, PAD, w - 2 * PAD, h - 2 * PAD, 22)
        s.fill(c, (0.02, 0.03, 0.06, 0.62))
        s.rounded_rect(c, PAD + 1.5, PAD + 1.5, w - 2 * PAD - 3, h - 2 * PAD - 3, 20.5)
        s.stroke(c, s.WHITE, 2.0, 0.16)

    return draw("Panel_Hud", 64, 64, paint, border=(26, 26, 26, 26))


def row_panel():
    """An inset row inside a window (a reward line, a setting)."""
    def paint(c, w, h):
        s.rounded_rect(c, PAD, PAD, w - 2 * PAD, h - 2 * PAD, 18)
        s.fill(c, (0.04, 0.06, 0.12, 0.75))
        s.rounded_rect(c, PAD, PAD, w - 2 * PAD, h - 2 * PAD, 18)
        c.clip()
        s.rounded_rect(c, PAD - 6, PAD + 4, w - 2 * PAD + 12, h, 22)
        s.stroke(c, (0, 0, 0), 6, 0.35)
        c.reset_clip()
        s.rounded_rect(c, PAD + 1, PAD + 1, w - 2 * PAD - 2, h - 2 * PAD - 2, 17)
        s.stroke(c, s.WINDOW_RIM, 1.5, 0.45)

    return draw("Panel_Row", 64, 64, paint, border=(24, 24, 24, 24))


def ribbon(name, top, bottom, outline):
    """A title banner with folded tails at both ends."""
    def paint(c, w, h):
        tail = 30
        band_top, band_bottom = PAD + 6, h - PAD - 10
        for side in (0, 1):
            x_out = PAD if side == 0 else w - PAD
            x_in = PAD + tail + 8 if side == 0 else w - PAD - tail - 8
            notch = PAD + tail * 0.45 if side == 0 else w - PAD - tail * 0.45
            s.polygon(c, [(x_out, band_top + 14), (x_in, band_top + 14), (x_in, band_bottom + 8), (x_out, band_bottom + 8),
                          (notch, (band_top + band_bottom) / 2 + 11)])
            s.fill(c, s.shade(bottom, 0.62), keep=True)
            s.stroke(c, outline, 3)
        s.rounded_rect(c, PAD + tail - 4, band_top, w - 2 * PAD - 2 * tail + 8, band_bottom - band_top, 8)
        s.fill(c, s.vertical(band_top, band_bottom, top, bottom), keep=True)
        s.stroke(c, outline, 3)
        s.rounded_rect(c, PAD + tail + 2, band_top + 5, w - 2 * PAD - 2 * tail - 4, (band_bottom - band_top) * 0.4, 5)
        s.fill(c, s.vertical(band_top, band_top + 30, s.WHITE, s.WHITE, 0.35, 0.0))

    return draw(name, 176, 84, paint, border=(56, 30, 56, 30))


def capsule(name, paint_body, w=64, h=32):
    def paint(c, ww, hh):
        paint_body(c, ww, hh)

    r = h // 2
    return draw(name, w, h, paint, border=(r, r, r, r))


def bar_track():
    def body(c, w, h):
        s.rounded_rect(c, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5)
        s.fill(c, (0.02, 0.03, 0.05, 0.85))
        s.rounded_rect(c, 2, 2.5, w - 4, h - 4.5, h / 2 - 2)
        s.fill(c, s.vertical(2, h - 2, (0.10, 0.12, 0.16), (0.18, 0.20, 0.25)))

    return capsule("Bar_Track", body)


def bar_fill():
    """White, for the image's colour to tint: health green, the slow part orange, reload gold."""
    def body(c, w, h):
        s.rounded_rect(c, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5)
        s.fill(c, s.vertical(0, h, (1, 1, 1), (0.72, 0.72, 0.72)))
        s.rounded_rect(c, 4, 3, w - 8, h * 0.38, h * 0.19)
        s.fill(c, (1, 1, 1, 0.55))

    return capsule("Bar_Fill", body)


def pip():
    """A small white cell of a charge row or a strip, tinted by the image."""
    def body(c, w, h):
        s.rounded_rect(c, 1, 1, w - 2, h - 2, 7)
        s.fill(c, s.vertical(0, h, (1, 1, 1), (0.78, 0.78, 0.78)))
        s.rounded_rect(c, 1, 1, w - 2, h - 2, 7)
        s.stroke(c, (0.2, 0.2, 0.2), 1.5, 0.6)

    return draw("Pip", 32, 24, body, border=(10, 10, 10, 10))


def gold_pip():
    """A cell of the special shot's charge row: gold when charged (white tint), dark when not."""
    def body(c, w, h):
        s.rounded_rect(c, 1.5, 1.5, w - 3, h - 3, 7)
        s.fill(c, s.vertical(0, h, s.GOLD_LIGHT, s.GOLD_DARK), keep=True)
        s.stroke(c, s.OUTLINE, 2)
        s.rounded_rect(c, 4, 3.5, w - 8, h * 0.3, 3)
        s.fill(c, (1, 1, 1, 0.5))

    return draw("Pip_Gold", 32, 24, body, border=(10, 10, 10, 10))


def ring(name, colour, alpha, width=22):
    """A ring for radial fills (countdowns, timers); white ones take the image's tint."""
    def paint(c, w, h):
        r = w / 2 - PAD - width / 2
        c.arc(w / 2, h / 2, r, 0, 2 * math.pi)
        c.set_source_rgba(*colour, alpha)
        c.set_line_width(width)
        c.stroke()
        if name == "Ring":
            c.arc(w / 2, h / 2, r - width * 0.22, math.pi * 1.05, math.pi * 1.95)
            c.set_source_rgba(1, 1, 1, 0.45)
            c.set_line_width(width * 0.25)
            c.stroke()

    return draw(name, 160, 160, paint)


def disc(name, inner, outer, rim):
    def paint(c, w, h):
        r = w / 2 - PAD
        s.circle(c, w / 2, h / 2, r)
        s.fill(c, s.OUTLINE)
        s.circle(c, w / 2, h / 2, r - 3)
        s.fill(c, s.vertical(0, h, inner, outer))
        if rim:
            s.circle(c, w / 2, h / 2, r - 5)
            s.stroke(c, rim, 2.5, 0.7)

    return draw(name, 128, 128, paint)


def vignette(name, corner):
    """A soft red glow from one corner: the hit from that side. White, tinted by the image."""
    size = 128

    def paint(c, w, h):
        cx = 0 if "Left" in corner else w
        cy = 0 if "Top" in corner else h
        g = s.radial(cx, cy, w * 1.02, s.WHITE, s.WHITE, 0.95, 0.0)
        g.add_color_stop_rgba(0.45, 1, 1, 1, 0.55)
        c.rectangle(0, 0, w, h)
        s.fill(c, g)

    return draw(name, size, size, paint)


def hit_arrow():
    """The pointer to an enemy off the screen: a red chevron with a soft glow, pointing right."""
    def paint(c, w, h):
        glow = s.radial(w * 0.55, h / 2, h * 0.55, (1, 0.2, 0.1), (1, 0.2, 0.1), 0.55, 0.0)
        c.rectangle(0, 0, w, h)
        s.fill(c, glow)
        pts = [(w * 0.18, h * 0.2), (w * 0.92, h * 0.5), (w * 0.18, h * 0.8), (w * 0.36, h * 0.5)]
        s.polygon(c, pts)
        s.fill(c, s.vertical(0, h, (1.0, 0.45, 0.3), (0.82, 0.1, 0.06)), keep=True)
        s.stroke(c, (0.25, 0.02, 0.0), 3)

    return draw("Hit_Arrow", 96, 64, paint)


def scope_lens():
    """The scope's round window: clear inside, dark and soft towards its square's edges."""
    def paint(c, w, h):
        # As dark as the bands round the window from just past the ring outward.
        g = s.radial(w / 2, h / 2, w * 0.72, (0, 0, 0), (0, 0, 0), 0.0, 0.92, r0=w * 0.43)
        g.add_color_stop_rgba(0.14, 0, 0, 0, 0.92)
        c.rectangle(0, 0, w, h)
        s.fill(c, g)
        s.circle(c, w / 2, h / 2, w * 0.465)
        s.stroke(c, (0, 0, 0), 5, 0.85)

    return draw("Scope_Lens", 240, 240, paint)


def backdrop():
    """Behind a pop-up: the screen dimmed, more at its edges."""
    def paint(c, w, h):
        c.save()
        c.scale(1.0, h / w)
        g = s.radial(w / 2, w / 2, w * 0.75, (0, 0, 0), (0, 0, 0), 0.45, 0.85)
        c.rectangle(0, 0, w, w)
        s.fill(c, g)
        c.restore()

    return draw("Backdrop", 72, 128, paint)


def opaque_backdrop():
    """Behind a window nothing of the game may show through (consent, ads): deep blue, darker at
    the edges, fully opaque."""
    def paint(c, w, h):
        c.save()
        c.scale(1.0, h / w)
        g = s.radial(w / 2, w / 2, w * 0.75, s.mix(s.WINDOW_BOTTOM, (0, 0, 0), 0.2), (0.01, 0.015, 0.03))
        c.rectangle(0, 0, w, w)
        s.fill(c, g)
        c.restore()

    return draw("Backdrop_Opaque", 72, 128, paint)


def crosshair(name, rgb, ring_too):
    def paint(c, w, h):
        cx, cy = w / 2, h / 2
        for width, colour, alpha in ((7, (0, 0, 0), 0.55), (3, rgb, 1.0)):
            for a in range(4):
                ang = a * math.pi / 2
                c.move_to(cx + math.cos(ang) * 10, cy + math.sin(ang) * 10)
                c.line_to(cx + math.cos(ang) * (w / 2 - 5), cy + math.sin(ang) * (w / 2 - 5))
            if ring_too:
                c.new_sub_path()
                c.arc(cx, cy, w * 0.3, 0, 2 * math.pi)
            s.stroke(c, colour, width, alpha)
        s.circle(c, cx, cy, 3)
        s.fill(c, rgb)

    return draw(name, 64, 64, paint)


def osd_corner(name, corner):
    """A corner bracket of the drone goggles' display, white with a dark edge."""
    def paint(c, w, h):
        x = 6 if "Left" in corner else w - 6
        y = 6 if "Top" in corner else h - 6
        dx = 1 if "Left" in corner else -1
        dy = 1 if "Top" in corner else -1
        for width, colour, alpha in ((11, (0, 0, 0), 0.45), (5, s.WHITE, 1.0)):
            c.move_to(x + dx * (w - 14), y)
            c.line_to(x, y)
            c.line_to(x, y + dy * (h - 14))
            s.stroke(c, colour, width, alpha)

    return draw(name, 60, 60, paint)


def badge():
    """The red "something new" dot of a button."""
    def paint(c, w, h):
        s.circle(c, w / 2, h / 2, w / 2 - PAD)
        s.fill(c, s.WHITE)
        s.circle(c, w / 2, h / 2, w / 2 - PAD - 3)
        s.fill(c, s.vertical(0, h, (1.0, 0.35, 0.25), (0.82, 0.08, 0.05)))

    return draw("Badge", 28, 28, paint)


def needle():
    """The multiplier wheel's swinging arrow, pointing up, its pivot at its foot."""
    def paint(c, w, h):
        s.polygon(c, [(w / 2, PAD), (w - PAD - 2, h * 0.3), (w / 2 + 6, h * 0.28), (w / 2 + 4, h - PAD), (w / 2 - 4, h - PAD),
                      (w / 2 - 6, h * 0.28), (PAD + 2, h * 0.3)])
        s.fill(c, s.vertical(0, h, s.GOLD_LIGHT, s.GOLD_DARK), keep=True)
        s.stroke(c, s.OUTLINE, 2.5)

    return draw("Needle", 40, 112, paint, pivot=(0.5, 0.0))


def sprites():
    out = []
    for colour, shades in s.BUTTONS.items():
        out += [button(f"Button_{colour}", shades), button(f"Button_{colour}_Pressed", shades, True),
                button(f"Button_{colour}_Disabled", s.DISABLED)]
    for colour in ("Red", "Green", "Grey"):
        shades = s.BUTTONS[colour]
        out += [round_button(f"Round_{colour}", shades), round_button(f"Round_{colour}_Pressed", shades, True),
                round_button(f"Round_{colour}_Disabled", s.DISABLED)]
    out += [window(), hud_panel(), row_panel(),
            ribbon("Ribbon_Gold", s.GOLD_LIGHT, s.mix(s.GOLD, s.GOLD_DARK, 0.4), (0.36, 0.2, 0.02)),
            ribbon("Ribbon_Red", (1.0, 0.45, 0.35), (0.75, 0.14, 0.1), (0.3, 0.04, 0.02)),
            ribbon("Ribbon_Blue", (0.45, 0.75, 1.0), (0.15, 0.42, 0.82), (0.04, 0.12, 0.3)),
            bar_track(), bar_fill(), pip(), gold_pip(), ring("Ring", s.WHITE, 1.0), ring("Ring_Track", (0, 0, 0), 0.45),
            disc("Disc", s.WINDOW_TOP, s.WINDOW_BOTTOM, s.WINDOW_RIM), disc("Disc_Gold", s.GOLD_LIGHT, s.GOLD_DARK, None),
            hit_arrow(), scope_lens(), backdrop(), opaque_backdrop(), crosshair("Crosshair", s.WHITE, False),
            crosshair("Crosshair_Ring", (1.0, 0.4, 0.25), True), badge(), needle()]
    for corner in ("TopLeft", "TopRight", "BottomLeft", "BottomRight"):
        out += [vignette(f"Vignette_{corner}", corner), osd_corner(f"Osd_{corner}", corner)]
    return out
