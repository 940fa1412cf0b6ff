"""Drawing kit shared by every picture and the story video.

Everything here writes plain SVG that Qt SVG (the static subset of SVG 1.2 Tiny) draws the same
way as a browser: no filters, masks, clip paths or patterns. Soft shadows and glows are radial
gradients that fade to transparent; highlights are lighter shapes placed inside their parent.
"""

import math

# Palette (see resources/STYLE.md).
INK = "#1b0d3d"  # every outline
NIGHT_TOP = "#0b0622"
NIGHT_MID = "#1d1250"
NIGHT_LOW = "#3b2184"
VIOLET = "#5b3fd6"
VIOLET_DARK = "#35209a"
LAVENDER = "#bbc2ff"
LILAC = "#8979e8"
CARD_TEXT = "#d4d9ff"
PINK = "#ff9ad5"
MINT = "#69ffdb"
GOLD = "#ffd36b"
GOLD_DARK = "#c98a1c"
WHITE = "#ffffff"

SIDES = {
    "red": {"light": "#ffa08f", "mid": "#ff3559", "dark": "#8e002b", "deep": "#5a0020", "glow": "#ff5a7a"},
    "blue": {"light": "#a8dcff", "mid": "#369eff", "dark": "#0b3fae", "deep": "#07236b", "glow": "#4fb0ff"},
}


