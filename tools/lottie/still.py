"""The last frame of one of our Lottie documents as a plain SVG picture.

A piece that has finished its animation shows this picture instead of keeping a Lottie player: the
player draws nothing when it is asked to paint again after its last frame (a resize, a new scale, a
scene graph rebuilt), so a gem at rest would vanish. Only what our builder writes is understood:
shape layers with groups of paths, ellipses, fills, strokes and linear gradients.
"""

from xml.sax.saxutils import quoteattr


def final_value(prop_):
    """The value a property holds at the document's last frame."""
    if not prop_.get("a"):
        return prop_["k"]
    keys = [key for key in prop_["k"] if "s" in key]
    last = keys[-1]
    return last.get("e", last["s"])


def _scalar(value):
    return value[0] if isinstance(value, list) else value


def _hex(rgba):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in rgba[:3])


def _fmt(number):
    text = f"{number:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _matrix(tr):
    """SVG transform of a Lottie transform: move to the position, rotate, scale, undo the anchor."""
    p = final_value(tr["p"])
    a = final_value(tr["a"])
    s = final_value(tr["s"])
    r = _scalar(final_value(tr["r"]))
    return (f"translate({_fmt(p[0])} {_fmt(p[1])}) rotate({_fmt(r)}) "
            f"scale({_fmt(s[0] / 100)} {_fmt(s[1] / 100)}) translate({_fmt(-a[0])} {_fmt(-a[1])})")


def _visible(tr):
    s = final_value(tr["s"])
    return _scalar(final_value(tr["o"])) > 0 and s[0] != 0 and s[1] != 0


def _outline(shape):
    if shape["ty"] == "el":
        cx, cy = final_value(shape["p"])
        w, h = final_value(shape["s"])
        rx, ry = w / 2, h / 2
        return (f"M{_fmt(cx - rx)} {_fmt(cy)}A{_fmt(rx)} {_fmt(ry)} 0 1 0 {_fmt(cx + rx)} {_fmt(cy)}"
                f"A{_fmt(rx)} {_fmt(ry)} 0 1 0 {_fmt(cx - rx)} {_fmt(cy)}Z")
    if shape["ty"] == "sh":
        data = final_value(shape["ks"])
        v, i, o = data["v"], data["i"], data["o"]
        parts = [f"M{_fmt(v[0][0])} {_fmt(v[0][1])}"]
        count = len(v) if data["c"] else len(v) - 1
        for k in range(count):
            n = (k + 1) % len(v)
            c1 = (v[k][0] + o[k][0], v[k][1] + o[k][1])
            c2 = (v[n][0] + i[n][0], v[n][1] + i[n][1])
            parts.append(f"C{_fmt(c1[0])} {_fmt(c1[1])} {_fmt(c2[0])} {_fmt(c2[1])} "
                         f"{_fmt(v[n][0])} {_fmt(v[n][1])}")
        if data["c"]:
            parts.append("Z")
        return "".join(parts)
    if shape["ty"] == "rc":
        cx, cy = final_value(shape["p"])
        w, h = final_value(shape["s"])
        r = _scalar(final_value(shape["r"]))
        return (f"M{_fmt(cx - w / 2 + r)} {_fmt(cy - h / 2)}H{_fmt(cx + w / 2 - r)}"
                f"A{_fmt(r)} {_fmt(r)} 0 0 1 {_fmt(cx + w / 2)} {_fmt(cy - h / 2 + r)}"
                f"V{_fmt(cy + h / 2 - r)}A{_fmt(r)} {_fmt(r)} 0 0 1 {_fmt(cx + w / 2 - r)} {_fmt(cy + h / 2)}"
                f"H{_fmt(cx - w / 2 + r)}A{_fmt(r)} {_fmt(r)} 0 0 1 {_fmt(cx - w / 2)} {_fmt(cy + h / 2 - r)}"
                f"V{_fmt(cy - h / 2 + r)}A{_fmt(r)} {_fmt(r)} 0 0 1 {_fmt(cx - w / 2 + r)} {_fmt(cy - h / 2)}Z")
    raise ValueError(f"shape type {shape['ty']!r} has no still form")


class _Writer:
    def __init__(self):
        self.defs = []
        self.gradients = 0

    def _gradient(self, paint):
        self.gradients += 1
        ident = f"g{self.gradients}"
        flat = final_value(paint["g"]["k"])
        stops = []
        for k in range(paint["g"]["p"]):
            position, r, g, b = flat[k * 4:k * 4 + 4]
            stops.append(f'<stop offset="{_fmt(position)}" stop-color="{_hex([r, g, b])}"/>')
        x1, y1 = final_value(paint["s"])
        x2, y2 = final_value(paint["e"])
        self.defs.append(f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" '
                         f'x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" y2="{_fmt(y2)}">'
                         + "".join(stops) + "</linearGradient>")
        return f"url(#{ident})"

    def _brush(self, paint):
        if paint["ty"] == "fl":
            return {"fill": _hex(final_value(paint["c"]))}
        return {"fill": self._gradient(paint)}

    @staticmethod
    def _pen(paint):
        width = _scalar(final_value(paint["w"]))
        if width == 0:
            return {}
        cap = {1: "butt", 2: "round", 3: "square"}[paint.get("lc", 2)]
        join = {1: "miter", 2: "round", 3: "bevel"}[paint.get("lj", 2)]
        return {"stroke": _hex(final_value(paint["c"])), "stroke-width": _fmt(width),
                "stroke-linecap": cap, "stroke-linejoin": join}

    def items(self, items, brush=None, pen=None):
        """Paints the way Qt's player does: the items of a group from last to first, each fill or
        stroke setting the brush or pen that every later outline is drawn with (fill below, stroke
        above). The player ignores the opacity of fills and strokes; only transforms fade."""
        brush = brush or {"fill": "none"}
        pen = pen or {}
        out = []
        for item in reversed(items):
            kind = item["ty"]
            if kind == "gr":
                out.append(self.group(item, brush, pen))
            elif kind in ("fl", "gf"):
                brush = self._brush(item)
            elif kind == "st":
                pen = self._pen(item)
            elif kind in ("el", "sh", "rc"):
                attributes = "".join(f' {key}="{value}"' for key, value in {**brush, **pen}.items())
                out.append(f'<path d="{_outline(item)}"{attributes}/>')
        return "".join(out)

    def group(self, group, brush, pen):
        tr = next((item for item in group["it"] if item["ty"] == "tr"), None)
        if tr is not None and not _visible(tr):
            return ""
        body = self.items(group["it"], brush, pen)
        if tr is None:
            return f"<g>{body}</g>"
        opacity = _scalar(final_value(tr["o"])) / 100
        faded = f' opacity="{_fmt(opacity)}"' if opacity < 1 else ""
        return f'<g transform="{_matrix(tr)}"{faded}>{body}</g>'

    def layer(self, layer):
        ks = layer["ks"]
        if not _visible(ks):
            return ""
        opacity = _scalar(final_value(ks["o"])) / 100
        faded = f' opacity="{_fmt(opacity)}"' if opacity < 1 else ""
        return (f'<g id={quoteattr(layer["nm"])} transform="{_matrix(ks)}"{faded}>'
                + self.items(layer["shapes"]) + "</g>")


def still_svg(doc):
    """The document's last frame, drawn at its own canvas size."""
    writer = _Writer()
    layers = [writer.layer(layer) for layer in reversed(doc["layers"])]
    width, height = doc["w"], doc["h"]
    defs = f"<defs>{''.join(writer.defs)}</defs>" if writer.defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs}{"".join(layers)}</svg>\n')
