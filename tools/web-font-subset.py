#!/usr/bin/env python3
"""Writes the page's font: the bundled CJK font cut down to the characters the game can show.

The whole font is over 5 MB, nearly all of it Chinese characters no text of the game uses.
The page keeps every character that appears in the data (the localizations, the JSON assets)
and in the sources (texts written in code), all of printable ASCII, Latin-1 and Cyrillic
(numbers, names and Russian are made up at run time), and the punctuation blocks.

usage: web-font-subset.py FONT OUTPUT DIR...
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT_SUFFIXES = {".txt", ".json", ".cpp", ".h"}
ALWAYS = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1: degree, multiplication sign, accented names
    (0x400, 0x4FF),    # Cyrillic
    (0x2000, 0x206F),  # general punctuation: dashes, ellipsis, quotes
    (0x3000, 0x303F),  # CJK punctuation
    (0xFF00, 0xFFEF),  # full-width forms
    (0xFFFD, 0xFFFD),  # what a bad byte shows as
]


def characters(roots):
    chars = set()
    for lo, hi in ALWAYS:
        chars.update(chr(c) for c in range(lo, hi + 1))
    for root in roots:
        for path in sorted(pathlib.Path(root).rglob("*")):
            if path.is_file() and path.suffix in TEXT_SUFFIXES:
                chars.update(path.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable() or c == " "}


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    font_file, output, roots = argv[1], argv[2], argv[3:]
    chars = characters(roots)
    # A collection holds several faces; the game draws with the first.
    font = TTFont(font_file, fontNumber=0)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)
    pathlib.Path(output).parent.mkdir(parents=True, exist_ok=True)
    font.save(output)
    print(f"web-font-subset: {len(chars)} characters, {pathlib.Path(output).stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
