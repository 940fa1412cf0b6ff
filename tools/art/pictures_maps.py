"""The three level maps, the level buttons, the player marker and the sealed map.

The maps are drawn on a 1000 x 1200 canvas (shown 0.95 screen widths wide). The seven level
buttons are laid over a map at fixed fractions of its size; for a 390-point screen their centres
fall on LEVEL_SPOTS below, and each map's road runs through them from the bottom to the top.
"""

import math

from artlib import (INK, WHITE, GOLD, GOLD_DARK, MINT, SIDES, Pic, Rand, rect, circle, ellipse, path, poly, group,
                    glow, sparkle, stars, smooth, sample_curve, gem_folk, soft_shadow, cut_gem, f)
from registry import picture

MAP_W, MAP_H = 1000, 1200
SHOWN_W, SHOWN_H = 370, 444

# Centres of the level buttons 1..7 on the map canvas (see resources/STYLE.md for the sums).
LEVEL_SPOTS = [(329, 968), (449, 822), (579, 746), (704, 604), (533, 481), (357, 391), (216, 233)]
# Everything of a scene stays inside this box; the map's rim, drawn last, hides its square corners.
IN_X0, IN_Y0, IN_X1, IN_Y1 = 24, 24, 976, 1176
ROAD = [(300, IN_Y1)] + LEVEL_SPOTS + [(120, IN_Y0)]


def near_road(x, y, samples, clearance):
    return any((x - sx) ** 2 + (y - sy) ** 2 < clearance ** 2 for sx, sy in samples)


def frame(p, inner):
    """The map's card: the scene, a soft inner vignette, then the rim over the scene's edges."""
    out = [rect(14, 14, MAP_W - 28, MAP_H - 28, 56, fill="#2a1870")]
    out.append(inner)
    out.append(rect(IN_X0, IN_Y0, IN_X1 - IN_X0, IN_Y1 - IN_Y0, 40,
                    fill=p.rad([(0, "#000000", 0), (0.75, "#000000", 0), (1, "#000000", 0.45)], 500, 600, 720, sy=1.2)))
    out.append(rect(14, 14, MAP_W - 28, MAP_H - 28, 56, stroke=INK, width=28))
    out.append(rect(14, 14, MAP_W - 28, MAP_H - 28, 56, stroke="#bbc2ff", width=11))
    out.append(rect(36, 36, MAP_W - 72, 50, 25, fill=p.lin([(0, WHITE, 0.2), (1, WHITE, 0)], 0, 36, 0, 86)))
    return "".join(out)


def card_ground(p, stops):
    """The scene's ground: the card's inner area, filled top to bottom with `stops`."""
    return rect(24, 24, MAP_W - 48, MAP_H - 48, 50, fill=p.lin(stops, 0, 0, 0, MAP_H))


def road(p, edge, top, dash):
    d = smooth(ROAD)
    return (path(d, stroke=INK, width=92, cap="butt") + path(d, stroke=edge, width=80, cap="butt")
            + path(d, stroke=top, width=62, cap="butt") + path(d, stroke=dash, width=8, opacity=0.7, cap="butt", extra=' stroke-dasharray="26 30"'))


def pine(x, y, s, dark, light):
    out = [ellipse(x, y + s * 0.05, s * 0.45, s * 0.12, fill="#000000", opacity=0.3)]
    out.append(rect(x - s * 0.07, y - s * 0.25, s * 0.14, s * 0.3, 3, fill="#3a2340", stroke=INK, width=4))
    for i, (w, h) in enumerate(((0.5, 0.55), (0.4, 0.5), (0.28, 0.42))):
        base = y - s * 0.2 - i * s * 0.3
        pts = [(x - s * w, base), (x, base - s * h), (x + s * w, base)]
        out.append(poly(pts, fill=dark, stroke=INK, width=5))
        out.append(poly([(x - s * w + 6, base - 3), (x, base - s * h + 6), (x - s * w * 0.1, base - 3)], fill=light))
    return "".join(out)


