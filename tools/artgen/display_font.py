"""The display font for titles and numbers: Debian's Bebas Neue Bold (fonts-bebas-neue, SIL Open
Font License), turned from its cubic outlines into the quadratic TrueType ones the game reads,
with its licence written beside it. Its figures share one width, so a number counted up keeps
its place."""

import pathlib

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

SOURCE = pathlib.Path("/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf")
COPYRIGHT = pathlib.Path("/usr/share/doc/fonts-bebas-neue/copyright")
NAME = "BebasNeue-Bold"
MAX_ERROR = 0.5  # font units a quadratic curve may stray from the cubic one


def to_truetype(font):
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = glyphs
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    glyf.compile(font)
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs", "maxStackElements",
                  "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    maxp.maxComponentDepth = 0
    font["maxp"] = maxp
    font["head"].indexToLocFormat = 0
    font["head"].glyphDataFormat = 0
    font["post"].formatType = 2.0
    font["post"].extraNames = []
    font["post"].mapping = {}
    font["post"].glyphOrder = order
    font.sfntVersion = "\x00\x01\x00\x00"


def write(folder):
    if not SOURCE.exists():
        raise SystemExit(f"make_kit: {SOURCE} is missing (apt-get install fonts-bebas-neue)")
    # The saved date stays the source's, so the file is the same bytes at every run.
    font = TTFont(str(SOURCE), recalcTimestamp=False)
    to_truetype(font)
    out = folder / f"{NAME}.ttf"
    font.save(str(out), reorderTables=True)
    licence = COPYRIGHT.read_text(encoding="utf-8") if COPYRIGHT.exists() else ""
    if "OFL" not in licence:
        raise SystemExit(f"make_kit: {COPYRIGHT} does not carry the font's licence")
    (folder / "BebasNeue-LICENSE.txt").write_text(licence, encoding="utf-8")
    print(f"make_kit: {out.name} from {SOURCE.name}")
