#!/usr/bin/env python3
"""Writes the underwater pictures: the symbols and marked cells, the scatter
and seahorse animations, the winning-cell cover, the decorations and the icon.

    python3 make_pictures.py [PICTURES_DIR]

PICTURES_DIR defaults to assets/pictures (two folders up from here)."""

import math
import os
import sys

import cell
import clam
import creatures
import deco
import goldfish
import letters
import seahorse
from svgkit import Svg, bubble, lerp, sparkle

SYMBOLS = {
    "jellyfish": creatures.jellyfish,
    "anchor": creatures.anchor,
    "angelfish": creatures.angelfish,
    "cowrie": creatures.cowrie,
    "crab": creatures.crab,
    "nine": letters.nine,
    "king": letters.king,
    "queen": letters.queen,
    "starfish": creatures.starfish,
    "jack": letters.jack,
    "wild": goldfish.wild,
    "scatter": lambda svg: clam.scatter(svg),
}


def symbol(name):
    svg = Svg(125, 125, name)
    cell.background(svg)
    SYMBOLS[name](svg)
    return svg


def marked(name):
    """The symbol smaller, up and to the left; beside it, in a ring of gold
    light, the seahorse that opens the free games with a wild on reel 1."""
    svg = Svg(125, 125, name + "-marked")
    cell.background(svg)
    svg.open("translate(-3 -2) scale(0.74)")
    SYMBOLS[name](svg)
    svg.close()
    glow = svg.rad([(0, "#fff0a0", 0.85), (0.55, "#ffc23a", 0.45), (1, "#ffc23a", 0)], 95, 82, 30)
    svg.circle(95, 82, 30, fill=glow)
    svg.circle(95, 82, 24, stroke="#ffd84a", width=2.2, opacity=0.9)
    svg.circle(95, 82, 24, stroke="#fff6c8", width=0.8, opacity=0.9)
    seahorse.seahorse(svg, seahorse.place(96, 82, 0.78, mirror=True), fin=0.3)
    sparkle(svg, 116, 58, 6)
    return svg


def winning_cover():
    """A glowing golden frame, open in the middle: the glow fades inwards from
    the frame along the sides (linear) and round the corners (radial)."""
    svg = Svg(125, 125, "winning cell")
    edge, depth, glow = 8, 16, "#ffe680"  # whole pixels, so the pieces meet without seams
    inner = edge + depth
    fade = [(0, glow, 0.55), (0.2, glow, 0.25), (0.5, glow, 0.07), (1, glow, 0)]
    corner_fade = [(1 - o, c, a) for o, c, a in reversed(fade)]
    far = 125 - edge
    for x0, y0, x1, y1 in ((edge, 0, inner, 0), (far, 0, far - depth, 0),
                           (0, edge, 0, inner), (0, far, 0, far - depth)):
        g = svg.lin(fade, x0, y0, x1, y1)
        if y0 == y1:  # a side band
            svg.rect(min(x0, x1), inner, depth, 125 - 2 * inner, g)
        else:  # a top or bottom band
            svg.rect(inner, min(y0, y1), 125 - 2 * inner, depth, g)
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx = inner if sx == 1 else 125 - inner
        cy = inner if sy == 1 else 125 - inner
        ax, ay = cx - sx * depth, cy - sy * depth  # the corner of the band
        arc_c = (ax + sx * 8, ay + sy * 8)
        sweep = 0 if sx * sy == 1 else 1
        d = (f"M{cx},{cy} L{cx},{ay} L{arc_c[0]},{ay} "
             f"A8,8 0 0,{sweep} {ax},{arc_c[1]} L{ax},{cy} Z")
        svg.path(d, fill=svg.rad(corner_fade, cx, cy, depth))
    gold = svg.lin([(0, "#fffbd0"), (0.3, "#ffd84a"), (0.55, "#e8a012"), (0.75, "#ffd84a"),
                    (1, "#b87400")], 0, 0, 125, 125)
    svg.rect(4.5, 4.5, 116, 116, "none", rx=12, stroke="#5a3200", width=8)
    svg.rect(4.5, 4.5, 116, 116, "none", rx=12, stroke=gold, width=5.5)
    svg.rect(4.5, 4.5, 116, 116, "none", rx=12, stroke="#fffbe0", width=1.2, opacity=0.8)
    for x, y, r in ((10, 10, 8), (115, 10, 6), (10, 115, 6), (115, 115, 8), (62.5, 4.5, 4),
                    (62.5, 120.5, 4)):
        sparkle(svg, x, y, r)
    return svg