def bush(x, y, s, dark, light):
    out = [ellipse(x, y + s * 0.25, s * 0.7, s * 0.15, fill="#000000", opacity=0.25)]
    for dx, dy, r in ((-0.35, 0, 0.4), (0.35, 0.02, 0.38), (0, -0.2, 0.48)):
        out.append(circle(x + dx * s, y + dy * s, r * s, fill=dark, stroke=INK, width=5))
    out.append(circle(x - 0.1 * s, y - 0.3 * s, 0.18 * s, fill=light, opacity=0.8))
    return "".join(out)


def rock(x, y, s, fill, light):
    pts = [(x - s, y), (x - s * 0.7, y - s * 0.6), (x + s * 0.1, y - s * 0.8), (x + s * 0.8, y - s * 0.4), (x + s, y)]
    return (ellipse(x, y + 2, s * 1.1, s * 0.22, fill="#000000", opacity=0.3) + poly(pts, fill=fill, stroke=INK, width=5)
            + poly([(x - s * 0.6, y - s * 0.5), (x + s * 0.05, y - s * 0.7), (x - s * 0.1, y - s * 0.3)], fill=light, opacity=0.7))


def scatter(rand, samples, count, clearance, margin=90, avoid=()):
    spots = []
    tries = 0
    while len(spots) < count and tries < count * 60:
        tries += 1
        x, y = rand.uniform(margin, MAP_W - margin), rand.uniform(margin + 40, MAP_H - margin)
        if near_road(x, y, samples, clearance) or any(a(x, y) for a in avoid):
            continue
        if any((x - sx) ** 2 + (y - sy) ** 2 < 85 ** 2 for sx, sy in spots):
            continue
        spots.append((x, y))
    return sorted(spots, key=lambda s: s[1])


def decorate(rand, spots, table):
    """One item per spot, chosen by the first (threshold, draw) whose threshold exceeds a random draw."""
    out = []
    for x, y in spots:
        kind = rand.next()
        draw = next(d for limit, d in table if kind < limit)
        out.append(draw(x, y))
    return "".join(out)


def valley_scene(p):
    rand = Rand(101)
    samples = sample_curve(ROAD)
    out = [card_ground(p, [(0, "#1b3f66"), (0.35, "#1f5a5e"), (1, "#173c3a")])]
    out.append(glow(p, 800, 170, 140, "#f1e9ff", 0.35))
    out.append(circle(800, 170, 56, fill="#fffaf0"))
    out.append(stars(p, rand, 60, 50, 880, 200, 40, 4, sparkles=4))
    # Rolling meadows, back to front.
    for base, top, low in ((300, "#2f7a6a", "#1f5a52"), (520, "#348a6e", "#215e4e"), (800, "#3f9a72", "#246049"), (1040, "#4aa878", "#2a6a4c")):
        pts = [(x, base + 50 * math.sin(x / 170 + base) + rand.uniform(-20, 20)) for x in range(24, 977, 119)]
        out.append(path(smooth(pts) + " L976 1176 L24 1176 Z", fill=p.lin([(0, top), (1, low)], 0, base - 60, 0, base + 300), stroke=INK, width=5))
    # A pond by the start.
    out.append(ellipse(760, 1020, 150, 60, fill=INK))
    out.append(ellipse(760, 1016, 140, 52, fill=p.lin([(0, "#8fd0ff"), (1, "#2a6fd0")], 0, 964, 0, 1068)))
    out.append(ellipse(720, 1000, 60, 10, fill=WHITE, opacity=0.35))
    out.append(road(p, "#8a6a4a", "#e8d4a8", "#b89468"))
    spots = scatter(rand, samples, 26, 130, avoid=(lambda x, y: (x - 760) ** 2 / 180 ** 2 + (y - 1016) ** 2 / 80 ** 2 < 1,))
    out.append(decorate(rand, spots, [
        (0.55, lambda x, y: pine(x, y, rand.uniform(90, 130), "#1f6b52", "#3fbf8f")),
        (0.85, lambda x, y: bush(x, y, rand.uniform(40, 60), "#2f8a5e", "#7fe0a8")),
        (1.0, lambda x, y: rock(x, y, rand.uniform(26, 40), "#6a6aa0", "#b9b9e6"))]))
    # Fireflies.
    for _ in range(14):
        x, y = rand.uniform(80, 920), rand.uniform(300, 1150)
        out.append(glow(p, x, y, 22, "#f7ff9a", 0.7))
        out.append(circle(x, y, 4, fill="#fbffd0"))
    return "".join(out)


