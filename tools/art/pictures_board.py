"""Board cells, target marks and selection rings."""

from artlib import (INK, MINT, GOLD, WHITE, SIDES, Pic, Rand, rect, circle, ellipse, path, poly, glow, sparkle, f)
from registry import picture

# Cell pictures are stretched into a slot one cell wide and 6 % taller, so the tile has a visible
# front edge below its top face; neighbouring tiles touch, the margin draws the grout.
CELL_W, CELL_H = 100, 106
TOP_H = 92

TILE_TONES = {
    1: ("#3d2c93", "#2a1b70", "#1d1254"),
    2: ("#3a2a8e", "#28196b", "#1b1150"),
    3: ("#41309a", "#2c1d74", "#1e1357"),
    4: ("#392a8a", "#271a68", "#1a104d"),
}


def tile(p, variant):
    top, low, edge = TILE_TONES[variant]
    m = 3.0
    out = []
    # Front edge (the slab's thickness) and the grout shadow.
    out.append(rect(m, m + 8, CELL_W - 2 * m, TOP_H, 15, fill="#0c0626"))
    out.append(rect(m, m + 5, CELL_W - 2 * m, TOP_H, 15, fill=edge))
    # Top face with a soft bevel.
    out.append(rect(m, m, CELL_W - 2 * m, TOP_H, 15, fill=p.lin([(0, top), (1, low)], 0, m, 0, m + TOP_H)))
    out.append(rect(m + 3, m + 3, CELL_W - 2 * m - 6, TOP_H - 6, 12, fill=p.lin([(0, top), (0.5, low), (1, low)], 0, m, 0, m + TOP_H)))
    out.append(rect(m + 1.5, m + 1.5, CELL_W - 2 * m - 3, TOP_H - 3, 13.5, stroke="#7a66e8", width=1.6, opacity=0.55))
    out.append(rect(m + 8, m + 4, CELL_W - 2 * m - 16, 14, 7, fill=p.lin([(0, WHITE, 0.22), (1, WHITE, 0)], 0, m + 4, 0, m + 18)))
    rand = Rand(variant * 7919)
    if variant == 1:
        out.append(path("M14 70 L70 14 L82 14 L22 74 Z", fill=WHITE, opacity=0.05))
    elif variant == 2:
        for _ in range(5):
            x, y = rand.uniform(18, 82), rand.uniform(22, 80)
            out.append(circle(x, y, rand.uniform(0.8, 1.6), fill="#c9bfff", opacity=rand.uniform(0.35, 0.7)))
        out.append(sparkle(72, 28, 4.5, "#d9d2ff", 0.7))
    elif variant == 3:
        out.append(poly([(50, 34), (64, 49), (50, 64), (36, 49)], stroke="#7f6cf0", width=1.8, opacity=0.45))
        out.append(poly([(50, 42), (57, 49), (50, 56), (43, 49)], fill="#7f6cf0", opacity=0.25))
    elif variant == 4:
        out.append(path("M20 78 Q30 66 28 58 M28 66 L38 62", stroke="#120a38", width=1.6, opacity=0.55))
        out.append(ellipse(76, 76, 8, 4, fill="#3fbf9f", opacity=0.22))
        out.append(ellipse(70, 80, 5, 2.5, fill="#3fbf9f", opacity=0.18))
    return "".join(out)


for _variant in (1, 2, 3, 4):
    def _make(variant=_variant):
        p = Pic(CELL_W, CELL_H, "c%d" % variant)
        p.add(tile(p, variant))
        return p
    picture("Unselected cell %d" % _variant)(_make)


def target_mark(p, color, dashed):
    out = [rect(4, 4, 92, 92, 16, fill=p.rad([(0, color, 0.05), (0.7, color, 0.22), (1, color, 0.5)], 50, 50, 62))]
    if dashed:
        out.append(rect(8, 8, 84, 84, 13, stroke=color, width=4.5, extra=' stroke-dasharray="13 9"'))
        out.append(poly([(50, 38), (62, 50), (50, 62), (38, 50)], fill=color, stroke=INK, width=2.2, opacity=0.95))
        out.append(poly([(50, 41), (56, 47), (50, 49)], fill=WHITE, opacity=0.7))
    else:
        out.append(rect(7, 7, 86, 86, 14, stroke=color, width=5))
        out.append(rect(12, 12, 76, 76, 10, stroke=WHITE, width=1.5, opacity=0.5))
        out.append(circle(50, 50, 10, fill=color, stroke=INK, width=2.2))
        out.append(circle(47, 47, 3.5, fill=WHITE, opacity=0.8))
    return "".join(out)


@picture("Highlighted")
def highlighted():
    p = Pic(100, 100, "hl")
    p.add(target_mark(p, MINT, dashed=False))
    return p


@picture("OuterHighlighted")
def outer_highlighted():
    p = Pic(100, 100, "ohl")
    p.add(target_mark(p, GOLD, dashed=True))
    return p


def selection_ring(p, side):
    c = SIDES[side]
    cx = cy = 65
    out = [glow(p, cx, cy, 64, c["light"], 0.55)]
    out.append(circle(cx, cy, 47, stroke=c["light"], width=9, opacity=0.9))
    out.append(circle(cx, cy, 47, stroke=WHITE, width=3.5))
    for a, s in ((-45, 7), (135, 5.5), (60, 4)):
        import math
        x, y = cx + 47 * math.cos(math.radians(a)), cy + 47 * math.sin(math.radians(a))
        out.append(sparkle(x, y, s * 1.6, WHITE, 0.95))
    return "".join(out)


@picture("EllipseRed")
def ellipse_red():
    p = Pic(130, 130, "er")
    p.add(selection_ring(p, "red"))
    return p


@picture("EllipseBlue")
def ellipse_blue():
    p = Pic(130, 130, "eb")
    p.add(selection_ring(p, "blue"))
    return p
