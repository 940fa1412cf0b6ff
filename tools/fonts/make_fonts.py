#!/usr/bin/python3
"""Copies the game's three fonts from Debian's font packages into resources/fonts under the family
names the screens use, with each font's licence beside it.

The families are renamed inside the files (not only aliased at run time) so that every consumer,
Qt's font database included, sees exactly one family per file. The OFL also asks modified copies to
drop the original name. Needs the packages fonts-comfortaa, fonts-cabinsketch, fonts-comic-neue and
python3-fonttools (all in scripts/packages.txt); run it with
Debian's /usr/bin/python3, which sees that package.
"""

import pathlib
import shutil

from fontTools.ttLib import TTFont

FONTS = [
    # (source file, Debian copyright file, family the game asks for, output file)
    ("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
     "/usr/share/doc/fonts-comfortaa/copyright", "OrvaniteRegular", "OrvaniteRegular.ttf"),
    ("/usr/share/fonts/truetype/cabinsketch/CabinSketch-Bold.ttf",
     "/usr/share/doc/fonts-cabinsketch/copyright", "Tricky Jimmy", "TrickyJimmy.ttf"),
    ("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
     "/usr/share/doc/fonts-comic-neue/copyright", "Zebrin -Speech Bubble", "ZebrinSpeechBubble.otf"),
]


def rename(font, family):
    postscript = "".join(ch for ch in family if ch.isalnum() or ch == "-").strip("-") + "-Regular"
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, family), (2, "Regular"), (3, f"Vellmoor:{family}"),
                           (4, family), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    # One regular face per family: the game never asks for a weight, so none is synthesised.
    font["OS/2"].usWeightClass = 400
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0b100001) | 0b1000000
    font["head"].macStyle &= ~0b1
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = family
        top.Weight = "Regular"


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "resources" / "fonts"
    out.mkdir(parents=True, exist_ok=True)
    for source, licence, family, target in FONTS:
        font = TTFont(source)
        rename(font, family)
        font.save(out / target)
        shutil.copyfile(licence, out / (pathlib.Path(target).stem + "-LICENSE.txt"))
        print(f"{target}: {family!r}, {(out / target).stat().st_size} bytes")


if __name__ == "__main__":
    main()
