"""The pause and result cards, their icons and labels, and the hearts badge and pop-up."""

import math

from artlib import (INK, WHITE, GOLD, GOLD_DARK, SIDES, CARD_TEXT, MINT, Pic, Rand, rect, circle, ellipse, path, poly,
                    group, glow, sparkle, stars, star_points, cut_gem, gem_folk, icon_fill, icon_stroke, soft_shadow,
                    capsule_button, f)
from registry import picture

# The card frame picture is pulled up by 200 points and the 271 x 258 card is centred in what
# remains, so in the picture the card's centre sits 100 points below the picture's centre.
FRAME_W, FRAME_H = 330, 500
CARD_CX, CARD_CY = 165, 350
CARD_TOP = CARD_CY - 129


@picture("pauseMenuBackground")
def pause_menu_background():
    p = Pic(FRAME_W, FRAME_H, "pmb")
    rand = Rand(3)
    p.add(glow(p, CARD_CX, CARD_TOP + 10, 165, "#9b7dff", 0.55, ry=150))
    p.add(glow(p, CARD_CX, CARD_TOP - 20, 70, "#ffd9f2", 0.35))
    # A crown of crystals standing behind the card's top edge. It stays low: on a small phone the
    # result card sits 30 points above the middle and the heart badge of the header is only a
    # little higher, so the tallest tip and its sparkle end 120 points above the card's top.
    spires = [(-118, 46, 50, "#8fd0ff", "#2a5fd0"), (-84, 40, 76, "#c7b8ff", "#5b3fd6"), (-44, 44, 100, "#e3dcff", "#6a4cf2"),
              (0, 54, 124, "#ffffff", "#7b5cff"), (44, 44, 100, "#e3dcff", "#6a4cf2"), (84, 40, 76, "#c7b8ff", "#5b3fd6"),
              (118, 46, 50, "#ffa08f", "#c0284c")]
    base = CARD_TOP + 40
    for dx, w, h, light, dark in spires:
        x = CARD_CX + dx
        tip = (x, base - h)
        p.add(poly([(x - w / 2, base), tip, (x + w / 2, base)], fill=INK, stroke=INK, width=3))
        p.add(poly([(x - w / 2 + 2, base), tip, (x, base)], fill=p.lin([(0, light), (1, dark)], x, base - h, x, base)))
        p.add(poly([(x, base), tip, (x + w / 2 - 2, base)], fill=dark))
        p.add(poly([(x - w / 2 + 6, base), tip, (x - w / 4, base)], fill=WHITE, opacity=0.25))
    p.add(sparkle(CARD_CX, base - 124, 10, WHITE))
    p.add(stars(p, rand, 20, CARD_TOP - 110, FRAME_W - 40, 80, 20, 1.8, "#f1e9ff", sparkles=4))
    # Side glows so the card floats.
    p.add(glow(p, CARD_CX - 140, CARD_CY, 40, "#ff5a7a", 0.3, ry=110))
    p.add(glow(p, CARD_CX + 140, CARD_CY, 40, "#4fb0ff", 0.3, ry=110))
    return p


@picture("pausemenubackground1")
def pause_menu_background_1():
    p = Pic(240, 240, "pm1")
    p.add(rect(0, 0, 240, 240, 42, fill=p.lin([(0, "#c7c9ff"), (1, "#8c7cf0")], 240, 0, 0, 240)))
    p.add(rect(6, 6, 228, 228, 37, fill=p.lin([(0, "#4b36b8"), (0.6, "#311f86"), (1, "#23156a")], 0, 0, 0, 240)))
    p.add(rect(6, 6, 228, 228, 37, fill=p.rad([(0, "#8d6cff", 0.45), (1, "#8d6cff", 0)], 120, 110, 130)))
    p.add(stars(p, Rand(9), 24, 20, 192, 190, 24, 1.4, "#d9d0ff", sparkles=3))
    p.add(rect(6, 6, 228, 228, 37, stroke=WHITE, width=2, opacity=0.35))
    p.add(rect(20, 12, 200, 26, 13, fill=p.lin([(0, WHITE, 0.25), (1, WHITE, 0)], 0, 12, 0, 38)))
    return p


