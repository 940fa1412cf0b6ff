"""The faceted gem of each side, drawn from shapes only so every animation shares one look."""

import math

from lottie import (ellipse, fill, group, linear_gradient, mix, path, polygon_points,
                    sparkle_points, stroke)

PALETTES = {
    "red": {"light": "#ffb0a8", "base": "#ef3f5a", "dark": "#8a0f2e", "edge": "#3d0414",
            "glow": "#ff7a8c"},
    "blue": {"light": "#b5ecff", "base": "#3d8bff", "dark": "#1a2c9c", "edge": "#08124a",
             "glow": "#6fd0ff"},
}

# Light falls from the upper left, as on every picture of the game.
LIGHT_DEG = -125.0


def _facet_shade(palette, angle_deg):
    t = 0.5 + 0.5 * math.cos(math.radians(angle_deg - LIGHT_DEG))
    if t > 0.5:
        return mix(palette["base"], palette["light"], (t - 0.5) * 1.6)
    return mix(palette["dark"], palette["base"], t * 2)


def gem_shapes(side, cx=100.0, cy=100.0, radius=68.0, sides=8):
    """Back to front: outline, crown facets, table, highlight; returned front to back."""
    palette = PALETTES[side]
    rotation = 360.0 / sides / 2 - 90
    outer = polygon_points(cx, cy, radius, sides, rotation)
    inner = polygon_points(cx, cy - radius * 0.06, radius * 0.52, sides, rotation)
    items = []

    items.append(group("glint", [path(sparkle_points(cx - radius * 0.34, cy - radius * 0.40,
                                                      radius * 0.2, radius * 0.045)),
                                 fill("#ffffff", 95)]))
    shine_at = (cx - radius * 0.1, cy - radius * 0.62)
    items.append(group("shine", [ellipse(shine_at[0], shine_at[1], radius * 0.5, radius * 0.12),
                                 fill("#ffffff", 60)], a=shine_at, p=shine_at, r=-8))
    items.append(group("table", [path(inner),
                                 linear_gradient([(0, palette["light"]), (0.55, palette["base"]),
                                                  (1, palette["dark"])],
                                                 (cx - radius * 0.4, cy - radius * 0.5),
                                                 (cx + radius * 0.4, cy + radius * 0.5)),
                                 stroke(palette["edge"], 1.6, 45)]))
    for i in range(sides):
        a, b = outer[i], outer[(i + 1) % sides]
        c, d = inner[(i + 1) % sides], inner[i]
        mid_angle = math.degrees(math.atan2((a[1] + b[1]) / 2 - cy, (a[0] + b[0]) / 2 - cx))
        items.append(group(f"facet{i}", [path([a, b, c, d]), fill(_facet_shade(palette, mid_angle)),
                                         stroke(palette["edge"], 1.4, 40)]))
    items.append(group("body", [path(outer), stroke(palette["edge"], 7), fill(palette["dark"])]))
    return items


def gem_shadow(cx=100.0, cy=170.0, width=110.0, height=22.0):
    return [group("shadow", [ellipse(cx, cy, width, height), fill("#05010f", 38)])]


def halo_shapes(side, cx=100.0, cy=100.0, radius=88.0):
    palette = PALETTES[side]
    return [group("halo-ring", [ellipse(cx, cy, radius * 2, radius * 2),
                                stroke(palette["glow"], 4, 80)]),
            group("halo-fill", [ellipse(cx, cy, radius * 2, radius * 2), fill(palette["glow"], 14)])]
