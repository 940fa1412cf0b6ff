"""The main menu: backgrounds, top-bar buttons, pager dots, the closing page and the settings icons."""

from artlib import (INK, WHITE, GOLD, SIDES, CARD_TEXT, Pic, Rand, rect, circle, ellipse, path, poly, group, glow,
                    sparkle, stars, night_sky, moon, hills, smooth, gem_folk, round_button, icon_fill, icon_stroke,
                    cut_gem, f)
from pictures_game import crystal
from registry import picture

W, H = 390, 844


@picture("Menu Screen")
def menu_screen():
    p = Pic(W, H, "ms")
    rand = Rand(77)
    r, b = SIDES["red"], SIDES["blue"]
    p.add(night_sky(p, W, H, "#0a0520", "#22125a", "#4a2a9a"))
    p.add(glow(p, 195, 260, 300, "#8d6cff", 0.45, ry=260))
    p.add(stars(p, rand, 0, 0, W, 560, 120, 1.8, sparkles=9))
    p.add(moon(p, 195, 250, 70))
    # Two clans' hills: red on the left, blue on the right, the castle between them.
    p.add(hills(p, W, 610, 60, "#2d1a72", "#150b3e", rand, bumps=3, height=H))
    left = smooth([(-20, 560), (60, 520), (150, 600), (200, 680)]) + " L200 844 L-20 844 Z"
    right = smooth([(410, 560), (330, 520), (240, 600), (190, 680)]) + " L190 844 L410 844 Z"
    p.add(path(left, fill=p.lin([(0, "#4a1a5e"), (1, "#160a32")], 0, 520, 0, 844)))
    p.add(path(right, fill=p.lin([(0, "#1a2f7a"), (1, "#0c0f3a")], 0, 520, 0, 844)))
    castle = []
    base = 640
    for x, w, h in ((160, 20, 80), (184, 24, 120), (212, 20, 90), (150, 10, 50), (232, 12, 56)):
        castle.append(rect(x, base - h, w, h + 60, 2, fill="#170c42", stroke=INK, width=1.5))
        castle.append(poly([(x - 4, base - h), (x + w / 2, base - h - w * 1.2), (x + w + 4, base - h)], fill="#2a1870", stroke=INK, width=1.5))
        for wy in range(int(base - h + 14), int(base - 10), 26):
            castle.append(rect(x + w / 2 - 2.5, wy, 5, 8, 2.5, fill=GOLD, opacity=0.85))
    castle.append(rect(176, base - 34, 40, 36, 4, fill="#170c42"))
    castle.append(path("M188 %s a8 8 0 0 1 16 0 L204 %s L188 %s Z" % (f(base - 8), f(base + 2), f(base + 2)), fill=GOLD, opacity=0.6))
    p.add(glow(p, 196, 560, 90, GOLD, 0.2))
    p.add(group(castle))
    # Crystal groves of each clan.
    p.add(glow(p, 50, 640, 120, r["glow"], 0.35))
    p.add(glow(p, 340, 640, 120, b["glow"], 0.35))
    for x, base_y, w, h, lean in ((30, 700, 40, 150, 0.1), (70, 690, 26, 90, 0.25), (8, 710, 22, 80, -0.2), (108, 705, 18, 50, 0.3)):
        p.add(crystal(p, x, base_y, w, h, r["light"], r["dark"], lean))
    for x, base_y, w, h, lean in ((360, 700, 40, 150, -0.1), (320, 690, 26, 90, -0.25), (382, 710, 22, 80, 0.2), (282, 705, 18, 50, -0.3)):
        p.add(crystal(p, x, base_y, w, h, b["light"], b["dark"], lean))
    # Foreground ground and mist, dark enough for the buttons.
    ground = smooth([(0, 720), (100, 700), (195, 716), (290, 698), (390, 718)]) + " L390 844 L0 844 Z"
    p.add(path(ground, fill=p.lin([(0, "#1e1158"), (1, "#080420")], 0, 700, 0, 844)))
    p.add(ellipse(195, 690, 260, 30, fill=p.rad([(0, "#c9b8ff", 0.22), (1, "#c9b8ff", 0)], 195, 690, 260, sy=0.12)))
    return p


