"""What the screen generators use of the UI kit (plain Python, no drawing): the sprites' paths,
checked against the committed atlases, and the image and button fields that draw them well.

    import ui_kit                     # with tools/artgen on sys.path
    ui_kit.frame("Window")            # "UI/Kit/Frames/Window"; an unknown name stops the generator
    ui_kit.sliced("Window", 820, 600) # Image fields: nine-sliced, borders scaled to fit the rect
    ui_kit.button_fields("Green")     # Button fields: pressed and disabled pictures
"""

import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
FRAMES = "UI/Kit/Frames"
ICONS = "UI/Kit/Icons"
PERKS = "UI/PerkImage"
DISPLAY_FONT = "fonts/BebasNeue-Bold"  # titles, numbers and button captions
BODY_FONT = "fonts/DejaVuSans"         # sentences
UNITS_PER_PIXEL = 2.0                  # the atlases hold 50 pixels a unit, the canvases 100
BUTTON_COLOURS = ("Green", "Blue", "Red", "Orange", "Grey")
ROUND_COLOURS = ("Red", "Green", "Grey")

_atlases = {}


def _records(atlas):
    if atlas not in _atlases:
        data = json.loads((CONTENT / "resources" / f"{atlas}.json").read_text(encoding="utf-8"))
        _atlases[atlas] = {s["name"]: s for s in data["fields"]["sprites"]}
    return _atlases[atlas]


def sprite(atlas, name):
    if name not in _records(atlas):
        raise SystemExit(f"ui_kit: the atlas {atlas} has no sprite '{name}' (add it to tools/artgen and run make_kit.py)")
    return f"{atlas}/{name}"


def frame(name):
    return sprite(FRAMES, name)


def icon(name):
    return sprite(ICONS, name)


def border(atlas, name):
    b = _records(atlas)[name].get("border", {"x": 0, "y": 0, "z": 0, "w": 0})
    return b["x"], b["y"], b["z"], b["w"]


def fit(atlas, name, width, height):
    """The border multiplier that keeps a sliced sprite's corners round in a small rect: both
    borders of each axis fit inside it, scaled alike."""
    left, bottom, right, top = border(atlas, name)
    need = 1.0
    if width > 0 and left + right > 0:
        need = max(need, (left + right) * UNITS_PER_PIXEL / width)
    if height > 0 and top + bottom > 0:
        need = max(need, (top + bottom) * UNITS_PER_PIXEL / height)
    return round(need, 4)


def sliced(name, width, height, atlas=FRAMES):
    fields = {"sprite": sprite(atlas, name), "type": 1}
    multiplier = fit(atlas, name, width, height)
    if multiplier != 1.0:
        fields["pixelsPerUnitMultiplier"] = multiplier
    return fields


def bar_fill(name, width, height, amount=1.0, origin=0):
    """A bar filled from its left (origin 0) or right end that keeps its rounded ends."""
    fields = sliced(name, width, height)
    fields.update({"type": 2, "fillMethod": 0, "fillOrigin": origin, "fillAmount": amount})
    return fields


def button_fields(colour, round_=False):
    """Swap to the pressed and disabled pictures of a kit button of that colour."""
    base = f"Round_{colour}" if round_ else f"Button_{colour}"
    return {"transition": 3, "spriteState": {"pressedSprite": frame(f"{base}_Pressed"),
                                             "disabledSprite": frame(f"{base}_Disabled")}}