# The pattern fills the card's inner panel only: everything outside this rounded square is left out,
# so the card draws it without a mask.
PATTERN_SIZE, PATTERN_RADIUS = 240, 44


def in_pattern_panel(x, y):
    r = PATTERN_RADIUS
    nx = min(max(x, r), PATTERN_SIZE - r)
    ny = min(max(y, r), PATTERN_SIZE - r)
    return (x - nx) ** 2 + (y - ny) ** 2 <= r * r and 0 <= x <= PATTERN_SIZE and 0 <= y <= PATTERN_SIZE


def clipped_outline(points, inside, step=0.25):
    """The parts of a closed outline that lie inside, as one path of open runs (or None)."""
    runs, run = [], []
    corners = points + points[:1]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        pieces = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        for i in range(pieces + 1):
            x, y = x0 + (x1 - x0) * i / pieces, y0 + (y1 - y0) * i / pieces
            if inside(x, y):
                if not run or run[-1] != (x, y):
                    run.append((x, y))
            elif run:
                runs.append(run)
                run = []
    if run:
        runs.append(run)
    if not runs:
        return None
    if len(runs) == 1 and len(runs[0]) > 1 and runs[0][0] == runs[0][-1] == points[0]:
        return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"
    # Straight stretches need only their ends.
    d = []
    for run in runs:
        kept = [run[0]] + [q for a, q, b in zip(run, run[1:], run[2:])
                           if abs((q[0] - a[0]) * (b[1] - q[1]) - (q[1] - a[1]) * (b[0] - q[0])) > 1e-9] + [run[-1]]
        if len(kept) > 1:
            d.append("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in kept))
    return " ".join(d) or None


@picture("pauseMenuPattern")
def pause_menu_pattern():
    # A lattice of small gem outlines, drawn with the overlay blend over the card's inner panel.
    p = Pic(PATTERN_SIZE, PATTERN_SIZE, "pmp")
    step = 30
    for row in range(-1, 9):
        for col in range(-1, 9):
            x = col * step + (step / 2 if row % 2 else 0)
            y = row * step
            outline = clipped_outline([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], in_pattern_panel)
            if outline:
                p.add(path(outline, stroke=WHITE, width=1.4, opacity=0.35))
            if in_pattern_panel(x + step / 2, y + step / 2):
                p.add(circle(x + step / 2, y + step / 2, 1.5, fill=WHITE, opacity=0.4))
    p.add(rect(0, 0, PATTERN_SIZE, PATTERN_SIZE, PATTERN_RADIUS,
               fill=p.lin([(0, "#000000", 0), (1, "#000000", 0.25)], 0, 0, 0, PATTERN_SIZE)))
    return p


@picture("pauseMenuPieces")
def pause_menu_pieces():
    # Two gem pieces resting on the card's top edge (which crosses this picture at y = 43).
    p = Pic(170, 100, "pmpc")
    p.add(glow(p, 85, 40, 80, "#ffffff", 0.25, ry=40))
    p.add(cut_gem(p, 58, 22, 44, "red"))
    p.add(cut_gem(p, 112, 22, 44, "blue"))
    p.add(sparkle(85, 10, 7, WHITE))
    p.add(sparkle(20, 34, 5, "#ffd9f2"))
    p.add(sparkle(150, 30, 5, "#d9f0ff"))
    return p


# --- Icons. Drawn light on the dark violet tiles, with the game's ink outline and hard shadow.

def icon(name, w=28, h=28):
    def wrap(draw):
        def make():
            p = Pic(w, h, "i" + name[:6])
            p.add(draw(p))
            return p
        return picture(name)(make)
    return wrap


@icon("Note")
def note(p):
    d = "M10 20.5 a3.6 3.2 0 1 1 -0.1 -0.2 L10 6 L22 3.5 L22 18 a3.6 3.2 0 1 1 -0.1 -0.2 L22 8 L10 10.5"
    return icon_stroke(d, 2.6) + circle(6.6, 20.8, 3.6, fill=CARD_TEXT, stroke=INK, width=1.6) + circle(18.6, 18.3, 3.6, fill=CARD_TEXT, stroke=INK, width=1.6)


@icon("iconSound")
def icon_sound(p):
    body = "M4 11 L9 11 L15 5.5 L15 22.5 L9 17 L4 17 Z"
    return icon_fill(body) + icon_stroke("M19 10 Q22 14 19 18", 2.4) + icon_stroke("M22 6.5 Q27.5 14 22 21.5", 2.4)


@icon("iconResume")
def icon_resume(p):
    return icon_fill("M9 5 L23 14 L9 23 Z")


@icon("iconHome")
def icon_home(p):
    return icon_fill("M4 14 L14 4.5 L24 14 L21.5 14 L21.5 23.5 L16.5 23.5 L16.5 17.5 L11.5 17.5 L11.5 23.5 L6.5 23.5 L6.5 14 Z")


@icon("iconReplay")
def icon_replay(p):
    return icon_stroke("M22.5 14 A8.5 8.5 0 1 1 18 6.5", 3) + icon_fill("M15.5 2.5 L22.5 6 L16.5 11 Z")


def folded_map(w, h, pin):
    x0, y0 = 3, 4
    pw = (w - 6) / 3
    panels = []
    for i in range(3):
        top = y0 + (0 if i % 2 == 0 else 2.5)
        bot = h - 4 - (2.5 if i % 2 == 0 else 0)
        panels.append([(x0 + i * pw, top + (2.5 if i % 2 else 0) * 0), (x0 + (i + 1) * pw, top + (2.5 if i % 2 == 0 else -2.5)),
                       (x0 + (i + 1) * pw, bot + (2.5 if i % 2 == 0 else -2.5)), (x0 + i * pw, bot)])
    outline = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in
                               [panels[0][0], panels[0][1], panels[1][1], panels[2][1], panels[2][2], panels[1][2], panels[0][2], panels[0][3]]) + " Z"
    out = [icon_fill(outline)]
    out.append(poly(panels[1], fill="#9fa6ee"))
    out.append(path("M%s %s L%s %s M%s %s L%s %s" % (f(panels[0][1][0]), f(panels[0][1][1]), f(panels[0][2][0]), f(panels[0][2][1]),
                                                  f(panels[1][1][0]), f(panels[1][1][1]), f(panels[1][2][0]), f(panels[1][2][1])), stroke=INK, width=1.6))
    out.append(path("M%s %s Q%s %s %s %s" % (f(x0 + 3), f(h - 9), f(w * 0.5), f(h * 0.25), f(w - 6), f(h * 0.45)), stroke="#ff3559", width=1.6,
                    extra=' stroke-dasharray="2.5 2.5"'))
    if pin:
        px, py = w - 9, 9
        out.append(circle(px, py + 1.5, 4.2, fill="#ff3559", stroke=INK, width=1.6))
        out.append(poly([(px - 3, py + 4), (px + 3, py + 4), (px, py + 10)], fill="#ff3559", stroke=INK, width=1.4))
        out.append(circle(px, py + 1.5, 1.6, fill=WHITE))
    return "".join(out)


