#!/usr/bin/env python3
"""Makes the story video resources/video/story.mp4 from the game's own art.

Four scenes, about 16 seconds, no words: the night valley with its castle; the red clan and the
blue clan in their crystal groves; two heroes meet and a board of tiles rises between them; the
first pieces clash, and the game's name closes the story. Every frame is an SVG drawn with the
same kit as the pictures, rendered by rsvg-convert and encoded with ffmpeg (H.264, 720 x 1280).

The menu fills the screen with the video, cropping what does not fit: a 9:16 frame shows whole on a
16:9 phone and loses its sides on taller ones, down to the middle 320 of its 390 units on a 19.5:9
phone. Everything that matters stays inside that middle (SAFE); only scenery reaches beyond it.

The story starts where the menu leaves off: its first frame is the menu's own picture, as tall as
the frame, between two mirror images of itself, so that on a 19.5:9 phone it is the menu's
background exactly. The menu draws that frame itself from its picture (menu/StoryPoster.qml) while
the player gets ready: change the one, change the other.

The frames are converted to Y'CbCr with the BT.601 matrix and the file says so. Left to guess, a
player takes BT.709 for a picture this size, and Qt 6.4's video output draws BT.709 with too much
green: either way the red gems turned orange. It draws BT.601 right, as the menu's own painting of
the frames does both.

Usage: python3 tools/art/make_story.py [output.mp4]
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import re  # noqa: E402

from artlib import (INK, WHITE, GOLD, SIDES, Pic, Rand, rect, path, group, glow, sparkle,  # noqa: E402
                    stars, night_sky, moon, smooth, gem_folk, f)
from pictures_game import crystal  # noqa: E402
from pictures_board import tile  # noqa: E402
from pictures_extra import logo_title  # noqa: E402
from pictures_menu import menu_screen  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
W, H = 390, 693  # design units; frames are 720 x 1280
# What every phone from 16:9 to 19.5:9 shows of a frame filled to its screen: the middle 320 units.
SAFE = (W - H * 9 / 19.5) / 2, (W + H * 9 / 19.5) / 2
OUT_W, OUT_H = 720, 1280
FPS = 24
SCENES = [("valley", 3.5), ("clans", 3.75), ("meeting", 3.5), ("clash", 5.0)]
FADE = 0.5
# The menu's picture (390 x 844) scaled to the frame's height, as the story's first frame shows it.
MENU_W, MENU_H = 390, 844
MENU_ZOOM = H / MENU_H


def ease(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def camera(children, zoom, cx, cy):
    """Zoom about (cx, cy) of the design canvas and keep that point at the frame's centre."""
    return group(children, transform="translate(%s %s) scale(%s) translate(%s %s)" % (f(W / 2), f(H / 2), f(zoom), f(-cx), f(-cy)))


def twinkles(p, t, seed, count, area, strength=1.0):
    rand = Rand(seed)
    out = []
    x0, y0, w, h = area
    for i in range(count):
        x, y = rand.uniform(x0, x0 + w), rand.uniform(y0, y0 + h)
        phase = rand.uniform(0, math.tau)
        level = 0.5 + 0.5 * math.sin(t * 3.0 + phase)
        if strength > 0:
            out.append(sparkle(x, y, (3 + 4 * level) * strength, WHITE, (0.3 + 0.7 * level) * strength))
    return "".join(out)


_MENU = None


def valley(p):
    """The menu's picture between two mirror images of itself, so that a wide frame sees more valley;
    the picture itself is drawn last, over what its mirror images spill."""
    global _MENU
    if _MENU is None:
        _MENU = menu_screen()
    if not getattr(p, "has_valley", False):
        p.has_valley = True
        p.defs.append('<g id="valley">%s</g>' % _MENU.inner())
    use = '<use xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="#valley"%s/>'
    mirrored = [use % (' transform="translate(%s 0) scale(-1 1)"' % f(side)) for side in (0, 2 * MENU_W)]
    return "".join(mirrored) + use % ""


def scene_valley(p, t, length):
    k = ease(t / length)
    # From the menu's own view of the valley the camera sinks towards the castle. The stars twinkle
    # in, so that the first frame is the menu's picture and nothing else.
    view = [valley(p), twinkles(p, t, 5, 10, (40, 40, 310, 420), ease(t / 0.8))]
    return camera(view, MENU_ZOOM + (1.3 - MENU_ZOOM) * k, 195, MENU_H / 2 + 130 * k)


def clan(p, t, side, x, flip):
    c = SIDES[side]
    out = [glow(p, x + 60 * flip, 470, 200, c["glow"], 0.45)]
    for dx, base, w, h, lean in ((-90, 560, 60, 230, 0.1), (-30, 540, 36, 140, 0.25), (110, 560, 50, 190, -0.15), (160, 570, 30, 100, 0.2)):
        out.append(crystal(p, x + dx * flip, base, w, h, c["light"], c["dark"], lean * flip))
    folk = [(-40, 560, 86, "wave", "grin"), (50, 580, 70, "up", "smile"), (130, 600, 56, None, "smile")]
    for i, (dx, y, size, arms, mood) in enumerate(folk):
        hop = abs(math.sin(t * 4.2 + i * 1.3)) * 14
        eyes = "happy" if i == 1 else ("look_right" if flip > 0 else "look_left")
        out.append(gem_folk(p, x + dx * flip, y - hop - size * 0.5, size, side, mood=mood, eyes=eyes, arms=arms))
    return "".join(out)


