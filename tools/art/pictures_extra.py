"""The tutorial screen and the credits card, with the game's logo."""

import math

from artlib import (INK, WHITE, GOLD, GOLD_DARK, SIDES, VIOLET, Pic, Rand, rect, circle, ellipse, path, poly, group,
                    glow, sparkle, stars, night_sky, moon, hills, smooth, gem_folk, cross_button, icon_stroke, icon_fill,
                    capsule_button, cut_gem, star_points, f)
from pictures_game import crystal
from registry import picture

W, H = 390, 844


@picture("tutorialBackground")
def tutorial_background():
    p = Pic(W, H, "tb")
    rand = Rand(55)
    p.add(night_sky(p, W, H, "#0a0520", "#1f1150", "#35206e"))
    p.add(glow(p, 195, 430, 300, "#6a4cf2", 0.3, ry=340))
    p.add(stars(p, rand, 0, 0, W, 400, 70, 1.6, sparkles=5))
    # High in the right corner, clear of the header and the close button.
    p.add(moon(p, 338, 74, 18, phase=0.4))
    # A practice grove: arches of lanterns on both sides, soft grass below. The arches hang between
    # the tutorial's header and its board (their highest point at y = 173, below the header's
    # subtitle at every phone size), so no text runs across a wire.
    p.add(hills(p, W, 720, 40, "#2a1870", "#120a38", rand, bumps=3, height=H))
    top, crest, end = 186, 150, 214
    for x, side in ((24, 1), (366, -1)):
        arch = "M%s %s Q%s %s %s %s" % (f(x), top, f(x + side * 80), crest, f(x + side * 150), end)
        p.add(rect(x - 7, top - 8, 14, 790 - (top - 8), 5, fill="#2a1a4a", stroke=INK, width=3))
        p.add(path(arch, stroke=INK, width=7))
        p.add(path(arch, stroke="#4a3070", width=3))
        for t in (0.35, 0.7, 1.0):
            lx = x + side * 150 * t
            ly = top + (end - top) * t - 40 * math.sin(math.pi * t) * 0.8 + 14
            p.add(glow(p, lx, ly + 10, 34, GOLD, 0.6))
            p.add(path("M%s %s L%s %s" % (f(lx), f(ly - 8), f(lx), f(ly)), stroke=INK, width=2))
            p.add(rect(lx - 7, ly, 14, 20, 6, fill=p.lin([(0, "#fff1b0"), (1, "#ffb347")], 0, ly, 0, ly + 20), stroke=INK, width=2.4))
    r, b = SIDES["red"], SIDES["blue"]
    p.add(crystal(p, 40, 800, 30, 90, r["light"], r["dark"], 0.1))
    p.add(crystal(p, 350, 800, 30, 90, b["light"], b["dark"], -0.1))
    p.add(rect(0, 790, W, 54, fill=p.lin([(0, "#0b0624", 0), (1, "#0b0624", 1)], 0, 790, 0, 844)))
    return p


@picture("redTutorial")
def red_tutorial():
    # The red guide: a gem folk in a starry teacher's hat, talking and pointing at the board. The
    # picture is wide enough for the pointing hand (it reaches x = 169.4) and reaches above the
    # star on the hat (y = -1), so neither is cut by its edge.
    p = Pic(174, 208, "rt", view=(0, -8, 174, 208))
    p.add(glow(p, 80, 120, 80, SIDES["red"]["glow"], 0.35))
    p.add(gem_folk(p, 78, 130, 104, "red", mood="talk", eyes="open", arms="point"))
    hat = [(44, 86), (80, 10), (116, 86)]
    p.add(ellipse(80, 88, 52, 12, fill="#3b2184", stroke=INK, width=3.5))
    p.add(poly(hat, fill=p.lin([(0, "#8d6cff"), (1, "#4526b8")], 44, 10, 116, 86), stroke=INK, width=3.5))
    p.add(path("M54 72 Q80 80 106 72", stroke=GOLD, width=6))
    p.add(path("M54 72 Q80 80 106 72", stroke=INK, width=1.5, opacity=0.4))
    p.add(poly(star_points(80, 8, 9, 4), fill=GOLD, stroke=INK, width=2))
    for x, y in ((72, 50), (92, 40), (86, 62)):
        p.add(sparkle(x, y, 3.5, "#fff1b0"))
    return p


@picture("shadowTutorial")
def shadow_tutorial():
    # Cut out of the guide's darkening where the board stands, so the pieces the guide talks about
    # stay in view; it fades out above the guide's words at the bottom, which keep the dark behind them.
    p = Pic(W, H, "st")
    p.add(ellipse(195, 370, 215, 230, fill=p.rad([(0, "#000000", 1), (0.55, "#000000", 0.85), (1, "#000000", 0)], 195, 370, 215, sy=230 / 215)))
    return p


@picture("xIcon")
def x_icon():
    p = Pic(40, 40, "xi")
    p.add(cross_button(p, 20, 19, 17, "#9d86ff", "#5b3fd6", 6, 3.2))
    return p


# --- Credits

@picture("CreditBackground")
def credit_background():
    p = Pic(284, 302, "cb")
    rand = Rand(66)
    p.add(rect(0, 0, 284, 302, 36, fill=p.lin([(0, "#fbf9ff"), (1, "#e2dcff")], 0, 0, 0, 302)))
    p.add(rect(0, 0, 284, 302, 36, fill=p.rad([(0, "#ffd9f2", 0.6), (1, "#ffd9f2", 0)], 60, 40, 180)))
    for _ in range(14):
        x, y = rand.uniform(16, 268), rand.uniform(16, 286)
        p.add(sparkle(x, y, rand.uniform(3, 6), "#c9bfff", rand.uniform(0.5, 0.9)))
    p.add(rect(2, 2, 280, 298, 34, stroke="#ffffff", width=3, opacity=0.8))
    return p


