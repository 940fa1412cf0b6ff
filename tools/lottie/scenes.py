"""The larger animations: the drifting night particles, the logo emblem and the red hero."""

import math
import random

from gems import PALETTES, gem_shapes
from lottie import (EASE_IN_OUT, EASE_OUT, LINEAR, anim, document, ellipse, fill, group, layer,
                    linear_gradient, path, polygon_points, rect, sparkle_points, stroke)

# --- particles ---------------------------------------------------------------------------------

def particles():
    """A few tiny, faint four-point sparkles that wink in and out while drifting slowly: glints of
    starlight in the air, too small and too faint to hide a gem, a count or a button. Cheap to draw
    every frame; the loop is seamless."""
    width, height, frames, fps = 390, 844, 360, 30
    rng = random.Random(7)
    colours = ["#fff6dc", "#dcecff", "#f1e4ff"]
    layers = []
    for i in range(12):
        x, y = rng.uniform(14, width - 14), rng.uniform(30, height - 30)
        size = rng.uniform(2.5, 4.5)
        colour = colours[i % len(colours)]
        drift_x, drift_y = rng.uniform(-10, 10), rng.uniform(-24, -10)
        shapes = [group("spark", [path(sparkle_points(0, 0, size, size * 0.22)), fill(colour)])]
        # Out and back along the same short path, so the end of the loop meets its start.
        position = anim([(0, [x, y]), (frames // 2, [x + drift_x, y + drift_y]), (frames, [x, y])],
                        spatial=True)
        # Each sparkle shows for about a second and a half of the twelve, then is gone.
        start = rng.randrange(0, frames - 50)
        peak = rng.uniform(35, 55)
        opacity = anim([(0, [0]), (start, [0]), (start + 20, [peak]), (start + 45, [0]), (frames, [0])],
                       EASE_IN_OUT)
        turn = anim([(0, [0]), (frames, [90])], LINEAR)
        layers.append(layer(f"spark{i}", shapes, frames, 0, p=position, o=opacity, r=turn))
    return document("particles", width, height, frames, fps, layers)


# --- logo --------------------------------------------------------------------------------------

def _moon(cx, cy, r):
    """A crescent: a pale disc with a darker disc biting into it."""
    return [group("bite", [ellipse(cx + r * 0.42, cy - r * 0.22, r * 1.7, r * 1.7), fill("#231a5c")]),
            group("moon", [ellipse(cx, cy, r * 2, r * 2), fill("#fbe7a6")])]


def logo2():
    width, height, frames, fps = 400, 300, 120, 30
    cx, cy = 200, 150
    orbit = []
    for i in range(3):
        angle = math.radians(-90 + i * 120)
        x, y = cx + math.cos(angle) * 128, cy + math.sin(angle) * 112
        orbit.append(group(f"star{i}", [path(sparkle_points(x, y, 14, 3.2)), fill("#fff3c4")]))
        angle2 = math.radians(-30 + i * 120)
        x2, y2 = cx + math.cos(angle2) * 132, cy + math.sin(angle2) * 116
        orbit.append(group(f"dot{i}", [ellipse(x2, y2, 7, 7), fill("#c9b8ff")]))
    # Three-fold stars turn a third of a circle per loop, so the loop has no seam.
    stars = layer("orbit", orbit, frames, 0, a=(cx, cy), p=(cx, cy),
                  r=anim([(0, [0]), (frames, [120])], LINEAR))

    def gem(side, x, tilt, phase):
        bob = [(0, [x, cy + 6]), (frames // 2, [x, cy - 4]), (frames, [x, cy + 6])]
        if phase:
            bob = [(0, [x, cy - 4]), (frames // 2, [x, cy + 6]), (frames, [x, cy - 4])]
        return layer(f"{side}-gem", gem_shapes(side, 100, 100, 62), frames, 0, a=(100, 100),
                     p=anim(bob, spatial=True), r=tilt, s=(100, 100))

    red = gem("red", cx - 52, -14, False)
    blue = gem("blue", cx + 52, 14, True)
    centre_star = layer("spark", [group("spark", [path(sparkle_points(0, 0, 26, 5)), fill("#ffffff")]),
                                  group("spark-glow", [ellipse(0, 0, 40, 40), fill("#fff3c4", 35)])],
                        frames, 0, p=(cx, cy - 70),
                        s=anim([(0, [70, 70]), (30, [115, 115]), (60, [70, 70]), (90, [115, 115]),
                                (frames, [70, 70])]),
                        r=anim([(0, [0]), (frames, [90])], LINEAR))
    badge_items = [group("rim", [ellipse(cx, cy, 236, 236), stroke("#f2c86b", 8)]),
                   group("rim-inner", [ellipse(cx, cy, 218, 218), stroke("#8a6cff", 3, 70)])]
    badge_items += _moon(cx - 58, cy - 58, 30)
    for i, (sx, sy, s) in enumerate([(cx + 60, cy - 72, 5), (cx + 84, cy - 40, 3.5),
                                     (cx - 90, cy + 30, 4), (cx + 30, cy + 84, 3)]):
        badge_items.append(group(f"tiny{i}", [path(sparkle_points(sx, sy, s * 2, s * 0.5)),
                                              fill("#ffffff", 80)]))
    badge_items.append(group("disc", [ellipse(cx, cy, 224, 224),
                                      linear_gradient([(0, "#3a2a8c"), (0.6, "#231a5c"),
                                                       (1, "#120b33")],
                                                      (cx, cy - 112), (cx, cy + 112))]))
    badge = layer("badge", badge_items, frames, 0, a=(cx, cy), p=(cx, cy),
                  s=anim([(0, [100, 100]), (frames // 2, [102, 102]), (frames, [100, 100])]))
    return document("logo2", width, height, frames, fps, [stars, centre_star, blue, red, badge])


# --- the red hero ------------------------------------------------------------------------------

def _eye(x, y, mood, frames):
    white = group("white", [ellipse(x, y, 26, 30), fill("#ffffff"), stroke("#3d0414", 3)])
    pupil_y = y + (4 if mood == "sad" else 2)
    pupil = group("pupil", [ellipse(x + 1, pupil_y, 14, 16), fill("#1a0610")])
    shine = group("shine", [ellipse(x + 4, pupil_y - 4, 5, 5), fill("#ffffff")])
    items = [shine, pupil, white]
    if mood == "sad":
        lid = group("lid", [path([(x - 15, y - 16), (x + 15, y - 16), (x + 15, y - 3), (x - 15, y - 3)]),
                            fill(PALETTES["red"]["base"])])
        items = [lid] + items
    blink = anim([(0, [100, 100]), (frames - 8, [100, 100]), (frames - 4, [100, 8]),
                  (frames, [100, 100])])
    return group("eye", items, a=(x, y), p=(x, y), s=blink)


def _brow(x, y, inner_up):
    dy = -6 if inner_up else 0
    pts = [(x - 12, y), (x + 12, y + dy)] if x > 150 else [(x - 12, y + dy), (x + 12, y)]
    return group("brow", [path(pts, closed=False), stroke("#3d0414", 5)])


def _arm(side_sign, frames, raised):
    sx, sy = 150 + side_sign * 60, 160
    if raised:
        hand = (sx + side_sign * 38, sy - 62)
        swing = anim([(0, [side_sign * -12]), (frames // 2, [side_sign * 14]), (frames, [side_sign * -12])])
    else:
        hand = (sx + side_sign * 22, sy + 44)
        swing = anim([(0, [side_sign * 4]), (frames // 2, [side_sign * -6]), (frames, [side_sign * 4])])
    mid = ((sx + hand[0]) / 2 + side_sign * 8, (sy + hand[1]) / 2)
    arm = path([(sx, sy), mid, hand], closed=False,
               tangents=[((0, 0), (0, 0)), ((0, 8), (0, -8)), ((0, 0), (0, 0))])
    return group("arm", [group("hand", [ellipse(hand[0], hand[1], 20, 20), fill(PALETTES["red"]["base"]),
                                        stroke("#3d0414", 4)]),
                         group("limb", [arm, stroke("#3d0414", 7)])],
                 a=(sx, sy), p=(sx, sy), r=swing)


def _hero_items(mood, frames):
    items = []
    items.append(_eye(128, 138, mood, frames))
    items.append(_eye(172, 138, mood, frames))
    if mood == "happy":
        mouth = path([(128, 164), (172, 164), (150, 190)],
                     tangents=[((0, 0), (0, 0)), ((0, 0), (0, 0)), ((14, 0), (-14, 0))])
        items.append(group("tongue", [ellipse(150, 182, 16, 9), fill("#ff7b93")]))
        items.append(group("mouth", [mouth, fill("#3d0414"), stroke("#3d0414", 3)]))
        items.append(group("cheeks", [ellipse(112, 162, 16, 9), ellipse(188, 162, 16, 9),
                                      fill("#ffb3c0", 80)]))
    else:
        frown = path([(134, 180), (150, 172), (166, 180)], closed=False,
                     tangents=[((0, 0), (0, 0)), ((-8, 0), (8, 0)), ((0, 0), (0, 0))])
        items.append(group("frown", [frown, stroke("#3d0414", 5)]))
        items.append(_brow(124, 114, True))
        items.append(_brow(176, 114, True))
    items += gem_shapes("red", 150, 150, 78)
    return items


def _feet():
    return [group("feet", [ellipse(128, 226, 34, 16), ellipse(172, 226, 34, 16), fill("#5a0a22"),
                           stroke("#3d0414", 4)])]


def _confetti(frames, count, rng):
    colours = ["#ffd84d", "#6fd0ff", "#ff7a8c", "#a8ff9e", "#d5b8ff"]
    pieces = []
    for i in range(count):
        angle = math.radians(-160 + i * (140 / (count - 1)) + rng.uniform(-6, 6))
        dist = rng.uniform(95, 140)
        start = [150, 110]
        end = [150 + math.cos(angle) * dist, 110 + math.sin(angle) * dist + 60]
        shapes = [group("bit", [rect(0, 0, 9, 5, 1.5), fill(colours[i % len(colours)])])]
        pieces.append(layer(f"confetti{i}", shapes, frames, 0,
                            p=anim([(0, start), (frames, end)], spatial=True),
                            r=anim([(0, [0]), (frames, [rng.choice([-1, 1]) * 540])], LINEAR),
                            o=anim([(0, [0]), (4, [100]), (frames - 14, [100]), (frames, [0])])))
    return pieces


def hero_win():
    size, frames, fps = 300, 60, 30
    rng = random.Random(11)
    body = layer("hero", [_arm(-1, frames, True), _arm(1, frames, True)] + _hero_items("happy", frames),
                 frames, 0, a=(150, 232), p=anim([(0, [150, 232]), (30, [150, 200]), (frames, [150, 232])],
                                                 spatial=True),
                 s=anim([(0, [112, 90]), (8, [96, 106]), (30, [100, 100]), (52, [100, 100]),
                         (frames, [112, 90])], [EASE_OUT, EASE_OUT, EASE_IN_OUT, EASE_IN_OUT]))
    feet = layer("feet", _feet(), frames, 0, a=(150, 226), p=anim(
        [(0, [150, 226]), (30, [150, 196]), (frames, [150, 226])], spatial=True))
    shadow = layer("shadow", [group("shadow", [ellipse(150, 240, 130, 20), fill("#05010f", 40)])],
                   frames, 0, a=(150, 240), p=(150, 240),
                   s=anim([(0, [100, 100]), (30, [70, 70]), (frames, [100, 100])]))
    return document("Red Guy Win", size, size, frames, fps,
                    _confetti(frames, 12, rng) + [body, feet, shadow])


def hero_fail():
    size, frames, fps = 300, 90, 30
    body = layer("hero", [_arm(-1, frames, False), _arm(1, frames, False)] + _hero_items("sad", frames),
                 frames, 0, a=(150, 232), p=(150, 232),
                 s=anim([(0, [100, 100]), (45, [105, 94]), (frames, [100, 100])]),
                 r=anim([(0, [-4]), (45, [4]), (frames, [-4])]))
    tear = layer("tear", [group("tear", [path([(0, -9), (6, 2), (0, 8), (-6, 2)],
                                              tangents=[((0, 0), (0, 0)), ((0, -4), (0, 4)),
                                                        ((4, 0), (-4, 0)), ((0, 4), (0, -4))]),
                                         fill("#9fe0ff"), stroke("#2a6fb0", 2)])],
                 frames, 0, p=anim([(0, [118, 156]), (50, [114, 214]), (frames, [114, 214])],
                                   spatial=True),
                 o=anim([(0, [0]), (8, [100]), (40, [100]), (52, [0]), (frames, [0])]))
    cloud_items = [group("cloud", [ellipse(130, 46, 56, 40), ellipse(160, 38, 60, 50),
                                   ellipse(188, 50, 48, 34), rect(158, 58, 96, 24, 12),
                                   fill("#7d84b8"), stroke("#3b3f70", 3)])]
    cloud = layer("cloud", cloud_items, frames, 0, a=(158, 50),
                  p=anim([(0, [150, 50]), (45, [166, 50]), (frames, [150, 50])], spatial=True))
    drops = []
    for i, (x, start) in enumerate([(132, 0), (158, 30), (184, 60)]):
        # Each drop lives only during its own fall, so its path has a single segment.
        drops.append(layer(f"drop{i}", [group("drop", [ellipse(0, 0, 6, 12), fill("#9fe0ff")])],
                           frames, 0, ip=start, op=start + 30,
                           p=anim([(start, [x, 80]), (start + 30, [x, 150])], spatial=True),
                           o=anim([(start, [0]), (start + 4, [90]), (start + 22, [90]),
                                   (start + 30, [0])])))
    feet = layer("feet", _feet(), frames, 0)
    shadow = layer("shadow", [group("shadow", [ellipse(150, 240, 130, 20), fill("#05010f", 40)])],
                   frames, 0)
    return document("Red guy fail", size, size, frames, fps, [tear, cloud] + drops + [body, feet, shadow])


def all_scenes():
    return [particles(), logo2(), hero_win(), hero_fail()]