@icon("iconMap", 34, 28)
def icon_map(p):
    return folded_map(34, 28, pin=False)


@icon("iconMap2", 30, 28)
def icon_map_2(p):
    return folded_map(30, 28, pin=True)


# --- Result card

@picture("winStar")
def win_star():
    p = Pic(230, 230, "ws")
    p.add(glow(p, 115, 115, 115, "#ffe9a0", 0.7))
    pts = star_points(115, 118, 100, 46, 5)
    p.add(poly(pts, fill=p.rad([(0, "#fff7d6"), (0.6, GOLD), (1, "#ffb347")], 115, 100, 110), opacity=0.85))
    p.add(poly(star_points(115, 118, 86, 40, 5), stroke=WHITE, width=3, opacity=0.5))
    for a in range(5):
        ang = math.radians(-90 + a * 72 + 36)
        p.add(sparkle(115 + 100 * math.cos(ang), 118 + 100 * math.sin(ang), 8, WHITE, 0.9))
    return p


@picture("winLights")
def win_lights():
    p = Pic(400, 400, "wl")
    fill = p.rad([(0, WHITE, 0.75), (0.5, WHITE, 0.3), (1, WHITE, 0)], 200, 200, 200)
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 13)
        p.add(poly([(200, 200), (200 + 200 * math.cos(a), 200 + 200 * math.sin(a)), (200 + 200 * math.cos(b), 200 + 200 * math.sin(b))], fill=fill))
    p.add(glow(p, 200, 200, 110, "#fff3c4", 0.5))
    return p


