#!/usr/bin/env python3
"""Writes every Lottie animation of the game into resources/animations/<name>.json, and the last
frame of each resting piece as resources/animations/<name>.svg."""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from pieces import all_pieces, resting_names  # noqa: E402
from scenes import all_scenes  # noqa: E402
from still import still_svg  # noqa: E402


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "resources" / "animations"
    out.mkdir(parents=True, exist_ok=True)
    for doc in all_pieces() + all_scenes():
        target = out / f"{doc['nm']}.json"
        target.write_text(json.dumps(doc, separators=(",", ":")) + "\n")
        print(f"{target.relative_to(root)}: {target.stat().st_size} bytes")
        if doc["nm"] in resting_names():
            still = out / f"{doc['nm']}.svg"
            still.write_text(still_svg(doc))
            print(f"{still.relative_to(root)}: {still.stat().st_size} bytes")


if __name__ == "__main__":
    main()