@picture("mapsTabBackground")
def maps_tab_background():
    p = Pic(W, H, "mt")
    rand = Rand(78)
    p.add(night_sky(p, W, H, "#07041a", "#160c44", "#2a1870"))
    p.add(glow(p, 195, 430, 320, "#5b3fd6", 0.45, ry=380))
    p.add(stars(p, rand, 0, 0, W, H, 160, 1.7, sparkles=10))
    # Faint constellation lines: a red gem and a blue gem drawn in the stars.
    for pts, color in (([(40, 120), (80, 90), (120, 120), (100, 170), (60, 170), (40, 120)], "#ff8fa8"),
                       ([(270, 700), (310, 670), (350, 700), (330, 750), (290, 750), (270, 700)], "#8fd0ff")):
        p.add(poly(pts, closed=False, stroke=color, width=1.2, opacity=0.5))
        for x, y in pts[:-1]:
            p.add(circle(x, y, 2.4, fill=color))
    p.add(rect(0, 0, W, H, fill=p.rad([(0, "#000000", 0), (0.7, "#000000", 0.1), (1, "#000000", 0.55)], 195, 422, 480, sy=1.2)))
    return p


@picture("info")
def info_button():
    p = Pic(50, 50, "in")
    p.add(round_button(p, 25, 24, 22, "#9d86ff", "#5b3fd6"))
    p.add(circle(25, 15, 3.6, fill=WHITE, stroke=INK, width=1.8))
    p.add(rect(22, 21, 6, 15, 3, fill=WHITE, stroke=INK, width=1.8))
    return p


@picture("Left Arrow")
def left_arrow():
    p = Pic(50, 50, "la")
    p.add(round_button(p, 25, 24, 22, "#9d86ff", "#5b3fd6"))
    p.add(icon_fill("M14 24 L25 13 L25 19.5 L35 19.5 L35 28.5 L25 28.5 L25 35 Z", WHITE))
    return p


@picture("ContinueImage")
def continue_image():
    # The closing page of the map pager: a misty portal to lands still to come. Its middle stays
    # calm for the two lines of text laid over it, and its glow reaches far enough down and out
    # that the second line's deep indigo reads on it wherever a small phone wraps that line.
    w, h = 351, 422
    p = Pic(w, h, "ci")
    rand = Rand(31)
    p.add(rect(4, 8, w - 8, h - 8, 36, fill="#000000", opacity=0.4))
    p.add(rect(4, 4, w - 8, h - 8, 36, fill=INK))
    p.add(rect(8, 8, w - 16, h - 16, 32, fill=p.lin([(0, "#2a1870"), (1, "#120a3a")], 0, 0, 0, h)))
    arch = "M70 %s L70 170 A105 105 0 0 1 280 170 L280 %s Z" % (f(h - 40), f(h - 40))
    p.add(path(arch, fill=p.rad([(0, "#e0d2ff", 0.92), (0.5, "#a890ff", 0.75), (1, "#3b2184", 0.22)], 175, 200, 200)))
    p.add(path(arch, stroke="#c9b8ff", width=5, opacity=0.8))
    p.add(path("M58 %s L58 170 A117 117 0 0 1 292 170 L292 %s" % (f(h - 40), f(h - 40)), stroke=INK, width=10))
    p.add(path("M58 %s L58 170 A117 117 0 0 1 292 170 L292 %s" % (f(h - 40), f(h - 40)), stroke="#6a4cf2", width=6))
    for i in range(9):
        a = 180 + i * 22.5
        import math
        x, y = 175 + 117 * math.cos(math.radians(a)), 170 + 117 * math.sin(math.radians(a))
        p.add(circle(x, y, 5, fill=GOLD, stroke=INK, width=2))
    p.add(stars(p, rand, 80, 80, 190, 280, 30, 1.6, WHITE, sparkles=5))
    for y, o in ((300, 0.35), (340, 0.45), (372, 0.55)):
        p.add(ellipse(175, y, 150, 20, fill=p.rad([(0, "#efe6ff", o), (1, "#efe6ff", 0)], 175, y, 150, sy=0.14)))
    p.add(rect(8, h - 60, w - 16, 52, 26, fill=p.lin([(0, "#120a3a", 0), (1, "#120a3a", 0.9)], 0, h - 60, 0, h - 8)))
    return p


