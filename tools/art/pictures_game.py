"""The game screen: background, the two side avatars, pause button, board light and the foreground."""

from artlib import (INK, WHITE, SIDES, VIOLET, Pic, Rand, rect, circle, ellipse, path, poly, group, glow, sparkle,
                    stars, night_sky, moon, hills, smooth, gem_folk, capsule_button, soft_shadow, f)
from registry import picture

SCREEN_W, SCREEN_H = 390, 844


def crystal(p, x, base, w, h, color_light, color_dark, lean=0.0):
    """A standing crystal spire, lit from the left."""
    tip = (x + lean * w, base - h)
    left, right = (x - w / 2, base), (x + w / 2, base)
    mid_top = (x + lean * w * 0.6, base - h * 0.82)
    out = [poly([left, tip, right], fill=INK, stroke=INK, width=2.5)]
    out.append(poly([left, tip, mid_top, (x, base)], fill=color_light))
    out.append(poly([(x, base), mid_top, tip, right], fill=color_dark))
    out.append(poly([left, tip, (x - w * 0.18, base)], fill=WHITE, opacity=0.18))
    return "".join(out)


@picture("backgroundImage")
def background_image():
    p = Pic(SCREEN_W, SCREEN_H, "bg")
    rand = Rand(11)
    p.add(night_sky(p, SCREEN_W, SCREEN_H, "#0a0520", "#1a0f4a", "#2e1a6e"))
    p.add(glow(p, 195, 420, 330, "#6a4cf2", 0.35, ry=360))
    p.add(stars(p, rand, 0, 0, SCREEN_W, 520, 90, 1.6, sparkles=6))
    p.add(moon(p, 318, 118, 26, phase=0.45))
    # Far mountains and a distant castle on the horizon, under the board.
    p.add(hills(p, SCREEN_W, 700, 70, "#2b1a6b", "#170d40", rand, bumps=3, height=SCREEN_H))
    castle = []
    for x, w, h in ((150, 16, 70), (172, 22, 96), (198, 18, 80), (222, 14, 58)):
        castle.append(rect(x, 690 - h, w, h + 20, 2, fill="#1a0f48"))
        castle.append(poly([(x - 3, 690 - h), (x + w / 2, 690 - h - w * 1.1), (x + w + 3, 690 - h)], fill="#1a0f48"))
        castle.append(rect(x + w / 2 - 2, 690 - h + 12, 4, 7, 2, fill="#ffd36b", opacity=0.8))
    p.add(group(castle))
    p.add(hills(p, SCREEN_W, 760, 45, "#23145c", "#0f0830", rand, bumps=4, height=SCREEN_H))
    # Side crystals in the two colours frame the playing field. A board may stand in front of
    # them, within the middle nine tenths of the width, so they keep to the outer strips and no
    # crystal shows through a cell.
    r, b = SIDES["red"], SIDES["blue"]
    p.add(glow(p, 12, 720, 70, r["glow"], 0.3))
    p.add(glow(p, 378, 720, 70, b["glow"], 0.3))
    p.add(crystal(p, 9, 790, 15, 120, r["light"], r["dark"], lean=0.1))
    p.add(crystal(p, 14, 800, 9, 70, r["mid"], r["deep"], lean=-0.2))
    p.add(crystal(p, 381, 790, 15, 120, b["light"], b["dark"], lean=-0.1))
    p.add(crystal(p, 376, 800, 9, 70, b["mid"], b["deep"], lean=0.2))
    p.add(rect(0, 780, SCREEN_W, 64, fill=p.lin([(0, "#0b0624", 0), (1, "#0b0624", 1)], 0, 780, 0, 844)))
    # Mist bands.
    p.add(ellipse(195, 640, 260, 26, fill=p.rad([(0, "#b9a8ff", 0.16), (1, "#b9a8ff", 0)], 195, 640, 260, sy=0.1)))
    p.add(ellipse(120, 300, 200, 18, fill=p.rad([(0, "#b9a8ff", 0.08), (1, "#b9a8ff", 0)], 120, 300, 200, sy=0.09)))
    return p


def eye_avatar(side, open_eyes):
    p = Pic(110, 110, "eye" + side[0] + ("o" if open_eyes else "c"))
    c = SIDES[side]
    if open_eyes:
        p.add(glow(p, 55, 58, 56, c["glow"], 0.7))
    # Round badge behind the creature.
    p.add(circle(55, 58, 46, fill=INK))
    p.add(circle(55, 58, 42, fill=p.rad([(0, "#3b2a8c"), (1, "#1c1050")], 55, 40, 50)))
    p.add(circle(55, 58, 42, stroke=c["mid"] if open_eyes else "#5a4aa0", width=3.5))
    body = gem_folk(p, 55, 62, 58, side, mood="smile" if open_eyes else "flat", eyes="open" if open_eyes else "closed", shadow=False)
    p.add(group([body], opacity=1.0 if open_eyes else 0.75))
    if not open_eyes:
        p.add(path("M80 22 L90 22 L80 32 L90 32", stroke=WHITE, width=2.6, opacity=0.8))
        p.add(path("M92 8 L99 8 L92 15 L99 15", stroke=WHITE, width=2, opacity=0.6))
    else:
        p.add(sparkle(20, 24, 6, WHITE, 0.9))
    return p