def ribbon(p, w, h, light, mid, dark, tail):
    """A banner ribbon with folded tails; the label pictures sit on the card's top edge."""
    cx = w / 2
    band_y, band_h = h * 0.22, h * 0.56
    tail_w = w * 0.16
    out = [soft_shadow(p, cx, h * 0.86, w * 0.45, h * 0.1, 0.45)]
    for s in (-1, 1):
        x_in = cx + s * (w / 2 - tail_w * 1.2)
        x_out = cx + s * (w / 2 - 2)
        pts = [(x_in, band_y + h * 0.16), (x_out, band_y + h * 0.16), (x_out - s * tail_w * 0.45, band_y + h * 0.16 + band_h / 2),
               (x_out, band_y + h * 0.16 + band_h), (x_in, band_y + h * 0.16 + band_h)]
        out.append(poly(pts, fill=tail, stroke=INK, width=3))
        out.append(poly([(x_in, band_y + h * 0.16 + band_h), (x_in + s * tail_w * 0.55, band_y + band_h), (x_in + s * tail_w * 0.55, band_y + h * 0.16 + band_h)],
                        fill=dark, stroke=INK, width=2.5))
    body = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - w * 0.34), f(band_y + 4), f(cx), f(band_y - h * 0.12), f(cx + w * 0.34), f(band_y + 4),
        f(cx + w * 0.34), f(band_y + band_h), f(cx), f(band_y + band_h - h * 0.12), f(cx - w * 0.34), f(band_y + band_h))
    out.append(path(body, fill=p.lin([(0, light), (0.5, mid), (1, dark)], 0, band_y, 0, band_y + band_h), stroke=INK, width=3.2))
    shine = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - w * 0.3), f(band_y + 7), f(cx), f(band_y - h * 0.06), f(cx + w * 0.3), f(band_y + 7),
        f(cx + w * 0.3), f(band_y + 12), f(cx), f(band_y + 0), f(cx - w * 0.3), f(band_y + 12))
    out.append(path(shine, fill=WHITE, opacity=0.35))
    return "".join(out)


LABEL_W, LABEL_H = 230, 78


@picture("Winner")
def winner_label():
    p = Pic(LABEL_W, LABEL_H, "wn")
    p.add(glow(p, 115, 36, 120, "#fff0b0", 0.45, ry=40))
    p.add(ribbon(p, LABEL_W, LABEL_H, "#fff1b0", GOLD, GOLD_DARK, "#e0a23a"))
    # A crown between two laurel sprigs: a win needs no words in any language.
    from artlib import _crown
    p.add(_crown(p, 115, 46, 40, 2.6))
    for s in (-1, 1):
        for i in range(4):
            x = 115 + s * (34 + i * 11)
            y = 38 - i * 1.5
            p.add(ellipse(x, y, 6, 3, fill="#5fd19a", stroke=INK, width=1.6, extra=' transform="rotate(%d %s %s)"' % (s * (30 + i * 10), f(x), f(y))))
    for x, y, s in ((30, 12, 7), (200, 10, 8), (172, 64, 5), (58, 66, 5)):
        p.add(sparkle(x, y, s, WHITE))
    return p


