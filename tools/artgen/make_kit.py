#!/usr/bin/env python3
"""Builds the UI kit: every panel, button, bar, ring, vignette and icon the screens draw, from
the vector shapes in frames.py and icons.py, packed into atlases under content/resources/UI/Kit
(and the perk badges into content/resources/UI/PerkImage), plus the display font.

    python3 tools/artgen/make_kit.py [--content DIR]

(--content writes the kit into another content folder: the build checks that a rebuild gives the
committed bytes.)

The files it writes are committed; edit the shapes and run it again rather than the files. The
same sources give the same bytes. A sprite is found by the game as "<atlas>/<name>", e.g.
"UI/Kit/Icons/Coin"; see the README's "Adding a sprite to the UI kit".

Needs Debian's python3-cairo and python3-fonttools (scripts/setup installs them); they live with
Debian's own interpreter, so the script moves to /usr/bin/python3 when another one runs it.
"""

import argparse
import json
import os
import pathlib
import sys

try:
    import cairo  # noqa: F401
    import fontTools  # noqa: F401
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_kit: needs python3-cairo and python3-fonttools (run scripts/setup)")

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import display_font  # noqa: E402
import frames  # noqa: E402
import icons  # noqa: E402
import raster  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
PIXELS_PER_UNIT = 50  # two canvas units a pixel: 1:1 in a 540 x 960 window

# atlas path under resources/ -> (sprites, atlas width, filter mode: 1 bilinear, 2 with mipmaps)
ATLASES = {
    "UI/Kit/Frames": (frames.sprites, 1024, 1),
    "UI/Kit/Icons": (icons.sprites, 512, 2),
    "UI/PerkImage": (icons.perk_sprites, 256, 2),
}


def write_atlas(content, path, sprites, width, filter_mode):
    names = [s.name for s in sprites]
    doubles = sorted({n for n in names if names.count(n) > 1})
    if doubles:
        raise SystemExit(f"make_kit: {path} names these sprites twice: {', '.join(doubles)}")
    rows, width, height, records = raster.compose(sprites, width)
    image = content / "resources" / f"{path}.png"
    image.parent.mkdir(parents=True, exist_ok=True)
    raster.write_png(image, width, height, rows)
    atlas = {"type": "SpriteAtlas", "fields": {"image": f"resources/{path}.png", "pixelsPerUnit": PIXELS_PER_UNIT,
                                               "filterMode": filter_mode, "sprites": records}}
    (content / "resources" / f"{path}.json").write_text(json.dumps(atlas, indent=1) + "\n", encoding="utf-8")
    print(f"make_kit: {path}: {len(sprites)} sprites on {width} x {height}")


def main():
    parser = argparse.ArgumentParser(description="Builds the UI kit's atlases and the display font.")
    parser.add_argument("--content", type=pathlib.Path, default=CONTENT)
    content = parser.parse_args().content
    for path, (make, width, filter_mode) in ATLASES.items():
        write_atlas(content, path, make(), width, filter_mode)
    (content / "fonts").mkdir(parents=True, exist_ok=True)
    display_font.write(content / "fonts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
