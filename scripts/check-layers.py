#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own layer, or when plain C++ includes Qt.

Every product folder sits on a layer; a file may include its own folder and the folders of the layers
below it, never one above. Tests, tools, benchmarks and fuzz targets sit over everything and are not
checked. A folder with sources that has no place here is a fault too, so that a new folder is given
one. Prints one line per fault and exits 1 when there is any.
Run from anywhere: python3 scripts/check-layers.py [source root].
"""
import os
import pathlib
import re
import sys

# The application's layers, bottom first.
LAYERS = [
    "engine",  # the board, rules, computer opponent, levels and value types
    "protocol",  # the wire protocol the game and the server share
    "platform",  # our stand-ins for the phone's services: console, scheduler, game service, audio, ...
    "model",  # the observable board and the engine's enums as QML sees them
    "services",  # language, sound, haptics, settings, network monitor
    "ui",  # the shared view kit
    "match",  # match state and online play
    "hearts",  # hearts and the rewarded video
    "navigation",  # the screens' way to each other: destinations, path entries, the online entry
    "game",  # the game screen
    "menu",  # menus, level map, tutorial, credits
    "app",  # start-up, the window and its root stack
]

# Folders beside the application: the server builds on the protocol and never on the application's
# layers, so that nothing of the application is linked into it (nor the other way round).
BESIDE = {
    "server": {"engine", "protocol", "server"},
}

# Folders over everything, which may include anything and which nothing of the product includes.
OVER = {"tests", "tools", "bench", "fuzz"}

# Folders written in standard C++ alone: no Qt header may appear in them.
PLAIN = ["engine", "protocol", "server/core"]

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
# Q_MOC_INCLUDE names a header for the generated code as an include does.
INCLUDE = re.compile(r'^[ \t]*(?:#[ \t]*include[ \t]*([<"])([^>"]+)[>"]|Q_MOC_INCLUDE\((["<])([^>"]+)[>"]\))',
                     re.MULTILINE)
QT_HEADER = re.compile(r"^Q[A-Za-z]|^Qt[A-Za-z]*/|^q[a-z0-9_]+\.h$")


def allowed_folders(folder):
    if folder in BESIDE:
        return BESIDE[folder]
    return set(LAYERS[: LAYERS.index(folder) + 1])


def source_files(root):
    """Every source file under root, as paths relative to it; build folders and hidden ones are skipped."""
    for directory, subdirectories, files in os.walk(root):
        subdirectories[:] = sorted(
            d for d in subdirectories
            if not d.startswith(".") and not (pathlib.Path(directory, d, "CMakeCache.txt")).exists())
        for name in sorted(files):
            path = pathlib.Path(directory, name)
            if path.suffix in SOURCE_SUFFIXES:
                yield path.relative_to(root).as_posix()


def included_folder(relative, header, by_name):
    """The top folder a quoted include reaches, or None when it stays beside the including file."""
    here = pathlib.PurePosixPath(relative).parent
    if header.startswith("."):
        # A relative path: where it lands in the tree decides.
        parts = []
        for part in (here / header).parts:
            if part == "..":
                if parts:
                    parts.pop()
            elif part != ".":
                parts.append(part)
        return parts[0] if len(parts) > 1 else None
    if "/" in header:
        return header.split("/", 1)[0]
    # A bare name is found beside the file, or else through the build's include path in another folder.
    if (here / header).as_posix() in by_name.get(header, ()):
        return None
    elsewhere = sorted({path.split("/", 1)[0] for path in by_name.get(header, ())})
    return elsewhere[0] if len(elsewhere) == 1 else None


def check(root):
    root = pathlib.Path(root)
    checked = set(LAYERS) | set(BESIDE)
    files = list(source_files(root))
    by_name = {}
    for relative in files:
        by_name.setdefault(relative.rsplit("/", 1)[-1], set()).add(relative)
    faults = []
    for relative in files:
        if "/" not in relative:
            continue
        folder = relative.split("/", 1)[0]
        if folder in OVER:
            continue
        if folder not in checked:
            faults.append(f"{relative}: {folder}/ has no layer; give it one in scripts/check-layers.py")
            continue
        plain = any(relative.startswith(p + "/") for p in PLAIN)
        text = (root / relative).read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            quote = match.group(1) or match.group(3)
            header = match.group(2) or match.group(4)
            line = text.count("\n", 0, match.start()) + 1
            if plain and QT_HEADER.match(header):
                faults.append(f"{relative}:{line}: plain C++ includes Qt's <{header}>")
                continue
            if quote != '"':
                continue
            target = included_folder(relative, header, by_name)
            if target is None or target in allowed_folders(folder):
                continue
            if target not in checked and target not in OVER:
                continue
            faults.append(f'{relative}:{line}: {folder}/ includes "{header}" from {target}/, a layer above it')
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print("layers, bottom first: " + " < ".join(LAYERS), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