RIVER = [(24, 540), (260, 590), (640, 672), (976, 628)]
STREAM = [(24, 170), (200, 150), (300, 140), (560, 112), (976, 100)]


def river_scene(p):
    rand = Rand(202)
    samples = sample_curve(ROAD)
    river_samples = sample_curve(RIVER) + sample_curve(STREAM)
    out = [card_ground(p, [(0, "#2b2a6e"), (0.5, "#36507a"), (1, "#2a5a5e")])]
    out.append(stars(p, rand, 60, 50, 880, 120, 26, 4, sparkles=3))
    for base, top, low in ((420, "#3f5f8a", "#2c4670"), (820, "#3f7a7a", "#2a5a5a"), (1080, "#4a8a76", "#2f6450")):
        pts = [(x, base + 40 * math.sin(x / 140 + base) + rand.uniform(-15, 15)) for x in range(24, 977, 119)]
        out.append(path(smooth(pts) + " L976 1176 L24 1176 Z", fill=p.lin([(0, top), (1, low)], 0, base - 60, 0, base + 300), stroke=INK, width=5))
    # The river and a stream, both with banks, ripples and light.
    for line, width in ((RIVER, 150), (STREAM, 80)):
        d = smooth(line)
        out.append(path(d, stroke=INK, width=width + 24, cap="butt"))
        out.append(path(d, stroke="#c9b48a", width=width + 12, cap="butt"))
        out.append(path(d, stroke="#1f5fc0", width=width, cap="butt"))
        out.append(path(d, stroke="#369eff", width=width * 0.7, cap="butt"))
        out.append(path(d, stroke="#8fd0ff", width=width * 0.12, opacity=0.6, extra=' stroke-dasharray="40 70"'))
    out.append(road(p, "#6a5a8a", "#d9cfee", "#a398c8"))
    # A wooden bridge where the road crosses the river, stepping stones over the stream.
    bx, by = 642, 674
    angle = math.degrees(math.atan2(604 - 746, 704 - 579))
    planks = [rect(-110, -46, 220, 92, 14, fill=INK)]
    planks.append(rect(-104, -40, 208, 80, 10, fill="#8a5a3a"))
    for i in range(9):
        planks.append(rect(-100 + i * 22.5, -40, 18, 80, 4, fill="#c08a5a", stroke="#5a3420", width=3))
    planks.append(rect(-110, -56, 220, 16, 8, fill="#6a3f24", stroke=INK, width=5))
    planks.append(rect(-110, 40, 220, 16, 8, fill="#6a3f24", stroke=INK, width=5))
    out.append(group(planks, transform="translate(%s %s) rotate(%s)" % (f(bx), f(by), f(angle))))
    stream_cross = min(sample_curve(ROAD), key=lambda s: min((s[0] - a) ** 2 + (s[1] - b) ** 2 for a, b in sample_curve(STREAM)))
    for dx, dy in ((-50, 22), (0, 0), (50, -22)):
        out.append(ellipse(stream_cross[0] + dx, stream_cross[1] + dy, 30, 18, fill="#9a96c0", stroke=INK, width=5))
    out.append(decorate(rand, scatter(rand, samples + river_samples, 20, 125), [
        (0.45, lambda x, y: pine(x, y, rand.uniform(90, 120), "#2a5a6a", "#5fa8b8")),
        (0.75, lambda x, y: rock(x, y, rand.uniform(26, 40), "#5a5a96", "#a9a9e0")),
        (1.0, lambda x, y: bush(x, y, rand.uniform(36, 52), "#2f7a6a", "#7fd0c0"))]))
    # Reeds and a little boat.
    for x, y in ((120, 560), (420, 600), (880, 600), (950, 650)):
        out.append(path("M%s %s l-8 -50 M%s %s l6 -60 M%s %s l16 -44" % (f(x), f(y), f(x + 8), f(y), f(x + 16), f(y)), stroke="#3f9a72", width=6))
        out.append(ellipse(x + 14, y - 60, 6, 14, fill="#8a5a3a", stroke=INK, width=3))
    out.append(group([path("M-50 0 Q0 34 50 0 Z", fill="#a36a3a", stroke=INK, width=5), path("M0 -4 L0 -60 L34 -14 Z", fill="#f1e9ff", stroke=INK, width=4)],
                     transform="translate(300 590) rotate(12)"))
    for _ in range(10):
        x, y = rand.uniform(60, 940), rand.uniform(500, 700)
        if not near_road(x, y, samples, 80):
            out.append(sparkle(x, y, 10, WHITE, 0.7))
    return "".join(out)