def scene_clans(p, t, length):
    k = ease(t / length)
    rand = Rand(8)
    out = [night_sky(p, 780, H, "#0a0520", "#22125a", "#4a2a9a"), stars(p, rand, 0, 0, 780, 380, 120, 1.8, sparkles=6)]
    out.append(moon(p, 390, 150, 60))
    ground = smooth([(0, 600), (200, 570), (390, 610), (580, 570), (780, 600)]) + " L780 693 L0 693 Z"
    out.append(path(ground, fill=p.lin([(0, "#2a1870"), (1, "#0b0624")], 0, 560, 0, 693), stroke=INK, width=3))
    # Each grove fills the safe middle when the camera is on it: red at the start, blue at the end.
    out.append(clan(p, t, "red", 168, 1))
    out.append(clan(p, t, "blue", 612, -1))
    out.append(twinkles(p, t, 9, 14, (0, 40, 780, 300)))
    # Pan from the red grove to the blue one.
    return group([group(out, transform="translate(%s 0)" % f(-390 * k))])


def scene_meeting(p, t, length):
    k = ease(t / length)
    rand = Rand(21)
    # The sky reaches past the frame so that the camera's zoom never shows its edge.
    out = [group([night_sky(p, W, H + 120, "#0a0520", "#1f1150", "#3b2184")], transform="translate(0 -60)"),
           stars(p, rand, 0, 0, W, 360, 70, 1.6, sparkles=4)]
    out.append(glow(p, 195, 330, 220, "#8d6cff", 0.5))
    # A board of tiles rises from below between the two heroes.
    rise = ease((t - 0.8) / 1.6)
    tiles = []
    size = 52
    x0, y0 = 195 - 2.5 * size, 420
    for r in range(4):
        for c in range(5):
            tiles.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(x0 + c * size), f(y0 + r * size * 0.98), f(size / 100), tile(p, 1 + (r * 5 + c * 3) % 4)))
    out.append(glow(p, 195, 520, 200, "#6a4cf2", 0.5 * rise))
    out.append(group(tiles, transform="translate(0 %s)" % f(260 * (1 - rise)), opacity=rise))
    # The heroes step towards each other and stop, face to face, their raised hands inside the middle.
    step = ease(t / 1.4)
    bob = math.sin(t * 5) * 4
    out.append(gem_folk(p, 112 + 12 * step, 330 + bob, 88, "red", mood="grin", eyes="look_right", arms="point"))
    out.append(gem_folk(p, 276 - 12 * step, 330 - bob, 88, "blue", mood="grin", eyes="look_left", arms="wave"))
    # The challenge: a spark between them.
    flash = max(0.0, 1 - abs(t - 1.6) / 0.6)
    spark = (201, 306)
    out.append(glow(p, spark[0], spark[1], 90, WHITE, 0.9 * flash))
    out.append(sparkle(spark[0], spark[1], 8 + 26 * flash, WHITE, flash))
    out.append(sparkle(spark[0], spark[1], 5 + 14 * flash, GOLD, flash))
    return camera(out, 1.0 + 0.08 * k, 195, 380)


CLASH_PIECES = [  # (row, col, side, appears at, turns red at)
    (0, 0, "red", 0.2, None), (3, 4, "red", 0.3, None), (0, 4, "blue", 0.4, None), (3, 0, "blue", 0.5, None),
    (1, 1, "red", 1.0, None), (2, 3, "blue", 1.4, None), (1, 3, "blue", 1.6, 2.3), (2, 2, "red", 2.1, None),
]

_PIECES = {}


def piece(p, side):
    """The board's own piece at rest (resources/animations/<side>Default.svg, 200 x 200), its
    gradients added once to the frame's definitions."""
    if side not in _PIECES:
        with open(os.path.join(ROOT, "resources", "animations", side + "Default.svg"), encoding="utf-8") as fh:
            text = fh.read()
        body = text[text.index(">") + 1:text.rindex("</svg>")]
        prefix = "piece" + side
        body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s-%s"' % (prefix, m.group(1)), body)
        body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s-%s)" % (prefix, m.group(1)), body)
        defs = re.search(r"<defs>(.*?)</defs>", body, re.S)
        _PIECES[side] = (defs.group(1) if defs else "", re.sub(r"<defs>.*?</defs>", "", body, flags=re.S))
    defs, body = _PIECES[side]
    if side not in getattr(p, "pieces", set()):
        p.pieces = getattr(p, "pieces", set()) | {side}
        p.defs.append(defs)
    return body


