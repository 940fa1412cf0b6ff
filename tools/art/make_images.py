#!/usr/bin/env python3
"""Writes every picture of the game into resources/images/<asset name>.svg.

Run from anywhere: python3 tools/art/make_images.py [output folder]
The pictures are grouped by screen in the modules pictures_*.py; each registers its pictures
with @picture, so this script only collects and writes them.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import registry  # noqa: E402
import pictures_board  # noqa: E402,F401
import pictures_game  # noqa: E402,F401
import pictures_cards  # noqa: E402,F401
import pictures_menu  # noqa: E402,F401
import pictures_maps  # noqa: E402,F401
import pictures_extra  # noqa: E402,F401


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "resources", "images")
    out = os.path.abspath(out)
    os.makedirs(out, exist_ok=True)
    wanted = set(sys.argv[2:])
    total = 0
    for name, make in registry.PICTURES.items():
        if wanted and name not in wanted:
            continue
        text = make().svg()
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(text)
        total += len(text)
    print("wrote %d pictures, %d bytes, to %s" % (len(wanted) or len(registry.PICTURES), total, out))


if __name__ == "__main__":
    main()
