#!/usr/bin/python3
"""Copies the game's three fonts from Debian's font packages into resources/fonts under the family
names the screens use, with each font's licence beside it, and cuts the heavy Han face that Chinese
text in those fonts falls back to.

The families are renamed inside the files (not only aliased at run time) so that every consumer,
Qt's font database included, sees exactly one family per file. The OFL also asks modified copies to
drop the original name. Needs the packages fonts-comfortaa, fonts-cabinsketch, fonts-comic-neue,
fonts-noto-cjk and python3-fonttools (all in scripts/packages.txt); run it with
Debian's /usr/bin/python3, which sees that package.

The Han face is the Simplified Chinese cut of Noto Sans CJK Bold, the weight of the display font,
kept to the characters of the Chinese string table and of the platform's own Chinese texts
(platform/SystemTexts.cpp) (the whole face is 20 MB; this is a few hundred glyphs). Run the script
again after either gains a character: the kit's tests name any character the face lacks.
"""

import pathlib
import re
import shutil

from fontTools import subset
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

HAN = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC",
       "/usr/share/doc/fonts-noto-cjk/copyright", "Orvanite Han", "OrvaniteHan.otf")
# Punctuation a translator may reach for beyond what the table holds today.
HAN_PUNCTUATION = "，。、！？：；…—·“”‘’（）《》「」"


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


def chinese_characters(root):
    table = (root / "resources" / "localization" / "zh-Hans.lproj" / "Localizable.ts").read_text(encoding="utf-8")
    texts = re.findall(r"<translation[^>]*>(.*?)</translation>", table, re.S)
    # The platform's alerts, in the system's language: the string literals of their table.
    platform = (root / "platform" / "SystemTexts.cpp").read_text(encoding="utf-8")
    texts += re.findall(r'"((?:[^"\\\n]|\\.)*)"', platform)
    # Latin letters and digits come from the display font itself.
    return sorted({ch for ch in "".join(texts) + HAN_PUNCTUATION if ord(ch) >= 0x2000})


def han_face(root):
    collection, cut, licence, family, target = HAN
    number = 0
    while True:
        font = TTFont(collection, fontNumber=number, lazy=False)
        if font["name"].getDebugName(1) == cut:
            break
        number += 1
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(chinese_characters(root)))
    cutter.subset(font)
    return font, licence, family, target


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "resources" / "fonts"
    out.mkdir(parents=True, exist_ok=True)
    fonts = [(TTFont(source), licence, family, target) for source, licence, family, target in FONTS]
    for font, licence, family, target in fonts + [han_face(root)]:
        rename(font, family)
        font.save(out / target)
        shutil.copyfile(licence, out / (pathlib.Path(target).stem + "-LICENSE.txt"))
        print(f"{target}: {family!r}, {(out / target).stat().st_size} bytes")


if __name__ == "__main__":
    main()