@picture("ohLost")
def lost_label():
    p = Pic(LABEL_W, LABEL_H, "ol")
    p.add(ribbon(p, LABEL_W, LABEL_H, "#b7b3e6", "#7e77c4", "#4a438f", "#5d56a5"))
    # A cracked heart with a falling tear.
    hx, hy = 115, 40
    heart = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(hx), f(hy + 12), f(hx - 22), f(hy - 2), f(hx - 10), f(hy - 20), f(hx), f(hy - 9),
        f(hx + 10), f(hy - 20), f(hx + 22), f(hy - 2), f(hx), f(hy + 12))
    p.add(path(heart, fill=p.lin([(0, "#ff8fa8"), (1, "#b8234d")], 0, hy - 20, 0, hy + 12), stroke=INK, width=2.6))
    p.add(path("M%s %s L%s %s L%s %s L%s %s" % (f(hx), f(hy - 9), f(hx - 4), f(hy - 1), f(hx + 3), f(hy + 3), f(hx - 1), f(hy + 11)), stroke=INK, width=2.2))
    p.add(path("M%s %s q-4 6 0 8 q4 -2 0 -8 Z" % (f(hx + 24), f(hy - 4)), fill="#8fd0ff", stroke=INK, width=1.6))
    p.add(ellipse(hx - 8, hy - 8, 4, 2, fill=WHITE, opacity=0.6))
    return p


@picture("draw")
def draw_label():
    p = Pic(LABEL_W, LABEL_H, "dl")
    r, b = SIDES["red"], SIDES["blue"]
    p.add(ribbon(p, LABEL_W, LABEL_H, "#d9d0ff", "#9b8ef0", "#5b3fd6", "#6a4cf2"))
    p.add(cut_gem(p, 86, 38, 26, "red", glow_on=False))
    p.add(cut_gem(p, 144, 38, 26, "blue", glow_on=False))
    for y in (33, 42):
        p.add(rect(106, y, 18, 5, 2.5, fill=WHITE, stroke=INK, width=2))
    return p


@picture("drawFaces")
def draw_faces():
    p = Pic(266, 169, "df")
    # The card's buttons come up to about 15 points above this picture's foot, so the two stand
    # higher than the frame's middle and their shadows end well above the buttons.
    p.add(glow(p, 133, 88, 124, "#ffffff", 0.25, ry=62))
    p.add(gem_folk(p, 82, 76, 92, "red", mood="flat", eyes="look_right"))
    p.add(gem_folk(p, 184, 76, 92, "blue", mood="flat", eyes="look_left"))
    p.add(sparkle(133, 30, 9, WHITE))
    return p


@picture("blueWinner")
def blue_winner():
    p = Pic(138, 138, "bw")
    p.add(gem_folk(p, 69, 80, 80, "blue", mood="grin", eyes="happy", arms="up", crown=True))
    p.add(sparkle(18, 40, 7, WHITE))
    p.add(sparkle(122, 30, 6, WHITE))
    return p


# --- Hearts

def heart_path(cx, cy, s):
    return "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(cx), f(cy + s * 0.42), f(cx - s * 0.62), f(cy - s * 0.02), f(cx - s * 0.32), f(cy - s * 0.6), f(cx), f(cy - s * 0.28),
        f(cx + s * 0.32), f(cy - s * 0.6), f(cx + s * 0.62), f(cy - s * 0.02), f(cx), f(cy + s * 0.42))


