#!/usr/bin/env python3
"""Writes the arena's three pixel fonts as TrueType files.

pixel-fonts.py --out DIR

Every glyph is a bitmap drawn below; each lit pixel becomes a square outline
on a 16-pixel em, so a font shown at 16 × s pixels puts each font pixel on an
s × s block. "Plain 11" is the bitmaps as drawn, "Plain 12" stretches the
x-height band by one row, "Bold 12" is Plain 12 with every stroke one pixel
wider. All three are this application's own work.
"""

import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_PIXEL = 64
EM_PIXELS = 16
ASCENT_PIXELS = 12
DESCENT_PIXELS = 4

# Rows top to bottom: seven above the baseline, two below. "#" is lit.
GLYPHS = {
    "A": ".###./#...#/#...#/#####/#...#/#...#/#...#",
    "B": "####./#...#/#...#/####./#...#/#...#/####.",
    "C": ".###./#...#/#..../#..../#..../#...#/.###.",
    "D": "####./#...#/#...#/#...#/#...#/#...#/####.",
    "E": "#####/#..../#..../####./#..../#..../#####",
    "F": "#####/#..../#..../####./#..../#..../#....",
    "G": ".###./#...#/#..../#.###/#...#/#...#/.####",
    "H": "#...#/#...#/#...#/#####/#...#/#...#/#...#",
    "I": "###/.#./.#./.#./.#./.#./###",
    "J": "..###/...#./...#./...#./#..#./#..#./.##..",
    "K": "#...#/#..#./#.#../##.../#.#../#..#./#...#",
    "L": "#..../#..../#..../#..../#..../#..../#####",
    "M": "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#",
    "N": "#...#/##..#/#.#.#/#..##/#...#/#...#/#...#",
    "O": ".###./#...#/#...#/#...#/#...#/#...#/.###.",
    "P": "####./#...#/#...#/####./#..../#..../#....",
    "Q": ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#",
    "R": "####./#...#/#...#/####./#.#../#..#./#...#",
    "S": ".####/#..../#..../.###./....#/....#/####.",
    "T": "#####/..#../..#../..#../..#../..#../..#..",
    "U": "#...#/#...#/#...#/#...#/#...#/#...#/.###.",
    "V": "#...#/#...#/#...#/#...#/.#.#./.#.#./..#..",
    "W": "#...#/#...#/#...#/#.#.#/#.#.#/##.##/#...#",
    "X": "#...#/#...#/.#.#./..#../.#.#./#...#/#...#",
    "Y": "#...#/#...#/.#.#./..#../..#../..#../..#..",
    "Z": "#####/....#/...#./..#../.#.../#..../#####",
    "a": "..../..../.##./...#/.###/#..#/.###",
    "b": "#.../#.../###./#..#/#..#/#..#/###.",
    "c": "..../..../.##./#.../#.../#.../.##.",
    "d": "...#/...#/.###/#..#/#..#/#..#/.###",
    "e": "..../..../.##./#..#/####/#.../.###",
    "f": "..##/.#../###./.#../.#../.#../.#..",
    "g": "..../..../.###/#..#/#..#/#..#/.###/...#/.##.",
    "h": "#.../#.../###./#..#/#..#/#..#/#..#",
    "i": "#/./#/#/#/#/#",
    "j": "..#/.../..#/..#/..#/..#/..#/..#/##.",
    "k": "#.../#.../#..#/#.#./##../#.#./#..#",
    "l": "#/#/#/#/#/#/#",
    "m": "...../...../##.#./#.#.#/#.#.#/#.#.#/#.#.#",
    "n": "..../..../###./#..#/#..#/#..#/#..#",
    "o": "..../..../.##./#..#/#..#/#..#/.##.",
    "p": "..../..../###./#..#/#..#/#..#/###./#.../#...",
    "q": "..../..../.###/#..#/#..#/#..#/.###/...#/...#",
    "r": "..../..../#.##/##../#.../#.../#...",
    "s": "..../..../.###/#.../.##./...#/###.",
    "t": ".#../.#../###./.#../.#../.#../..##",
    "u": "..../..../#..#/#..#/#..#/#..#/.###",
    "v": "..../..../#..#/#..#/#..#/.##./.##.",
    "w": "...../...../#...#/#.#.#/#.#.#/#.#.#/.#.#.",
    "x": "..../..../#..#/#..#/.##./#..#/#..#",
    "y": "..../..../#..#/#..#/#..#/#..#/.###/...#/.##.",
    "z": "..../..../####/...#/.##./#.../####",
    "0": ".###./#...#/#..##/#.#.#/##..#/#...#/.###.",
    "1": ".#./##./.#./.#./.#./.#./###",
    "2": ".###./#...#/....#/...#./..#../.#.../#####",
    "3": "####./....#/....#/.###./....#/....#/####.",
    "4": "...#./..##./.#.#./#..#./#####/...#./...#.",
    "5": "#####/#..../####./....#/....#/#...#/.###.",
    "6": ".###./#..../#..../####./#...#/#...#/.###.",
    "7": "#####/....#/...#./..#../..#../.#.../.#...",
    "8": ".###./#...#/#...#/.###./#...#/#...#/.###.",
    "9": ".###./#...#/#...#/.####/....#/....#/.###.",
    "!": "#/#/#/#/#/./#",
    "\"": "#.#/#.#/.../.../.../.../...",
    "#": "...../.#.#./#####/.#.#./#####/.#.#./.....",
    "$": "..#../.####/#.#../.###./..#.#/####./..#..",
    "%": "##..#/##.#./...#./..#../.#.../.#.##/#..##",
    "&": ".##../#..#./#.#../.#.../#.#.#/#..#./.##.#",
    "'": "#/#/./././././",
    "(": ".#/#./#./#./#./#./.#",
    ")": "#./.#/.#/.#/.#/.#/#.",
    "*": "...../#.#.#/.###./#####/.###./#.#.#/.....",
    "+": "...../..#../..#../#####/..#../..#../.....",
    ",": "../../../../../.#/.#/#.",
    "-": "..../..../..../####/..../..../....",
    ".": "./././././././#",
    "/": "....#/....#/...#./..#../.#.../#..../#....",
    ":": "./././#/./././#",
    ";": "../../.#/../../.#/.#/#.",
    "<": "...#/..#./.#../#.../.#../..#./...#",
    "=": "..../..../####/..../####/..../....",
    ">": "#.../.#../..#./...#/..#./.#../#...",
    "?": ".###./#...#/....#/...#./..#../...../..#..",
    "@": ".###./#...#/#.###/#.#.#/#.##./#..../.####",
    "[": "##/#./#./#./#./#./##",
    "\\": "#..../#..../.#.../..#../...#./....#/....#",
    "]": "##/.#/.#/.#/.#/.#/##",
    "^": "..#../.#.#./#...#/...../...../...../.....",
    "_": "...../...../...../...../...../...../#####",
    "`": "#./.#/../../../../..",
    "{": "..#/.#./.#./#../.#./.#./..#",
    "|": "#/#/#/#/#/#/#",
    "}": "#../.#./.#./..#/.#./.#./#..",
    "~": "...../...../.#..#/#.#.#/#..#./...../.....",
    "\u2014": "......./......./......./#######/......./......./.......",
    "\u00b7": "./././#/./././.",
    "\u00d7": "...../...../#...#/.#.#./..#../.#.#./#...#",
    "\u2026": "...../...../...../...../...../...../#.#.#",
    "\u2019": ".#/.#/#./../../../..",
}
SPACE_ADVANCE = 3
# The rows whose copy makes the 12-point faces one pixel taller (the x-height band).
STRETCH_ROW = 3