@picture("Red Eye Open")
def red_eye_open():
    return eye_avatar("red", True)


@picture("Red Eye Closed")
def red_eye_closed():
    return eye_avatar("red", False)


@picture("Blue Eye Open")
def blue_eye_open():
    return eye_avatar("blue", True)


@picture("Blue Eye Closed")
def blue_eye_closed():
    return eye_avatar("blue", False)


@picture("Pause button")
def pause_button():
    p = Pic(74, 50, "pb")
    p.add(capsule_button(p, 3, 2, 68, 42, "#7b5cff", "#4526b8"))
    for x in (29, 41):
        p.add(rect(x + 0.5, 15, 5, 18, 2.5, fill=INK, extra=' transform="translate(0 1.5)"'))
        p.add(rect(x, 14, 5, 18, 2.5, fill=WHITE, stroke=INK, width=1.6))
    return p


@picture("Lights")
def lights():
    # Drawn over the board with the overlay blend: a cool moonlight from the top right and a warm
    # spill from the lower left.
    p = Pic(360, 480, "li")
    p.add(ellipse(250, 60, 240, 200, fill=p.rad([(0, "#ffffff", 0.55), (0.5, "#d9d0ff", 0.2), (1, "#d9d0ff", 0)], 250, 60, 240, sy=200 / 240)))
    p.add(ellipse(60, 430, 200, 160, fill=p.rad([(0, "#ffd0e6", 0.35), (1, "#ffd0e6", 0)], 60, 430, 200, sy=0.8)))
    for x, w in ((150, 26), (215, 18), (280, 34)):
        p.add(poly([(x, 0), (x + w, 0), (x - 120 + w, 480), (x - 120, 480)], fill=p.lin([(0, WHITE, 0.18), (1, WHITE, 0)], 0, 0, 0, 480)))
    return p


@picture("Shadow")
def shadow():
    # A vignette that sinks the board's edges into the night (overlay blend, opacity 0.8).
    p = Pic(360, 480, "sh")
    p.add(rect(0, 0, 360, 480, fill=p.rad([(0, "#000000", 0), (0.62, "#000000", 0), (1, "#05021a", 0.75)], 180, 240, 300, sy=1.25)))
    return p


@picture("Bottom")
def bottom():
    # Drawn full width at the foot of the screen and pushed partly below it. On the smallest phones
    # a board may reach down over this picture's upper part (y 0 to 84), within the middle nine
    # tenths of the width (x 19.5 to 370.5); so up there only the two outer strips carry crystals,
    # thin spires that rise from below the screen's edge. The ground and its low crystals, grass and
    # pebbles lie lower, where no board reaches.
    p = Pic(390, 150, "bo")
    rand = Rand(5)
    r, b = SIDES["red"], SIDES["blue"]
    p.add(rect(0, 86, 390, 64, fill=p.lin([(0, "#0b0624", 0), (0.35, "#0b0624", 0.7), (1, "#0b0624", 1)], 0, 86, 0, 150)))
    line = [(0, 100), (60, 92), (130, 99), (195, 94), (260, 99), (330, 91), (390, 98)]
    p.add(path(smooth(line) + " L390 150 L0 150 Z", fill=p.lin([(0, "#2c1a70"), (1, "#0d0730")], 0, 90, 0, 150),
               stroke=INK, width=2.5))
    p.add(path(smooth(line), stroke="#7a66e8", width=2, opacity=0.6))
    # Tall spires only in the outer strips, low ones along the ground.
    p.add(crystal(p, 10, 104, 14, 76, r["light"], r["dark"], 0.1))
    p.add(crystal(p, 15, 108, 8, 44, r["mid"], r["deep"], -0.15))
    p.add(crystal(p, 380, 104, 14, 76, b["light"], b["dark"], -0.1))
    p.add(crystal(p, 375, 108, 8, 44, b["mid"], b["deep"], 0.15))
    p.add(crystal(p, 34, 108, 20, 18, r["mid"], r["deep"], 0.3))
    p.add(crystal(p, 52, 106, 12, 12, r["mid"], r["deep"], -0.2))
    p.add(crystal(p, 356, 108, 20, 18, b["mid"], b["deep"], -0.3))
    p.add(crystal(p, 338, 106, 12, 12, b["mid"], b["deep"], 0.2))
    for x in (95, 150, 240, 290):
        h = rand.uniform(6, 9)
        y = 100 + rand.uniform(-2, 2)
        p.add(path("M%s %s q-3 -%s -7 -%s M%s %s q0 -%s 2 -%s M%s %s q3 -%s 8 -%s" % (
            f(x), f(y), f(h * 0.6), f(h), f(x), f(y), f(h), f(h * 1.2), f(x), f(y), f(h * 0.5), f(h * 0.9)), stroke="#3fbf9f", width=2.2, opacity=0.8))
    for x in (120, 205, 270):
        p.add(ellipse(x, 108, 9, 5, fill="#3b2a8c", stroke=INK, width=2))
        p.add(ellipse(x - 2, 106, 4, 1.6, fill=WHITE, opacity=0.3))
    p.add(stars(p, rand, 80, 116, 230, 26, 12, 1.2, "#b9a8ff"))
    return p