def f(v):
    """Short number text."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Pic:
    """One SVG document under construction; gradient ids are prefixed so pictures can be nested."""

    def __init__(self, width, height, prefix="p", view=None):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.prefix = prefix
        self.defs = []
        self.body = []
        self.count = 0

    def uid(self):
        self.count += 1
        return "%s%d" % (self.prefix, self.count)

    def add(self, text):
        self.body.append(text)
        return self

    def lin(self, stops, x1, y1, x2, y2):
        gid = self.uid()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), _stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx, cy, r, fx=None, fy=None, sx=1.0, sy=1.0):
        """Radial gradient; sx/sy stretch it into an ellipse about its centre."""
        gid = self.uid()
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        transform = ""
        if sx != 1.0 or sy != 1.0:
            transform = ' gradientTransform="translate(%s %s) scale(%s %s) translate(%s %s)"' % (
                f(cx), f(cy), f(sx), f(sy), f(-cx), f(-cy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), focus, transform, _stops(stops)))
        return "url(#%s)" % gid

    def svg(self):
        vx, vy, vw, vh = self.view
        return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%s" height="%s" viewBox="%s %s %s %s">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (f(self.width), f(self.height), f(vx), f(vy), f(vw), f(vh),
                                                   "\n".join(self.defs), "\n".join(self.body)))

    def inner(self):
        """Defs and body for embedding this picture inside another document."""
        return "<defs>%s</defs>%s" % ("\n".join(self.defs), "\n".join(self.body))


def _stops(stops):
    out = []
    for s in stops:
        offset, color = s[0], s[1]
        opacity = s[2] if len(s) > 2 else 1
        extra = ' stop-opacity="%s"' % f(opacity) if opacity != 1 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(offset), color, extra))
    return "".join(out)


def attrs(fill=None, stroke=None, width=None, opacity=None, join="round", cap="round", extra=""):
    a = ' fill="%s"' % (fill or "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"' % (stroke, f(width or 1), join, cap)
    if opacity is not None and opacity != 1:
        a += ' opacity="%s"' % f(opacity)
    return a + extra


def rect(x, y, w, h, r=0, **kw):
    r = min(r, w / 2, h / 2)
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"%s/>' % (f(x), f(y), f(w), f(h), f(r), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def circle(cx, cy, r, **kw):
    return ellipse(cx, cy, r, r, **kw)


def path(d, **kw):
    return '<path d="%s"%s/>' % (d, attrs(**kw))


def poly(points, closed=True, **kw):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + (" Z" if closed else "")
    return path(d, **kw)


def group(children, transform=None, opacity=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None and opacity != 1:
        a += ' opacity="%s"' % f(opacity)
    return "<g%s>%s</g>" % (a, "".join(children))


def smooth(points, closed=False, tension=0.5):
    """Catmull-Rom curve through the points as an SVG path."""
    pts = list(points)
    if closed:
        pts = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    d = "M%s %s" % (f(pts[1][0]), f(pts[1][1]))
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if closed else "")


def sample_curve(points, steps=24):
    """Points along the Catmull-Rom curve, for placing stones or sparkles along a path."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(points[-1])
    return out


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Rand:
    """Small deterministic generator so every run writes the same pictures."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        self.state ^= (self.state << 13) & 0xFFFFFFFF
        self.state ^= self.state >> 17
        self.state ^= (self.state << 5) & 0xFFFFFFFF
        return self.state / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()


# ---------------------------------------------------------------------------------------------
# Effects built from gradients


def soft_shadow(p, cx, cy, rx, ry, opacity=0.45, color="#000000"):
    fill = p.rad([(0, color, opacity), (0.6, color, opacity * 0.55), (1, color, 0)], cx, cy, rx, sy=ry / rx)
    return ellipse(cx, cy, rx, ry, fill=fill)


def glow(p, cx, cy, r, color, opacity=0.8, ry=None):
    ry = ry or r
    fill = p.rad([(0, color, opacity), (0.45, color, opacity * 0.35), (1, color, 0)], cx, cy, r, sy=ry / r)
    return ellipse(cx, cy, r, ry, fill=fill)


def sparkle(cx, cy, size, color=WHITE, opacity=1.0):
    s, t = size, size * 0.22
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx), f(cy - s), f(cx + t), f(cy - t), f(cx + s), f(cy), f(cx + t), f(cy + t), f(cx), f(cy + s),
        f(cx - t), f(cy + t), f(cx - s), f(cy), f(cx - t), f(cy - t), f(cx), f(cy - s))
    return path(d, fill=color, opacity=opacity)


def stars(p, rand, x, y, w, h, count, max_size=2.2, color=WHITE, sparkles=0):
    out = []
    for _ in range(count):
        sx, sy = rand.uniform(x, x + w), rand.uniform(y, y + h)
        r = rand.uniform(0.4, max_size)
        out.append(circle(sx, sy, r, fill=color, opacity=rand.uniform(0.35, 1.0)))
    for _ in range(sparkles):
        sx, sy = rand.uniform(x, x + w), rand.uniform(y, y + h)
        size = rand.uniform(max_size * 1.8, max_size * 3.6)
        out.append(glow(p, sx, sy, size * 2.2, color, 0.35))
        out.append(sparkle(sx, sy, size, color, rand.uniform(0.7, 1.0)))
    return "".join(out)


def night_sky(p, w, h, top=NIGHT_TOP, mid=NIGHT_MID, low=NIGHT_LOW):
    return rect(0, 0, w, h, fill=p.lin([(0, top), (0.55, mid), (1, low)], 0, 0, 0, h))


def moon(p, cx, cy, r, phase=0.0):
    """A pale moon with its halo; phase > 0 shades part of it into a crescent."""
    out = [glow(p, cx, cy, r * 3.2, "#b9a8ff", 0.45), glow(p, cx, cy, r * 1.7, "#f1e9ff", 0.5)]
    out.append(circle(cx, cy, r, fill=p.rad([(0, "#fffaf0"), (0.7, "#f4e7ff"), (1, "#d7c8ff")], cx - r * 0.3, cy - r * 0.3, r * 1.4)))
    out.append(circle(cx + r * 0.35, cy + r * 0.2, r * 0.16, fill="#d9cbf7", opacity=0.7))
    out.append(circle(cx - r * 0.3, cy + r * 0.4, r * 0.1, fill="#d9cbf7", opacity=0.6))
    out.append(circle(cx - r * 0.1, cy - r * 0.35, r * 0.08, fill="#d9cbf7", opacity=0.6))
    if phase > 0:
        out.append(circle(cx + r * phase, cy - r * phase * 0.35, r * 0.98, fill=NIGHT_MID, opacity=0.9))
    return "".join(out)


def hills(p, w, base_y, amplitude, color_top, color_low, rand, bumps=4, height=None):
    """A rolling silhouette from base_y down to the bottom of a picture of height `height`."""
    height = height or base_y + amplitude * 4
    pts = []
    for i in range(bumps * 2 + 1):
        x = w * i / (bumps * 2)
        y = base_y - (amplitude * rand.uniform(0.4, 1.0) if i % 2 else rand.uniform(-amplitude * 0.2, amplitude * 0.15))
        pts.append((x, y))
    d = smooth(pts)
    d += " L%s %s L0 %s Z" % (f(w), f(height), f(height))
    fill = p.lin([(0, color_top), (1, color_low)], 0, base_y - amplitude, 0, height)
    return path(d, fill=fill)


# ---------------------------------------------------------------------------------------------
# Gems and the gem folk


def cut_gem(p, cx, cy, size, side, outline=True, glow_on=True):
    """A round brilliant-cut gem seen from above: the look of a board piece."""
    c = SIDES[side]
    r = size / 2
    out = []
    if glow_on:
        out.append(glow(p, cx, cy, r * 1.45, c["glow"], 0.45))
    out.append(soft_shadow(p, cx, cy + r * 0.78, r * 0.9, r * 0.28, 0.5))
    ring = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-90, 270, 45)]
    table = [(cx + r * 0.5 * math.cos(math.radians(a)), cy - r * 0.06 + r * 0.5 * math.sin(math.radians(a))) for a in range(-90 + 22, 270 + 22, 45)]
    if outline:
        out.append(poly(ring, fill=INK, stroke=INK, width=size * 0.09))
    out.append(poly(ring, fill=p.rad([(0, c["light"]), (0.55, c["mid"]), (1, c["dark"])], cx - r * 0.3, cy - r * 0.4, r * 1.5)))
    # Facets between the table and the girdle, lit from the top left.
    for i in range(8):
        a, b = ring[i], ring[(i + 1) % 8]
        t = table[i]
        t_prev = table[i - 1]
        light = 0.5 + 0.5 * math.cos(math.radians(-90 + i * 45 + 22 - (-135)))
        shade = c["light"] if light > 0.75 else (c["mid"] if light > 0.35 else c["dark"])
        out.append(poly([a, b, t], fill=shade, opacity=0.55))
        out.append(poly([a, t, t_prev], fill=c["deep"] if light < 0.3 else WHITE, opacity=0.18))
    out.append(poly(table, fill=p.lin([(0, "#ffffff", 0.85), (0.5, c["light"], 0.8), (1, c["mid"], 0.9)], cx - r * 0.4, cy - r * 0.5, cx + r * 0.3, cy + r * 0.4)))
    out.append(poly(table, stroke=WHITE, width=size * 0.018, opacity=0.5))
    out.append(ellipse(cx - r * 0.28, cy - r * 0.42, r * 0.2, r * 0.1, fill=WHITE, opacity=0.85,
                       extra=' transform="rotate(-30 %s %s)"' % (f(cx - r * 0.28), f(cy - r * 0.42))))
    out.append(sparkle(cx + r * 0.42, cy - r * 0.5, r * 0.16, WHITE, 0.9))
    return "".join(out)


# Gem-folk body: a wide crown on top, a girdle, a short pavilion and two stubby feet.
_BODY = [(0.22, 0.0), (0.78, 0.0), (1.0, 0.3), (0.9, 0.72), (0.64, 0.96), (0.36, 0.96), (0.1, 0.72), (0.0, 0.3)]


def gem_folk(p, cx, cy, size, side, mood="smile", eyes="open", arms=None, crown=False, shadow=True):
    """A friendly gem creature; (cx, cy) is the centre of its body, size its width.

    mood: smile, grin, sad, flat, talk, wow.  eyes: open, closed, happy, look_left, look_right.
    arms: None, "up" (cheering), "wave" (one arm raised), "point" (pointing right).
    """
    c = SIDES[side]
    w = size
    h = size * 0.95
    x0, y0 = cx - w / 2, cy - h / 2

    def pt(u, v):
        return (x0 + u * w, y0 + v * h)

    lw = size * 0.045
    out = []
    if shadow:
        out.append(soft_shadow(p, cx, y0 + h * 1.08, w * 0.42, h * 0.09, 0.55))
    # Feet behind the body.
    for fx in (0.34, 0.66):
        fxp, fyp = pt(fx, 1.0)
        out.append(ellipse(fxp, fyp, w * 0.12, h * 0.08, fill=c["dark"], stroke=INK, width=lw))
    # Arms behind the body.
    if arms:
        out.append(_arms(cx, cy, w, h, c, lw, arms))
    body = [pt(u, v) for u, v in _BODY]
    out.append(poly(body, fill=INK, stroke=INK, width=lw * 2))
    out.append(poly(body, fill=p.lin([(0, c["light"]), (0.45, c["mid"]), (1, c["dark"])], x0, y0, x0 + w * 0.6, y0 + h)))
    # Crown facets (top band) and pavilion facets.
    g = 0.3
    crown_pts = [pt(0.22, 0), pt(0.5, 0), pt(0.78, 0)]
    girdle = [pt(0.0, g), pt(0.25, g), pt(0.5, g), pt(0.75, g), pt(1.0, g)]
    out.append(poly([crown_pts[0], crown_pts[1], girdle[1]], fill=WHITE, opacity=0.45))
    out.append(poly([crown_pts[1], crown_pts[2], girdle[3]], fill=WHITE, opacity=0.25))
    out.append(poly([crown_pts[1], girdle[1], girdle[3]], fill=c["light"], opacity=0.6))
    out.append(poly([crown_pts[0], girdle[0], girdle[1]], fill=WHITE, opacity=0.3))
    out.append(poly([crown_pts[2], girdle[3], girdle[4]], fill=c["dark"], opacity=0.35))
    out.append(poly([girdle[3], girdle[4], pt(0.9, 0.72), pt(0.64, 0.96)], fill=c["deep"], opacity=0.35))
    out.append(poly([girdle[0], girdle[1], pt(0.36, 0.96), pt(0.1, 0.72)], fill=WHITE, opacity=0.12))
    out.append(path("M%s %s L%s %s" % (f(girdle[0][0]), f(girdle[0][1]), f(girdle[4][0]), f(girdle[4][1])), stroke=WHITE, width=lw * 0.5, opacity=0.35))
    out.append(poly(body, stroke=INK, width=lw))
    # Glints.
    gx, gy = pt(0.3, 0.1)
    out.append(ellipse(gx, gy, w * 0.07, h * 0.035, fill=WHITE, opacity=0.9, extra=' transform="rotate(-20 %s %s)"' % (f(gx), f(gy))))
    sx, sy = pt(0.86, 0.2)
    out.append(sparkle(sx, sy, w * 0.06, WHITE, 0.9))
    # Face.
    out.append(_face(cx, y0 + h * 0.52, w, c, lw, mood, eyes))
    if crown:
        out.append(_crown(p, cx, y0 - h * 0.02, w * 0.5, lw))
    return "".join(out)


def _arms(cx, cy, w, h, c, lw, kind):
    out = []
    sw = w * 0.09

    def arm(x1, y1, x2, y2):
        return (path("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), stroke=INK, width=sw + lw * 2)
                + path("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), stroke=c["mid"], width=sw)
                + circle(x2, y2, sw * 0.85, fill=c["light"], stroke=INK, width=lw))

    left = (cx - w * 0.42, cy + h * 0.05)
    right = (cx + w * 0.42, cy + h * 0.05)
    if kind == "up":
        out.append(arm(left[0], left[1], cx - w * 0.7, cy - h * 0.45))
        out.append(arm(right[0], right[1], cx + w * 0.7, cy - h * 0.45))
    elif kind == "wave":
        out.append(arm(left[0], left[1], cx - w * 0.62, cy + h * 0.3))
        out.append(arm(right[0], right[1], cx + w * 0.72, cy - h * 0.42))
    elif kind == "point":
        out.append(arm(left[0], left[1], cx - w * 0.62, cy + h * 0.3))
        out.append(arm(right[0], right[1], cx + w * 0.78, cy - h * 0.05))
    elif kind == "down":
        out.append(arm(left[0], left[1], cx - w * 0.6, cy + h * 0.38))
        out.append(arm(right[0], right[1], cx + w * 0.6, cy + h * 0.38))
    return "".join(out)


def _face(cx, cy, w, c, lw, mood, eyes):
    out = []
    ex = w * 0.17
    er = w * 0.105
    for side in (-1, 1):
        x = cx + side * ex
        y = cy - w * 0.06
        if eyes == "closed":
            out.append(path("M%s %s Q%s %s %s %s" % (f(x - er), f(y), f(x), f(y + er * 0.9), f(x + er), f(y)), stroke=INK, width=lw * 1.1))
        elif eyes == "happy":
            out.append(path("M%s %s Q%s %s %s %s" % (f(x - er), f(y + er * 0.3), f(x), f(y - er * 1.1), f(x + er), f(y + er * 0.3)), stroke=INK, width=lw * 1.1))
        elif eyes == "sad":
            out.append(ellipse(x, y, er * 0.95, er * 1.1, fill=WHITE, stroke=INK, width=lw * 0.8))
            out.append(circle(x, y + er * 0.35, er * 0.55, fill=INK))
            out.append(circle(x - er * 0.2, y + er * 0.12, er * 0.2, fill=WHITE))
            out.append(path("M%s %s L%s %s" % (f(x - er * side * 1.1), f(y - er * 1.5), f(x + er * side * 0.6), f(y - er * 1.05)), stroke=INK, width=lw))
        else:
            look = {"look_left": -0.35, "look_right": 0.35}.get(eyes, 0.08)
            out.append(ellipse(x, y, er * 0.95, er * 1.15, fill=WHITE, stroke=INK, width=lw * 0.8))
            out.append(circle(x + er * look, y + er * 0.15, er * 0.6, fill=INK))
            out.append(circle(x + er * look - er * 0.22, y - er * 0.1, er * 0.24, fill=WHITE))
    # Cheeks.
    for side in (-1, 1):
        out.append(ellipse(cx + side * w * 0.3, cy + w * 0.08, w * 0.06, w * 0.035, fill="#ff8fb8", opacity=0.55))
    my = cy + w * 0.11
    mw = w * 0.1
    if mood == "smile":
        out.append(path("M%s %s Q%s %s %s %s" % (f(cx - mw), f(my), f(cx), f(my + mw * 0.9), f(cx + mw), f(my)), stroke=INK, width=lw))
    elif mood == "grin":
        d = "M%s %s Q%s %s %s %s Z" % (f(cx - mw * 1.3), f(my - mw * 0.2), f(cx), f(my + mw * 2.0), f(cx + mw * 1.3), f(my - mw * 0.2))
        out.append(path(d, fill="#5a0a2a", stroke=INK, width=lw))
        out.append(ellipse(cx, my + mw * 0.55, mw * 0.55, mw * 0.3, fill="#ff7a9c"))
    elif mood == "sad":
        out.append(path("M%s %s Q%s %s %s %s" % (f(cx - mw), f(my + mw * 0.5), f(cx), f(my - mw * 0.4), f(cx + mw), f(my + mw * 0.5)), stroke=INK, width=lw))
    elif mood == "flat":
        out.append(path("M%s %s L%s %s" % (f(cx - mw * 0.8), f(my + mw * 0.2), f(cx + mw * 0.8), f(my + mw * 0.2)), stroke=INK, width=lw))
    elif mood == "talk":
        out.append(ellipse(cx, my + mw * 0.3, mw * 0.6, mw * 0.5, fill="#5a0a2a", stroke=INK, width=lw))
    elif mood == "wow":
        out.append(ellipse(cx, my + mw * 0.4, mw * 0.45, mw * 0.6, fill="#5a0a2a", stroke=INK, width=lw))
    return "".join(out)


def _crown(p, cx, base_y, w, lw):
    h = w * 0.55
    pts = [(cx - w / 2, base_y), (cx - w / 2 - w * 0.05, base_y - h), (cx - w * 0.22, base_y - h * 0.5), (cx, base_y - h * 1.15),
           (cx + w * 0.22, base_y - h * 0.5), (cx + w / 2 + w * 0.05, base_y - h), (cx + w / 2, base_y)]
    fill = p.lin([(0, "#fff1b0"), (0.5, GOLD), (1, GOLD_DARK)], cx, base_y - h, cx, base_y)
    out = [poly(pts, fill=fill, stroke=INK, width=lw)]
    for x, y in ((cx - w / 2 - w * 0.05, base_y - h), (cx, base_y - h * 1.15), (cx + w / 2 + w * 0.05, base_y - h)):
        out.append(circle(x, y, w * 0.07, fill="#ff6fa8", stroke=INK, width=lw * 0.7))
    out.append(circle(cx, base_y - h * 0.35, w * 0.08, fill="#6fd3ff", stroke=INK, width=lw * 0.7))
    return "".join(out)


# ---------------------------------------------------------------------------------------------
# Buttons and icons


def capsule_button(p, x, y, w, h, fill, shade, outline=INK, radius=None):
    """The game's button face: dark outline, even fill, a darker band along the lower edge, hard shadow."""
    r = radius if radius is not None else h / 2
    lw = max(2.5, h * 0.07)
    out = [rect(x, y + lw * 1.2, w, h, r, fill="#000000", opacity=0.55)]
    out.append(rect(x, y, w, h, r, fill=outline))
    inset = lw
    out.append(rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, r - inset, fill=shade))
    out.append(rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset - lw * 1.1, r - inset, fill=fill))
    out.append(rect(x + inset + r * 0.35, y + inset + lw * 0.6, w - 2 * inset - r * 0.7, (h - 2 * inset) * 0.32, (h - 2 * inset) * 0.16,
                    fill=p.lin([(0, WHITE, 0.55), (1, WHITE, 0.05)], 0, y + inset, 0, y + inset + (h - 2 * inset) * 0.35)))
    return "".join(out)