def scene_clash(p, t, length):
    rand = Rand(33)
    out = [night_sky(p, W, H, "#0a0520", "#1f1150", "#3b2184"), stars(p, rand, 0, 0, W, 300, 60, 1.6, sparkles=4)]
    size = 54
    x0, y0 = 195 - 2.5 * size, 236
    board_fade = 1 - ease((t - 2.9) / 0.6)
    board = [glow(p, 195, y0 + 2 * size, 210, "#6a4cf2", 0.45)]
    for r in range(4):
        for c in range(5):
            board.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(x0 + c * size), f(y0 + r * size * 0.98), f(size / 100), tile(p, 1 + (r * 5 + c * 3) % 4)))
    for r, c, side, at, turns in CLASH_PIECES:
        if t < at:
            continue
        pop = ease((t - at) / 0.25)
        now = "red" if turns is not None and t >= turns else side
        cx, cy = x0 + (c + 0.5) * size, y0 + (r + 0.46) * size * 0.98
        scale = 0.6 + 0.4 * pop + (0.15 * max(0.0, 1 - abs(t - turns) / 0.25) if turns else 0)
        # The piece's picture fills its cell, as on the board.
        board.append('<g transform="translate(%s %s) scale(%s) translate(-100 -100)">%s</g>' % (f(cx), f(cy), f(scale * size / 200), piece(p, now)))
        if turns is not None and abs(t - turns) < 0.35:
            burst = 1 - abs(t - turns) / 0.35
            board.append(glow(p, cx, cy, 54, SIDES["red"]["glow"], 0.8 * burst))
            board.append(sparkle(cx, cy, 27 * burst, WHITE, burst))
    out.append(group(board, opacity=board_fade))
    # The game's name closes the story, well inside the middle of the frame.
    title = ease((t - 2.9) / 0.7)
    if title > 0:
        logo = [glow(p, 195, 330, 160, "#8d6cff", 0.6 * title)]
        logo.append(gem_folk(p, 150, 272, 64, "red", mood="smile", eyes="happy", arms="up"))
        logo.append(gem_folk(p, 240, 272, 64, "blue", mood="smile", eyes="happy", arms="up"))
        logo.append(logo_title(p, 195, 328, sx=2.3, sy=3.2, gap=7))
        logo.append(twinkles(p, t, 44, 8, (80, 210, 230, 200)))
        out.append(group(logo, opacity=title, transform="translate(195 350) scale(%s) translate(-195 -350)" % f(0.85 + 0.15 * title)))
    out.append(rect(0, 0, W, H, fill="#000000", opacity=ease((t - length + 0.6) / 0.6)))
    return "".join(out)


DRAW = {"valley": scene_valley, "clans": scene_clans, "meeting": scene_meeting, "clash": scene_clash}


def frame_svg(time):
    p = Pic(OUT_W, OUT_H, "f", view=(0, 0, W, H))
    start = 0.0
    layers = []
    for i, (name, length) in enumerate(SCENES):
        end = start + length
        if start - FADE <= time < end + (FADE if i + 1 < len(SCENES) else 0):
            local = time - start
            fade_in = 1.0 if i == 0 else ease((local + FADE) / FADE)
            layers.append(group([DRAW[name](p, max(local, 0.0), length)], opacity=fade_in))
        start = end
    p.add(rect(0, 0, W, H, fill="#000000"))
    for layer in layers:
        p.add(layer)
    return p.svg()


def render(args):
    index, time, folder = args
    target = os.path.join(folder, "f%04d.png" % index)
    subprocess.run(["rsvg-convert", "-w", str(OUT_W), "-h", str(OUT_H), "-o", target], input=frame_svg(time).encode(), check=True)
    return target


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "video", "story.mp4")
    out = os.path.abspath(out)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    for tool in ("rsvg-convert", "ffmpeg"):
        if not shutil.which(tool):
            sys.exit("%s is missing: run scripts/deps.sh" % tool)
    total = sum(length for _, length in SCENES)
    frames = int(total * FPS)
    with tempfile.TemporaryDirectory() as folder:
        with ThreadPoolExecutor(max_workers=int(os.environ.get("VELLMOOR_JOBS", "3"))) as pool:
            list(pool.map(render, [(i, i / FPS, folder) for i in range(frames)]))
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i", os.path.join(folder, "f%04d.png"),
                        "-vf", "scale=out_color_matrix=bt601:out_range=tv", "-colorspace", "smpte170m",
                        "-color_primaries", "smpte170m", "-color_trc", "smpte170m", "-color_range", "tv",
                        "-c:v", "libx264", "-preset", "slow", "-crf", "23", "-tune", "animation", "-pix_fmt", "yuv420p",
                        "-profile:v", "main", "-movflags", "+faststart", "-an", out], check=True)
    print("wrote %s: %d frames, %.1f s, %d bytes" % (out, frames, frames / FPS, os.path.getsize(out)))



if __name__ == "__main__":
    main()