def hot_scene(p):
    rand = Rand(303)
    samples = sample_curve(ROAD)
    out = [card_ground(p, [(0, "#3a0f3a"), (0.4, "#4a1a2e"), (1, "#2a0f24")])]
    out.append(glow(p, 760, 230, 200, "#ff6a3a", 0.45))
    # A volcano at the top right, smoking and glowing.
    out.append(poly([(560, 360), (740, 130), (860, 130), (976, 300), (976, 380), (560, 380)], fill="#2a1020", stroke=INK, width=6))
    out.append(poly([(740, 130), (800, 150), (860, 130), (830, 220), (800, 170), (770, 240)], fill="#ff7a2a", stroke=INK, width=5))
    for i, (x, y, r) in enumerate(((800, 100, 46), (760, 70, 34), (850, 72, 30))):
        out.append(circle(x, y, r, fill="#6a4a6a", opacity=0.6))
    for base, top, low in ((380, "#5a1e36", "#3a1226"), (700, "#6a2438", "#421428"), (1000, "#7a2c3a", "#4a182a")):
        pts = [(x, base + 45 * math.sin(x / 150 + base) + rand.uniform(-15, 15)) for x in range(24, 977, 119)]
        out.append(path(smooth(pts) + " L976 1176 L24 1176 Z", fill=p.lin([(0, top), (1, low)], 0, base - 60, 0, base + 300), stroke=INK, width=5))
    # Lava rivers.
    for line, width in (([(976, 300), (860, 420), (880, 560), (976, 700)], 60), ([(24, 640), (140, 700), (200, 860), (80, 1000), (24, 1060)], 70),
                        ([(976, 900), (900, 960), (860, 1100), (900, 1176)], 50)):
        d = smooth(line)
        out.append(path(d, stroke=INK, width=width + 20, cap="butt"))
        out.append(path(d, stroke="#c0284c", width=width + 6, cap="butt"))
        out.append(path(d, stroke="#ff7a2a", width=width, cap="butt"))
        out.append(path(d, stroke="#ffd36b", width=width * 0.3, opacity=0.8, cap="butt"))
        for x, y in [s for s in sample_curve(line, 3)[1::2] if 130 < s[0] < 870 and 130 < s[1] < 1070]:
            out.append(glow(p, x, y, width * 1.6, "#ff7a2a", 0.35))
    out.append(road(p, "#3a2030", "#8a6a7a", "#ffb36b"))
    out.append(decorate(rand, scatter(rand, samples, 18, 120), [
        (0.5, lambda x, y: rock(x, y, rand.uniform(28, 44), "#3a1f3a", "#8a5a7a")),
        (0.8, lambda x, y: _obsidian(p, x, y, rand.uniform(60, 90))),
        (1.0, lambda x, y: _dead_tree(x, y, rand.uniform(70, 100)))]))
    for _ in range(22):
        x, y = rand.uniform(60, 940), rand.uniform(120, 1150)
        out.append(glow(p, x, y, 14, "#ffb36b", 0.8))
        out.append(circle(x, y, 3, fill="#ffe0a0"))
    return "".join(out)


