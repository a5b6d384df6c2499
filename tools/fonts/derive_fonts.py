#!/usr/bin/python3
"""Derive the launcher's three embedded fonts from Debian's DejaVu fonts.

usage: derive_fonts.py DEJAVU_DIR OUTPUT_DIR

Writes TAHOMABD.TTF, FzTitleGameV2.ttf and Philosopher-Bold.otf into OUTPUT_DIR.
The output depends only on the input files: timestamps are copied, never taken from the clock.
See README.md beside this script for provenance and licence.
"""
import os
import sys

from fontTools import subset
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTFont

NOTICE = ("Derived from DejaVu fonts (Bitstream Vera licence, DejaVu changes in the public domain); "
          "renamed as that licence requires.")

# Latin, Vietnamese and the punctuation the launcher shows; enough for a font that is never loaded.
SUBSET_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x1EA0, 0x1EF9), (0x2010, 0x2026), (0x25C6, 0x25C6)]


def rename(font, family, style, weight):
    full = family if style == "Regular" else f"{family} {style}"
    ps_name = full.replace(" ", "-")
    names = font["name"]
    for record_id in (16, 17, 18, 21, 22):
        names.removeNames(nameID=record_id)
    copyright_text = names.getDebugName(0) or ""
    for platform, encoding, language in {(r.platformID, r.platEncID, r.langID) for r in names.names}:
        def put(name_id, text):
            names.setName(text, name_id, platform, encoding, language)
        put(0, f"{copyright_text} {NOTICE}".strip())
        put(1, family)
        put(2, style)
        put(3, f"{ps_name};thornveil")
        put(4, full)
        put(6, ps_name)
    os2 = font["OS/2"]
    os2.usWeightClass = weight
    bold = weight >= 700
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | (0b100000 if bold else 0b1000000)
    font["head"].macStyle = (font["head"].macStyle & ~1) | (1 if bold else 0)


def save(font, path):
    font.recalcTimestamp = False
    font.save(path)


def derive_truetype(source, target, family, style, weight):
    font = TTFont(source, recalcTimestamp=False)
    rename(font, family, style, weight)
    save(font, target)


def derive_cff(source, target, family, style, weight):
    """Re-draw a TrueType font's outlines as PostScript (CFF) charstrings."""
    font = TTFont(source, recalcTimestamp=False)
    if "FFTM" in font:  # FontForge's own timestamps; the subsetter can't keep them
        del font["FFTM"]
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[u for lo, hi in SUBSET_RANGES for u in range(lo, hi + 1)])
    subsetter.subset(font)

    glyph_order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    metrics = font["hmtx"].metrics
    charstrings = {}
    for name in glyph_order:
        pen = T2CharStringPen(metrics[name][0], glyph_set)
        glyph_set[name].draw(pen)
        charstrings[name] = pen.getCharString()

    head = font["head"]
    full = f"{family} {style}"
    ps_name = full.replace(" ", "-")
    builder = FontBuilder(head.unitsPerEm, isTTF=False)
    builder.setupGlyphOrder(glyph_order)
    builder.setupCharacterMap(font.getBestCmap())
    builder.setupCFF(ps_name, {"FullName": full, "FamilyName": family, "Weight": style}, charstrings, {})
    builder.setupHorizontalMetrics(metrics)
    hhea = font["hhea"]
    builder.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent)
    builder.setupNameTable({
        "copyright": f"{font['name'].getDebugName(0) or ''} {NOTICE}".strip(),
        "familyName": family,
        "styleName": style,
        "uniqueFontIdentifier": f"{ps_name};thornveil",
        "fullName": full,
        "psName": ps_name,
    })
    os2 = font["OS/2"]
    builder.setupOS2(sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender,
                     sTypoLineGap=os2.sTypoLineGap, usWinAscent=os2.usWinAscent,
                     usWinDescent=os2.usWinDescent, usWeightClass=weight,
                     fsSelection=0b100000, achVendID="THRN")
    builder.setupPost()
    builder.setupHead(unitsPerEm=head.unitsPerEm, created=head.created, modified=head.modified,
                      fontRevision=head.fontRevision, macStyle=1)
    save(builder.font, target)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    source_dir, output_dir = argv[1], argv[2]
    os.makedirs(output_dir, exist_ok=True)
    dejavu = lambda name: os.path.join(source_dir, "dejavu", name)
    derive_truetype(dejavu("DejaVuSans-Bold.ttf"), os.path.join(output_dir, "TAHOMABD.TTF"),
                    "Tahoma", "Bold", 700)
    derive_truetype(dejavu("DejaVuSerif-Bold.ttf"), os.path.join(output_dir, "FzTitleGameV2.ttf"),
                    "FzTitleGame V2", "Bold", 700)
    derive_cff(dejavu("DejaVuSerif-Bold.ttf"), os.path.join(output_dir, "Philosopher-Bold.otf"),
               "Philosopher", "Bold", 700)


if __name__ == "__main__":
    main(sys.argv)