def round_button(p, cx, cy, r, fill_light, fill_dark, rim=INK):
    lw = max(2.5, r * 0.12)
    out = [circle(cx, cy + lw, r, fill="#000000", opacity=0.5)]
    out.append(circle(cx, cy, r, fill=rim))
    out.append(circle(cx, cy, r - lw, fill=p.lin([(0, fill_light), (1, fill_dark)], cx, cy - r, cx, cy + r)))
    out.append(ellipse(cx, cy - r * 0.45, r * 0.55, r * 0.25, fill=p.lin([(0, WHITE, 0.6), (1, WHITE, 0.05)], cx, cy - r * 0.7, cx, cy - r * 0.2)))
    return "".join(out)


def cross_button(p, cx, cy, r, fill_light, fill_dark, arm, width):
    """A round button with a white cross `arm` out from its centre each way: the close buttons."""
    d = "M%s %s L%s %s M%s %s L%s %s" % (f(cx - arm), f(cy - arm), f(cx + arm), f(cy + arm),
                                         f(cx + arm), f(cy - arm), f(cx - arm), f(cy + arm))
    return round_button(p, cx, cy, r, fill_light, fill_dark) + icon_stroke(d, width, WHITE)


def icon_stroke(d, width, color=CARD_TEXT, fill=None):
    """An icon line: a dark under-stroke and a light stroke on top, offset for a hard shadow."""
    return (path(d, stroke=INK, width=width + 3.2, fill=fill and INK, extra=' transform="translate(0 1.6)"')
            + path(d, stroke=INK, width=width + 3.2, fill=fill and INK)
            + path(d, stroke=color, width=width, fill=fill))


def icon_fill(shape_d, color=CARD_TEXT, shine=True):
    """A filled icon shape with a dark outline and a hard shadow below it."""
    return (path(shape_d, fill=INK, stroke=INK, width=3.2, extra=' transform="translate(0 1.6)"')
            + path(shape_d, fill=color, stroke=INK, width=2.4))