def scatter_frame(k):
    svg = Svg(125, 125, f"scatter {k}")
    cell.background(svg)
    clam.scatter_frame(svg, k)
    return svg


def _feature_glow(svg, x, y, strength):
    glow = svg.rad([(0, "#ffe27a", 0.5 * strength), (0.6, "#ffc23a", 0.18 * strength),
                    (1, "#ffc23a", 0)], x, y, 56)
    svg.circle(x, y, 56, fill=glow)


def _rising_bubbles(svg, phase, x0, y0, height, strength=1.0):
    """Three bubbles rising in a loop; they fade at both ends so the loop is seamless."""
    for i in range(3):
        p = (phase + i / 3) % 1.0
        x = x0 + 3 * math.sin(2 * math.pi * (p + i * 0.3))
        y = y0 - p * height
        if strength * math.sin(math.pi * p) > 0.02:
            bubble(svg, x, y, 2 + 1.6 * p, opacity=strength * math.sin(math.pi * p))


def seahorse_frame(k):
    """1..11: the seahorse swims in from low at the side and settles;
    12..18: it bobs with its fins fluttering, 18 flowing back into 12."""
    svg = Svg(125, 125, f"seahorse {k}")
    cell.background(svg)
    rest_x, rest_y = 62.5, 63
    if k >= 12:
        phase = (k - 12) / 7
        a = 2 * math.pi * phase
        _feature_glow(svg, rest_x, rest_y, 0.85 + 0.15 * math.cos(a))
        _rising_bubbles(svg, phase, 96, 58, 46)
        seahorse.seahorse(svg, seahorse.place(rest_x, rest_y - 3 * math.sin(a), 1.0,
                                              angle=2.5 * math.sin(a + 0.8)),
                          fin=math.sin(a + 1.2), curl=1.5 * math.sin(a))
        return svg
    s = k / 12  # frame 12 is the rest pose
    e = 1 - (1 - s) ** 2.2
    x = lerp(lerp(24, 18, e), lerp(18, rest_x, e), e)
    y = lerp(lerp(104, 70, e), lerp(70, rest_y, e), e)
    scale = lerp(0.28, 1.0, e)
    _feature_glow(svg, rest_x, rest_y, e)
    if k >= 9:  # the loop's bubbles begin to rise as it settles
        _rising_bubbles(svg, ((k - 12) / 7) % 1.0, 96, 58, 46, strength=(k - 8) / 4)
    # the bubbles it leaves behind
    for j in range(1, 4):
        back = max(0.0, s - j * 0.09)
        eb = 1 - (1 - back) ** 2.2
        bx = lerp(lerp(24, 18, eb), lerp(18, rest_x, eb), eb) - 14 * scale
        by = lerp(lerp(104, 70, eb), lerp(70, rest_y, eb), eb) + 10
        if by < 114 and back > 0:
            bubble(svg, bx, by - j * 4, 1.6 + j * 0.7, opacity=0.9 - 0.2 * j)
    seahorse.seahorse(svg, seahorse.place(x, y, scale, angle=28 * (1 - e)),
                      fin=math.sin(k * 1.9), curl=2 * math.sin(k * 0.9))
    return svg


def write(directory, name, svg):
    path = os.path.join(directory, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(svg.text())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", ".."))
    for name in SYMBOLS:
        write(out, "symbols/" + name, symbol(name))
    for name in ("starfish", "angelfish", "cowrie"):
        write(out, f"symbols/{name}-marked", marked(name))
    for k in range(1, 9):
        write(out, f"ImageList1/{k}", scatter_frame(k))
    write(out, "ImageList1/9", winning_cover())
    for k in range(1, 19):
        write(out, f"ImageList2/{k}", seahorse_frame(k))
    for name, make in (("fish1", deco.fish1), ("fish2", deco.fish2), ("fish3", deco.fish3),
                       ("dollar", deco.dollar), ("halfcoin", deco.halfcoin),
                       ("halfcoin-back", deco.halfcoin_back)):
        write(out, "deco/" + name, make())
    write(out, "icon", deco.icon())


if __name__ == "__main__":
    main()