def gem_heart(p, cx, cy, s):
    out = [path(heart_path(cx, cy, s), fill=INK, stroke=INK, width=s * 0.1)]
    out.append(path(heart_path(cx, cy, s), fill=p.lin([(0, "#ffb3c6"), (0.45, "#ff3559"), (1, "#8e002b")], cx - s * 0.4, cy - s * 0.5, cx + s * 0.3, cy + s * 0.45)))
    out.append(poly([(cx, cy - s * 0.28), (cx - s * 0.18, cy + s * 0.02), (cx, cy + s * 0.42), (cx + s * 0.18, cy + s * 0.02)], fill=WHITE, opacity=0.15))
    out.append(ellipse(cx - s * 0.3, cy - s * 0.22, s * 0.12, s * 0.07, fill=WHITE, opacity=0.85, extra=' transform="rotate(-35 %s %s)"' % (f(cx - s * 0.3), f(cy - s * 0.22))))
    return "".join(out)


@picture("heartPic")
def heart_pic():
    p = Pic(32, 32, "hp")
    p.add(gem_heart(p, 16, 17, 30))
    return p


@picture("heartFrame")
def heart_frame():
    p = Pic(100, 50, "hf")
    p.add(rect(3, 5, 94, 42, 21, fill=INK))
    p.add(rect(3, 3, 94, 42, 21, fill=INK))
    p.add(rect(6, 6, 88, 36, 18, fill=p.lin([(0, "#4b36b8"), (1, "#23156a")], 0, 6, 0, 42)))
    p.add(rect(6, 6, 88, 36, 18, stroke=GOLD, width=2.2))
    p.add(rect(16, 9, 68, 9, 4.5, fill=p.lin([(0, WHITE, 0.35), (1, WHITE, 0)], 0, 9, 0, 18)))
    return p


@picture("heartCard")
def heart_card():
    # The lavender face of the hearts pop-up, its gradient running from the top-right corner to the
    # bottom-left one (the pop-up draws its soft shadow itself).
    p = Pic(272, 166, "hc")
    p.add(rect(0, 0, 272, 166, 44, fill=p.lin([(0, "#bac2ff"), (1, "#8a7ae8")], 272, 0, 0, 166)))
    return p


@picture("HeartBackground")
def heart_background():
    p = Pic(252, 146, "hb")
    rand = Rand(21)
    p.add(rect(0, 0, 252, 146, 34, fill=p.lin([(0, "#4b36b8"), (1, "#2a1a78")], 0, 0, 0, 146), opacity=0.85))
    p.add(rect(0, 0, 252, 146, 34, fill=p.rad([(0, "#ff8fc8", 0.4), (1, "#ff8fc8", 0)], 126, 50, 120)))
    for _ in range(10):
        x, y, s = rand.uniform(20, 232), rand.uniform(18, 130), rand.uniform(8, 14)
        p.add(path(heart_path(x, y, s), fill="#ffb3d9", opacity=rand.uniform(0.15, 0.35)))
    p.add(stars(p, rand, 14, 10, 224, 126, 16, 1.3, "#f1e9ff", sparkles=2))
    p.add(rect(1.5, 1.5, 249, 143, 32, stroke=WHITE, width=2, opacity=0.35))
    return p


@picture("HeartHeader")
def heart_header():
    # The header of the hearts pop-up: a winged gem heart with the endless mark's glow.
    p = Pic(116, 90, "hh")
    p.add(glow(p, 58, 46, 58, "#ff8fc8", 0.6, ry=44))
    for s in (-1, 1):
        wing = []
        for i in range(3):
            x = 58 + s * (26 + i * 9)
            y = 36 + i * 5
            wing.append(ellipse(x, y, 15 - i * 2, 7, fill="#f1e9ff", stroke=INK, width=2,
                                extra=' transform="rotate(%d %s %s)"' % (s * (-25 + i * 18), f(x), f(y))))
        p.add("".join(reversed(wing)))
    p.add(gem_heart(p, 58, 50, 62))
    p.add(sparkle(96, 14, 6, WHITE))
    p.add(sparkle(20, 18, 5, WHITE))
    return p


@picture("closeTab")
def close_tab():
    p = Pic(75, 44, "ct")
    p.add(capsule_button(p, 2, 2, 71, 36, "#ff4f7e", "#b8234d"))
    p.add(icon_stroke("M31 12 L44 25 M44 12 L31 25", 3.4, WHITE))
    return p