def _obsidian(p, x, y, h):
    w = h * 0.4
    return (ellipse(x, y, w * 0.9, w * 0.25, fill="#000000", opacity=0.3)
            + poly([(x - w / 2, y), (x - w * 0.1, y - h), (x + w / 2, y)], fill="#2a1030", stroke=INK, width=5)
            + poly([(x - w / 2 + 4, y - 2), (x - w * 0.1, y - h + 8), (x - w * 0.15, y - 2)], fill="#ff5a7a", opacity=0.55)
            + glow(p, x, y - h * 0.3, h * 0.4, "#ff5a3a", 0.25))


def _dead_tree(x, y, s):
    d = "M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s" % (
        f(x), f(y), f(x), f(y - s), f(x), f(y - s * 0.6), f(x - s * 0.3), f(y - s * 0.85), f(x), f(y - s * 0.45), f(x + s * 0.28), f(y - s * 0.7))
    return ellipse(x, y, s * 0.3, s * 0.07, fill="#000000", opacity=0.3) + path(d, stroke=INK, width=16) + path(d, stroke="#5a3040", width=9)


def make_map(prefix, scene):
    p = Pic(SHOWN_W, SHOWN_H, prefix, view=(0, 0, MAP_W, MAP_H))
    p.add(frame(p, scene(p)))
    return p


@picture("LevelMapOne")
def level_map_one():
    return make_map("m1", valley_scene)


@picture("LevelMapTwo")
def level_map_two():
    return make_map("m2", river_scene)


@picture("LevelMapThree")
def level_map_three():
    return make_map("m3", hot_scene)


@picture("sealedMap")
def sealed_map():
    p = Pic(SHOWN_W, SHOWN_H, "sm", view=(0, 0, MAP_W, MAP_H))
    rand = Rand(404)
    inner = [card_ground(p, [(0, "#2a1a5e"), (1, "#140a38")])]
    inner.append(stars(p, rand, 60, 60, 880, 1080, 70, 4, "#b9a8ff", sparkles=5))
    # Chains crossing the card.
    for x1, y1, x2, y2 in ((40, 140, 960, 1060), (960, 140, 40, 1060)):
        n = 18
        for i in range(n):
            t = (i + 0.5) / n
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
            rx, ry = (34, 16) if i % 2 == 0 else (30, 8)
            inner.append(ellipse(x, y, rx, ry, stroke=INK, width=14, extra=' transform="rotate(%s %s %s)"' % (f(ang), f(x), f(y))))
            inner.append(ellipse(x, y, rx, ry, stroke="#9a96c0", width=8, extra=' transform="rotate(%s %s %s)"' % (f(ang), f(x), f(y))))
    # The plate for the two lines of text, centred on the card where the page centres them, and
    # the gem lock above it.
    inner.append(rect(150, 450, 700, 300, 60, fill=INK, opacity=0.9))
    inner.append(rect(160, 460, 680, 280, 52, fill=p.lin([(0, "#3b2184"), (1, "#1d1250")], 0, 460, 0, 740)))
    inner.append(rect(160, 460, 680, 280, 52, stroke="#8d6cff", width=6))
    gy = 280
    inner.append(glow(p, 500, gy - 4, 220, "#ff5a7a", 0.35))
    inner.append(circle(500, gy + 6, 130, fill=INK))
    inner.append(circle(500, gy, 118, fill=p.rad([(0, "#ff8fa8"), (0.6, "#c0284c"), (1, "#7a0f2e")], 460, gy - 44, 160)))
    for i in range(12):
        a = math.radians(i * 30)
        inner.append(circle(500 + 112 * math.cos(a), gy + 112 * math.sin(a), 22, fill="#c0284c", stroke=INK, width=5))
    inner.append(circle(500, gy, 96, fill=p.rad([(0, "#ff8fa8"), (0.6, "#c0284c"), (1, "#7a0f2e")], 460, gy - 44, 140), stroke=INK, width=6))
    # A keyhole pressed into the seal.
    inner.append(circle(500, gy - 18, 28, fill="#4a0a20"))
    inner.append(poly([(486, gy - 4), (514, gy - 4), (526, gy + 58), (474, gy + 58)], fill="#4a0a20"))
    inner.append(ellipse(460, gy - 52, 30, 14, fill=WHITE, opacity=0.4, extra=' transform="rotate(-30 460 %s)"' % f(gy - 52)))
    p.add(frame(p, "".join(inner)))
    return p