@picture("CreditButton")
def credit_button():
    p = Pic(44, 44, "cbt")
    p.add(cross_button(p, 22, 21, 19, "#ff8fb0", "#d62e5c", 6.5, 3.4))
    return p


# Block letters of the name, drawn as thick strokes on a 14-unit-high grid.
GLYPHS = {
    "V": (10, ["M0 0 L5 14 L10 0"]),
    "E": (8.5, ["M8.5 0 L0 0 L0 14 L8.5 14", "M0 7 L6.5 7"]),
    "L": (8.5, ["M0 0 L0 14 L8.5 14"]),
    "M": (12, ["M0 14 L0 0 L6 8.5 L12 0 L12 14"]),
    "O": (11, ["M5.5 0 C12.8 0 12.8 14 5.5 14 C-1.8 14 -1.8 0 5.5 0 Z"]),
    "R": (9.5, ["M0 14 L0 0 L5 0 C10.5 0 10.5 7.4 5 7.4 L0 7.4", "M4.6 7.4 L9.5 14"]),
}


def word_paths(text, x, y, sx, sy, gap):
    import re
    out = []
    cursor = x
    for ch in text:
        width, strokes = GLYPHS[ch]
        for d in strokes:
            tokens = re.findall(r"[MLCZ]|-?[0-9.]+", d)
            res, nums = [], []
            for t in tokens:
                if t in "MLCZ":
                    res.append(t)
                else:
                    nums.append(float(t))
                    if len(nums) == 2:
                        res.append("%s %s" % (f(cursor + nums[0] * sx), f(y + nums[1] * sy)))
                        nums = []
            out.append(" ".join(res))
        cursor += width * sx + gap
    return out, cursor - gap - x


def logo_title(p, cx, y, sx=2.3, sy=3.0, gap=7.0):
    _, width = word_paths("VELLMOOR", 0, 0, sx, sy, gap)
    paths, _ = word_paths("VELLMOOR", cx - width / 2, y, sx, sy, gap)
    d = " ".join(paths)
    fill = p.lin([(0, "#ffffff"), (0.5, "#e3dcff"), (1, "#a996ff")], 0, y, 0, y + 14 * sy)
    return (path(d, stroke=INK, width=13, extra=' transform="translate(0 4)"')
            + path(d, stroke=INK, width=13)
            + path(d, stroke="#4526b8", width=8.5, extra=' transform="translate(0 1.5)"')
            + path(d, stroke=fill, width=7))


@picture("CreditLogo")
def credit_logo():
    p = Pic(270, 168, "cl")
    p.add(rect(4, 6, 262, 156, 30, fill=p.lin([(0, "#2a1870"), (1, "#140a38")], 0, 6, 0, 162)))
    p.add(glow(p, 135, 70, 120, "#8d6cff", 0.55, ry=70))
    p.add(stars(p, Rand(12), 14, 12, 242, 70, 22, 1.5, sparkles=3))
    p.add(gem_folk(p, 92, 58, 52, "red", mood="smile", eyes="look_right", arms="wave"))
    p.add(gem_folk(p, 178, 58, 52, "blue", mood="smile", eyes="look_left", arms="wave"))
    p.add(sparkle(135, 40, 9, WHITE))
    p.add(logo_title(p, 135, 104))
    p.add(rect(4, 6, 262, 156, 30, stroke="#bbc2ff", width=3))
    return p


@picture("CreditLine")
def credit_line():
    p = Pic(164, 48, "cli")
    for s in (-1, 1):
        p.add(path("M%s 24 L%s 24" % (f(82 + s * 18), f(82 + s * 72)), stroke="#9e8cf2", width=3))
        p.add(poly([(82 + s * 76, 24), (82 + s * 70, 19), (82 + s * 64, 24), (82 + s * 70, 29)], fill="#9e8cf2"))
    p.add(cut_gem(p, 68, 24, 18, "red", glow_on=False))
    p.add(cut_gem(p, 96, 24, 18, "blue", glow_on=False))
    return p


def profile_button(prefix, draw_icon):
    p = Pic(150, 46, prefix)
    p.add(capsule_button(p, 3, 3, 144, 38, "#7b5cff", "#4526b8"))
    p.add(draw_icon(p))
    # An arrow out of a box: the link opens outside the game.
    p.add(icon_stroke("M96 16 L104 16 M112 24 L112 30 L96 30 L96 16", 2.4, WHITE))
    p.add(icon_stroke("M103 23 L113 13 M107 13 L113 13 L113 19", 2.4, WHITE))
    return p


@picture("ZebrinButton")
def zebrin_button():
    def brush(p):
        return (path("M58 14 C70 14 72 30 60 32 C54 33 50 30 52 26 C54 22 48 24 46 22 C44 14 52 14 58 14 Z", fill="#fff1b0", stroke=INK, width=2.2)
                + circle(55, 19, 2.2, fill="#ff3559") + circle(62, 20, 2.2, fill="#369eff") + circle(64, 26, 2.2, fill="#5fd19a"))
    return profile_button("zb", brush)


@picture("OlvastButton")
def olvast_button():
    def code(p):
        return icon_stroke("M52 16 L45 23 L52 30 M64 16 L71 23 L64 30 M60 14 L56 32", 2.6, WHITE)
    return profile_button("ob", code)