def parse(text):
    rows = text.split("/")
    width = max(len(r) for r in rows)
    return [r.ljust(width, ".") for r in rows]


def stretched(rows):
    return rows[: STRETCH_ROW + 1] + [rows[STRETCH_ROW]] + rows[STRETCH_ROW + 1 :]


def emboldened(rows):
    out = []
    for r in rows:
        cells = r + "."
        out.append("".join("#" if cells[i] == "#" or (i > 0 and cells[i - 1] == "#") else "." for i in range(len(cells))))
    return out


def glyph_outline(rows, above_baseline):
    """Square contours for the lit pixels; row `above_baseline - 1` sits on the baseline."""
    pen = TTGlyphPen(None)
    p = UNITS_PER_PIXEL
    for r, row in enumerate(rows):
        top = (above_baseline - r) * p
        for c, cell in enumerate(row):
            if cell != "#":
                continue
            left = c * p
            # Clockwise, as TrueType fills.
            pen.moveTo((left, top - p))
            pen.lineTo((left, top))
            pen.lineTo((left + p, top))
            pen.lineTo((left + p, top - p))
            pen.closePath()
    return pen.glyph()


def build(family, style, transform, path):
    order = [".notdef", "space"]
    cmap = {32: "space"}
    glyphs = {".notdef": TTGlyphPen(None).glyph(), "space": TTGlyphPen(None).glyph()}
    metrics = {".notdef": (SPACE_ADVANCE * UNITS_PER_PIXEL, 0), "space": (SPACE_ADVANCE * UNITS_PER_PIXEL, 0)}
    for char, text in GLYPHS.items():
        rows = transform(parse(text))
        above = 7 + (len(transform(["."] * 7)) - 7)
        name = "uni%04X" % ord(char)
        order.append(name)
        cmap[ord(char)] = name
        glyphs[name] = glyph_outline(rows, above)
        width = len(rows[0])
        metrics[name] = ((width + 1) * UNITS_PER_PIXEL, 0)
    builder = FontBuilder(EM_PIXELS * UNITS_PER_PIXEL, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(metrics)
    ascent = ASCENT_PIXELS * UNITS_PER_PIXEL
    descent = DESCENT_PIXELS * UNITS_PER_PIXEL
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({
        "familyName": family,
        "styleName": style,
        "uniqueFontIdentifier": family + " " + style,
        "fullName": family,
        "psName": family.replace(" ", "") + "-" + style,
        "copyright": "Drawn for Orvane RS",
    })
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, usWinAscent=ascent, usWinDescent=descent,
                     usWeightClass=700 if style == "Bold" else 400, fsSelection=0x20 if style == "Bold" else 0x40)
    builder.setupPost()
    if style == "Bold":
        builder.updateHead(macStyle=1)
    builder.save(path)


def main():
    parser = argparse.ArgumentParser(description="Writes the arena's pixel fonts.")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    faces = [
        ("Orvane Pixel Plain 11", "Regular", lambda rows: rows, "OrvanePixelPlain11.ttf"),
        ("Orvane Pixel Plain 12", "Regular", stretched_or_same, "OrvanePixelPlain12.ttf"),
        ("Orvane Pixel Bold 12", "Bold", lambda rows: emboldened(stretched_or_same(rows)), "OrvanePixelBold12.ttf"),
    ]
    for family, style, transform, file in faces:
        build(family, style, transform, os.path.join(args.out, file))
    return 0


def stretched_or_same(rows):
    # Only glyphs with an x-height band are stretched; descenders move down with them.
    return stretched(rows) if len(rows) > STRETCH_ROW + 1 else rows


if __name__ == "__main__":
    sys.exit(main())