@picture("SelectedTabAsset")
def selected_tab():
    p = Pic(32, 32, "st")
    p.add(glow(p, 16, 16, 16, "#ffe9a0", 0.8))
    p.add(poly([(16, 4), (26, 16), (16, 28), (6, 16)], fill=p.lin([(0, "#fff7d6"), (1, "#ffb347")], 0, 4, 0, 28), stroke=INK, width=2.4))
    p.add(poly([(16, 7), (21, 13), (16, 16)], fill=WHITE, opacity=0.7))
    return p


@picture("UnselectedTabAsset")
def unselected_tab():
    p = Pic(8, 8, "ut")
    p.add(circle(4, 4, 3.4, fill="#b9a8ff", stroke=INK, width=1.2))
    return p


# --- Settings icons, drawn on the violet capsule buttons at 32 points wide.

def setting_icon(name, draw, off):
    def make():
        p = Pic(32, 32, "s" + name[:5])
        p.add(group([draw(p)], opacity=0.55 if off else 1.0))
        if off:
            p.add(path("M5 27 L27 5", stroke=INK, width=6.5))
            p.add(path("M5 27 L27 5", stroke="#ff4f7e", width=3.4))
        return p
    picture(name)(make)


def draw_sound(p):
    return icon_fill("M4 12 L10 12 L17 6 L17 26 L10 20 L4 20 Z", WHITE) + icon_stroke("M21 12 Q24 16 21 20", 2.4, WHITE) + icon_stroke("M24.5 8 Q30 16 24.5 24", 2.4, WHITE)


def draw_music(p):
    return (icon_stroke("M11 23 L11 7 L26 4 L26 20 M11 11 L26 8", 2.6, WHITE)
            + ellipse(7.5, 23.5, 4.4, 3.6, fill=WHITE, stroke=INK, width=2) + ellipse(22.5, 20.5, 4.4, 3.6, fill=WHITE, stroke=INK, width=2))


def draw_vibration(p):
    return (rect(10, 4, 12, 24, 3, fill=WHITE, stroke=INK, width=2.4) + rect(12.5, 7, 7, 15, 1.5, fill="#7b5cff")
            + circle(16, 25, 1.3, fill=INK) + icon_stroke("M6 10 L3.5 13 L6 16 L3.5 19 L6 22", 1.8, WHITE)
            + icon_stroke("M26 10 L28.5 13 L26 16 L28.5 19 L26 22", 1.8, WHITE))


for _name, _draw in (("sound", draw_sound), ("music", draw_music), ("vibration", draw_vibration)):
    setting_icon(_name + "On", _draw, off=False)
    setting_icon(_name + "Off", _draw, off=True)


@picture("Language")
def language_icon():
    p = Pic(32, 32, "lg")
    p.add(circle(16, 17, 13, fill=INK))
    p.add(circle(16, 16, 13, fill=p.lin([(0, "#8fd0ff"), (1, "#369eff")], 0, 3, 0, 29), stroke=INK, width=2.4))
    p.add(path("M3 16 L29 16 M16 3 Q8 16 16 29 Q24 16 16 3 M5.5 9.5 Q16 12 26.5 9.5 M5.5 22.5 Q16 20 26.5 22.5", stroke=INK, width=1.6))
    p.add(path("M9 8 Q12 6 14 9 Q11 12 9 11 Z M19 19 Q23 18 24 21 Q21 25 19 23 Z", fill="#5fd19a", stroke=INK, width=1.2))
    p.add(ellipse(11, 8, 3, 1.5, fill=WHITE, opacity=0.6))
    return p
