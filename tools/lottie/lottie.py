"""Small builder for Lottie JSON as Qt Lottie 6.4 reads it.

Qt's player only understands shape layers and the older keyframe form: every keyframe carries its
start value "s" and end value "e", and the list ends with a keyframe that has only its time "t".
Without that closing keyframe the player never learns where the property stops, so every animated
property here is written through `anim`, which always closes the list.

Two quirks of the player shape what the animations may use:
- position-like properties (positions, anchors) interpolate along the whole path of all their
  segments with one timing, so they get linear easing and move at an even pace along the path;
- colours interpolate over their first to last keyframe as one segment, so a colour is animated with
  at most two keyframes.
"""

import math

EASE_IN_OUT = ((0.42, 0.0), (0.58, 1.0))
EASE_OUT = ((0.2, 0.0), (0.2, 1.0))
EASE_IN = ((0.6, 0.0), (0.9, 0.5))
OVERSHOOT = ((0.3, 0.0), (0.4, 1.45))
LINEAR = ((0.0, 0.0), (1.0, 1.0))


def _as_list(value):
    return list(value) if isinstance(value, (list, tuple)) else [value]


def static(value):
    return {"a": 0, "k": value}


def anim(keys, ease=EASE_IN_OUT, spatial=False):
    """Keyframes from (frame, value) pairs; `ease` is one curve for every segment or a list of them."""
    if len(keys) < 2:
        raise ValueError("an animated property needs two keyframes")
    out = []
    for index, (frame, value) in enumerate(keys[:-1]):
        curve = ease[index] if isinstance(ease, list) else ease
        (ox, oy), (ix, iy) = LINEAR if spatial else curve
        end = keys[index + 1][1]
        if spatial or len(_as_list(value)) == 2:
            # Two-dimensional properties read one easing pair for both axes.
            o, i = {"x": ox, "y": oy}, {"x": ix, "y": iy}
        else:
            o, i = {"x": [ox], "y": [oy]}, {"x": [ix], "y": [iy]}
        key = {"t": frame, "s": _as_list(value), "e": _as_list(end), "o": o, "i": i}
        if spatial:
            key["to"] = [0, 0]
            key["ti"] = [0, 0]
        out.append(key)
    out.append({"t": keys[-1][0]})
    return {"a": 1, "k": out}


def prop(value):
    """Passes keyframes through and wraps a plain value as a static property."""
    return value if isinstance(value, dict) and "a" in value else static(value)


def rgba(hex_colour, alpha=1.0):
    hex_colour = hex_colour.lstrip("#")
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return [round(r, 4), round(g, 4), round(b, 4), alpha]


def mix(a, b, t):
    ca, cb = rgba(a), rgba(b)
    return "#" + "".join(f"{round((ca[i] + (cb[i] - ca[i]) * t) * 255):02x}" for i in range(3))


# --- shapes ------------------------------------------------------------------------------------

def transform(p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100):
    return {"ty": "tr", "p": prop(list(p) if isinstance(p, tuple) else p),
            "a": prop(list(a) if isinstance(a, tuple) else a),
            "s": prop(list(s) if isinstance(s, tuple) else s), "r": prop(r), "o": prop(o),
            "sk": static(0), "sa": static(0)}


def group(name, items, **tr):
    return {"ty": "gr", "nm": name, "it": items + [transform(**tr)]}


def ellipse(cx, cy, w, h):
    size = [w, h] if not isinstance(w, dict) else w
    return {"ty": "el", "d": 1, "p": static([cx, cy]), "s": prop(size)}


def rect(cx, cy, w, h, radius=0):
    return {"ty": "rc", "d": 1, "p": static([cx, cy]), "s": static([w, h]), "r": prop(radius)}


def path(points, closed=True, tangents=None):
    """A polygon, or a smooth outline when `tangents` gives (in, out) offsets per point."""
    ins = [[0, 0]] * len(points) if tangents is None else [list(t[0]) for t in tangents]
    outs = [[0, 0]] * len(points) if tangents is None else [list(t[1]) for t in tangents]
    shape = {"i": ins, "o": outs, "v": [list(p) for p in points], "c": closed}
    return {"ty": "sh", "d": 1, "ks": static(shape)}


def fill(colour, opacity=100):
    c = colour if isinstance(colour, dict) else static(rgba(colour))
    return {"ty": "fl", "c": c, "o": prop(opacity), "r": 1}


def stroke(colour, width, opacity=100, cap=2, join=2):
    c = colour if isinstance(colour, dict) else static(rgba(colour))
    return {"ty": "st", "c": c, "o": prop(opacity), "w": prop(width), "lc": cap, "lj": join,
            "ml": 4}


def linear_gradient(stops, start, end, opacity=100):
    flat = []
    for position, colour in stops:
        flat += [position] + rgba(colour)[:3]
    return {"ty": "gf", "t": 1, "o": prop(opacity), "s": static(list(start)),
            "e": static(list(end)), "g": {"p": len(stops), "k": static(flat)}, "r": 1}


def polygon_points(cx, cy, radius, count, rotation_deg=0.0, squash=1.0):
    pts = []
    for i in range(count):
        angle = math.radians(rotation_deg + i * 360.0 / count)
        pts.append((round(cx + radius * math.cos(angle), 2),
                    round(cy + radius * math.sin(angle) * squash, 2)))
    return pts


def sparkle_points(cx, cy, long, short):
    """A four-pointed glint."""
    return [(cx, cy - long), (cx + short, cy - short), (cx + long, cy), (cx + short, cy + short),
            (cx, cy + long), (cx - short, cy + short), (cx - long, cy), (cx - short, cy - short)]


# --- layers and documents ----------------------------------------------------------------------

def layer(name, shapes, frames, index, p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100, ip=0, op=None):
    ks = {"o": prop(o), "r": prop(r),
          "p": prop(list(p) if isinstance(p, tuple) else p),
          "a": prop(list(a) if isinstance(a, tuple) else a),
          "s": prop(list(s) if isinstance(s, tuple) else s)}
    return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ks": ks, "ao": 0,
            "shapes": shapes, "ip": ip, "op": frames if op is None else op, "st": 0, "bm": 0}


def document(name, width, height, frames, frame_rate, layers):
    """`layers` front to back; indices are given here."""
    numbered = []
    for index, item in enumerate(layers, start=1):
        item = dict(item)
        item["ind"] = index
        numbered.append(item)
    return {"v": "5.7.4", "fr": frame_rate, "ip": 0, "op": frames, "w": width, "h": height,
            "nm": name, "ddd": 0, "assets": [], "layers": numbered}