# --- Level buttons: a round pedestal whose top face carries the level's number.

def pedestal(p, top_light, top_dark, side_light, side_dark, rim):
    out = [soft_shadow(p, 50, 88, 46, 12, 0.55)]
    out.append(path("M6 38 L6 64 A44 28 0 0 0 94 64 L94 38 Z", fill=INK, stroke=INK, width=6))
    out.append(path("M8 38 L8 64 A42 26 0 0 0 92 64 L92 38 Z", fill=p.lin([(0, side_light), (0.5, side_dark), (1, side_light)], 8, 0, 92, 0)))
    out.append(path("M8 64 A42 26 0 0 0 92 64", stroke=WHITE, width=2, opacity=0.2))
    out.append(ellipse(50, 37, 44, 28, fill=INK))
    out.append(ellipse(50, 36, 42, 26, fill=rim))
    out.append(ellipse(50, 37, 35, 20.5, fill=p.rad([(0, top_light), (1, top_dark)], 42, 28, 40)))
    out.append(ellipse(40, 26, 16, 5, fill=WHITE, opacity=0.45))
    return "".join(out)


@picture("LevelUnlockedButton")
def level_unlocked():
    p = Pic(100, 100, "lu")
    p.add(pedestal(p, "#9d86ff", "#5b3fd6", "#4526b8", "#2a1478", "#bbc2ff"))
    p.add(sparkle(84, 20, 5, WHITE, 0.9))
    return p


@picture("CurrentLevelCell")
def current_level():
    p = Pic(100, 100, "cl")
    p.add(glow(p, 50, 50, 50, GOLD, 0.7))
    p.add(pedestal(p, "#fff1b0", "#ffb347", "#c98a1c", "#7a4a0a", "#fff7d6"))
    p.add(ellipse(50, 36, 45, 29, stroke=MINT, width=3, opacity=0.9))
    for x, y, s in ((10, 16, 6), (90, 12, 7), (94, 50, 4)):
        p.add(sparkle(x, y, s, WHITE))
    return p


@picture("LockedLevel")
def locked_level():
    p = Pic(100, 100, "ll")
    p.add(pedestal(p, "#6a6490", "#3a3560", "#3a3560", "#221e40", "#8a86b0"))
    # Padlock on the top face.
    p.add(path("M41 34 L41 26 A9 9 0 0 1 59 26 L59 34", stroke=INK, width=8))
    p.add(path("M41 34 L41 26 A9 9 0 0 1 59 26 L59 34", stroke="#c9c6e6", width=4))
    p.add(rect(36, 31, 28, 22, 5, fill=p.lin([(0, GOLD), (1, GOLD_DARK)], 0, 31, 0, 53), stroke=INK, width=3))
    p.add(circle(50, 40, 3.4, fill=INK))
    p.add(rect(48.6, 41, 2.8, 7, 1.4, fill=INK))
    p.add(rect(39, 33, 10, 3, 1.5, fill=WHITE, opacity=0.55))
    return p


@picture("LevelPlayer")
def level_player():
    p = Pic(100, 100, "lp")
    # Stands high in its frame: the level button draws it over the top of its number.
    p.add(gem_folk(p, 50, 45, 56, "red", mood="smile", eyes="open", arms="wave"))
    p.add(sparkle(86, 18, 6, WHITE))
    return p
