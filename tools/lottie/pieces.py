"""The board pieces: resting, selected and side-change animations of the two gems (200 by 200)."""

from gems import PALETTES, gem_shadow, gem_shapes, halo_shapes
from lottie import (EASE_IN, EASE_IN_OUT, EASE_OUT, OVERSHOOT, anim, document, ellipse, fill,
                    group, layer, path, sparkle_points, stroke)

SIZE = 200
FPS = 60
CENTRE = (100, 100)


def _twinkle(frames, start, x, y, size=26):
    """A white four-pointed glint that blooms and fades once, starting at `start`."""
    shapes = [group("twinkle", [path(sparkle_points(x, y, size, size * 0.22)), fill("#ffffff")])]
    return layer("twinkle", shapes, frames, 0, p=(x, y), a=(x, y),
                 s=anim([(0, [0, 0]), (start, [0, 0]), (start + 12, [110, 110]),
                         (start + 26, [0, 0]), (frames, [0, 0])], EASE_IN_OUT),
                 r=anim([(0, [0]), (start, [0]), (start + 26, [90]), (frames, [90])]))


def _gem_layer(side, frames, **transform):
    return layer(f"{side}-gem", gem_shapes(side), frames, 0, a=CENTRE,
                 p=transform.pop("p", CENTRE), **transform)


def _shadow_layer(frames, **transform):
    return layer("shadow", gem_shadow(), frames, 0, a=(100, 170), p=(100, 170), **transform)


def settle(side):
    """The default look after a conversion: the gem settles with a small bounce and a glint."""
    frames = 45
    gem = _gem_layer(side, frames, s=anim([(0, [90, 90]), (22, [104, 104]), (frames, [100, 100])],
                                          [OVERSHOOT, EASE_IN_OUT]))
    return document(f"{side}Default", SIZE, SIZE, frames, FPS,
                    [_twinkle(frames, 14, 68, 62), gem, _shadow_layer(frames)])


def breathe(side, name):
    """The calm resting look: one slow breath and a glint."""
    frames = 90
    gem = _gem_layer(side, frames,
                     s=anim([(0, [100, 100]), (45, [104, 104]), (frames, [100, 100])]),
                     p=anim([(0, [100, 100]), (45, [100, 96]), (frames, [100, 100])], spatial=True))
    shadow = _shadow_layer(frames, s=anim([(0, [100, 100]), (45, [90, 90]), (frames, [100, 100])]),
                           o=anim([(0, [100]), (45, [70]), (frames, [100])]))
    return document(name, SIZE, SIZE, frames, FPS, [_twinkle(frames, 30, 70, 60), gem, shadow])


def _burst(side, frames, index, angle_deg):
    import math
    dx, dy = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))
    start = (100 + dx * 50, 100 + dy * 50)
    end = (100 + dx * 92, 100 + dy * 92)
    glow = PALETTES[side]["glow"]
    shapes = [group("spark", [path(sparkle_points(0, 0, 9, 2.4)), fill("#ffffff")]),
              group("spark-glow", [ellipse(0, 0, 14, 14), fill(glow, 70)])]
    return layer(f"spark{index}", shapes, frames, 0,
                 p=anim([(0, list(start)), (frames, list(end))], spatial=True),
                 o=anim([(0, [0]), (6, [100]), (30, [100]), (frames, [0])]),
                 s=anim([(0, [40, 40]), (12, [120, 120]), (frames, [60, 60])]))


def select(side, name):
    """The gem rises into its selected pose with a halo and a burst of sparks; the pose stays."""
    frames = 60
    gem = _gem_layer(side, frames,
                     s=anim([(0, [100, 100]), (18, [120, 120]), (frames, [110, 110])],
                            [EASE_OUT, EASE_IN_OUT]),
                     p=anim([(0, [100, 100]), (frames, [100, 92])], spatial=True))
    halo = layer("halo", halo_shapes(side), frames, 0, a=CENTRE, p=CENTRE,
                 s=anim([(0, [50, 50]), (24, [104, 104]), (frames, [96, 96])], [EASE_OUT, EASE_IN_OUT]),
                 o=anim([(0, [0]), (14, [100]), (frames, [90])]))
    sparks = [_burst(side, frames, i, -90 + i * 72) for i in range(5)]
    shadow = _shadow_layer(frames, s=anim([(0, [100, 100]), (frames, [80, 80])]),
                           o=anim([(0, [100]), (frames, [60])]))
    return document(name, SIZE, SIZE, frames, FPS, sparks + [gem, halo, shadow])


def convert(source, target, name):
    """Half a second: the old gem spins away into a flash and the new one spins in and settles."""
    frames = 30
    old = _gem_layer(source, frames,
                     s=anim([(0, [100, 100]), (15, [35, 35]), (frames, [35, 35])], EASE_IN),
                     r=anim([(0, [0]), (15, [140]), (frames, [140])], EASE_IN),
                     o=anim([(0, [100]), (9, [100]), (15, [0]), (frames, [0])]))
    new = _gem_layer(target, frames,
                     s=anim([(0, [30, 30]), (11, [30, 30]), (23, [114, 114]), (frames, [100, 100])],
                            [EASE_IN_OUT, EASE_OUT, EASE_IN_OUT]),
                     r=anim([(0, [-140]), (11, [-140]), (23, [0]), (frames, [0])],
                            [EASE_IN_OUT, EASE_OUT, EASE_IN_OUT]),
                     o=anim([(0, [0]), (10, [0]), (15, [100]), (frames, [100])]))
    flash = layer("flash", [group("flash", [ellipse(100, 100, 130, 130), fill("#fff6ff")])],
                  frames, 0, a=CENTRE, p=CENTRE,
                  s=anim([(0, [20, 20]), (8, [20, 20]), (15, [100, 100]), (frames, [130, 130])],
                         [EASE_IN_OUT, EASE_OUT, EASE_OUT]),
                  o=anim([(0, [0]), (8, [0]), (13, [60]), (22, [0]), (frames, [0])]))
    ring = layer("ring", [group("ring", [ellipse(100, 100, 150, 150),
                                         stroke(PALETTES[target]["glow"], 8)])],
                 frames, 0, a=CENTRE, p=CENTRE,
                 s=anim([(0, [40, 40]), (12, [40, 40]), (frames, [130, 130])], EASE_OUT),
                 o=anim([(0, [0]), (12, [0]), (15, [100]), (frames, [0])]))
    return document(name, SIZE, SIZE, frames, FPS,
                    [ring, new, flash, old, _shadow_layer(frames)])


def all_pieces():
    return [
        settle("red"), settle("blue"),
        breathe("red", "redNonActiveAnimation"), breathe("blue", "gemBlue-deselect"),
        select("red", "redActiveAnimation"), select("blue", "gemBlue-select"),
        convert("red", "blue", "redToBlue"), convert("blue", "red", "blueToRed"),
    ]


def resting_names():
    """The looks a piece keeps once its animation is over; each also gets a still picture."""
    return ["redDefault", "blueDefault", "redNonActiveAnimation", "gemBlue-deselect",
            "redActiveAnimation", "gemBlue-select"]
