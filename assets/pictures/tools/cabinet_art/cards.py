"""Cards for the gamble: the four aces, two backs, the four suit symbols and
the reveal, in which the back is rolled away from its lower-left corner.

Qt SVG has no clip paths, so the back is built from flattened polygons here
and every reveal frame clips them against the fold line in Python. Gradients
in the back use user-space coordinates so a clipped shape keeps its colours.
"""
import math
import random

from deco import scallop
from suits import RED, suit
from svgkit import (Svg, circle, circle_points, clip_convex, clip_halfplane, ellipse,
                    ellipse_points, mix, num, path, poly_d, rect, rrect_points, text)

CW, CH = 103, 156
CARD_R = 7
SUIT_ORDER = ["hearts", "clubs", "diamonds", "spades"]


# ---- faces -----------------------------------------------------------------

def ink(s, name):
    if RED[name]:
        return s.lin([(0, "#ff4a5a"), (0.5, "#d40c2a"), (1, "#8a0016")])
    return s.lin([(0, "#4a5668"), (0.5, "#1a2230"), (1, "#02040a")])


def card_blank(s):
    s.add(rect(0.5, 0.5, CW - 1, CH - 1, CARD_R, fill=s.lin([(0, "#ffffff"), (1, "#e9f1f8")]),
               stroke="#5a6a7c", stroke_width=1))
    s.add(rect(5, 5, CW - 10, CH - 10, 4, fill="none", stroke="#bcd6ec", stroke_width=0.8))


def corner_index(name):
    colour = "#c8102a" if RED[name] else "#121a26"
    return text(12.5, 21, "A", 17, fill=colour) + suit(name, 6, 24.5, 13, fill=colour)


def ace(name):
    s = Svg(CW, CH)
    card_blank(s)
    idx = corner_index(name)
    s.add(idx)
    s.add(f'<g transform="rotate(180 {num(CW / 2)} {num(CH / 2)})">{idx}</g>')
    # the centre pip on a faint ring of bubbles
    cx, cy = CW / 2, CH / 2
    s.add(circle(cx, cy, 38, fill="none", stroke="#d8e8f6", stroke_width=3))
    rnd = random.Random(SUIT_ORDER.index(name) + 1)
    for k in range(14):
        a = 2 * math.pi * k / 14 + 0.2
        r = rnd.uniform(1.2, 2.6)
        s.add(circle(cx + 38 * math.cos(a), cy + 38 * math.sin(a), r, fill="#ffffff",
                     stroke="#9cc4e4", stroke_width=0.7))
    size = 58 if name == "spades" else 54
    x, y = cx - size / 2, cy - size / 2
    s.add(suit(name, x + 1.2, y + 1.8, size, fill="#000000", opacity=0.18))
    s.add(suit(name, x, y, size, fill=ink(s, name)))
    s.add(ellipse(cx - size * 0.2, cy - size * 0.17, size * 0.12, size * 0.07, fill="#ffffff",
                  opacity=0.5, transform=f"rotate(-30 {num(cx - size * 0.2)} {num(cy - size * 0.17)})"))
    return s


def suit_symbol(name):
    """50 x 50 suit symbol with a light outline so black reads on dark blue."""
    s = Svg(50, 50)
    size = 40
    x = y = (50 - size) / 2
    edge = "#ffd6dc" if RED[name] else "#dce8f6"
    sw = 3.4 * 100 / size   # stroke width in the suit's 100-unit box
    s.add(suit(name, x + 0.8, y + 1.2, size, fill="#000010", opacity=0.35, stroke="#000010",
               stroke_width=sw, stroke_linejoin="round"))
    s.add(suit(name, x, y, size, fill=edge, stroke=edge, stroke_width=sw, stroke_linejoin="round"))
    s.add(suit(name, x, y, size, fill=ink(s, name)))
    s.add(ellipse(19, 17, 4.6, 2.6, fill="#ffffff", opacity=0.45, transform="rotate(-30 19 17)"))
    return s


# ---- backs, as clippable polygons --------------------------------------------

class Shape:
    """Filled polygons (even-odd) that can be cut by the fold line."""

    def __init__(self, subpaths, fill, opacity=1.0):
        self.subpaths, self.fill, self.opacity = subpaths, fill, opacity

    def svg(self, cut=None):
        parts = []
        for sp in self.subpaths:
            if cut is not None:
                sp = clip_halfplane(sp, *cut)
            if len(sp) >= 3:
                parts.append(poly_d(sp))
        if not parts:
            return ""
        return path(" ".join(parts), fill=self.fill, fill_rule="evenodd",
                    opacity=self.opacity if self.opacity < 1 else None)


def ring(cx, cy, rx, ry, t):
    return [ellipse_points(cx, cy, rx, ry), ellipse_points(cx, cy, rx - t, ry - t)[::-1]]


def wave_band(x0, x1, y, amp, length, thick, phase=0.0):
    top, bot = [], []
    n = int(x1 - x0)
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        yy = y + amp * math.sin(2 * math.pi * x / length + phase)
        top.append((x, yy - thick / 2))
        bot.append((x, yy + thick / 2))
    return top + bot[::-1]


def star_points(cx, cy, r_out, r_in, arms=5, rot=-90):
    pts = []
    n = 360
    for i in range(n):
        a = math.radians(rot) + 2 * math.pi * i / n
        k = (0.5 + 0.5 * math.cos(arms * (a - math.radians(rot)))) ** 1.7
        r = r_in + (r_out - r_in) * k
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def back_shapes(s, variant):
    """The back's drawing as a list of Shapes (in paint order)."""
    blue = variant == "blue"
    deep = ("#0e5c98", "#042548") if blue else ("#11807a", "#03383a")
    line = "#5fb8f0" if blue else "#6fe0c8"
    out = []
    # edge and white border
    out.append(Shape([rrect_points(0.5, 0.5, CW - 1, CH - 1, CARD_R)], "#4a5a6c"))
    out.append(Shape([rrect_points(1.4, 1.4, CW - 2.8, CH - 2.8, CARD_R - 0.9)],
                     s.lin([(0, "#ffffff"), (1, "#e3ecf4")], 0, 0, 0, CH, user=True)))
    panel = rrect_points(5, 5, CW - 10, CH - 10, 4)
    out.append(Shape([panel], s.lin([(0, deep[0]), (1, deep[1])], 0, 5, 0, CH - 5, user=True)))
    # pattern, cut to the panel
    if blue:
        for k, y in enumerate(range(10, CH, 8)):
            band = wave_band(3, CW - 3, y, 2.0, 14, 1.3, phase=k * 1.1)
            out.append(Shape([clip_convex(band, panel)], line, 0.45))
    else:
        for k in range(-CH, CW + CH, 11):
            for sgn in (1, -1):
                band = [(k, -2), (k + 1.3, -2), (k + 1.3 + sgn * (CH + 4), CH + 2),
                        (k + sgn * (CH + 4), CH + 2)]
                band = clip_convex(band, panel)
                if band:
                    out.append(Shape([band], line, 0.35))
    rnd = random.Random(5 if blue else 6)
    for _ in range(16):
        x, y = rnd.uniform(10, CW - 10), rnd.uniform(10, CH - 10)
        if abs(x - CW / 2) < 31 and abs(y - CH / 2) < 37:
            continue
        r = rnd.uniform(1.6, 3.6)
        out.append(Shape([clip_convex(circle_points(x, y, r), panel),
                          clip_convex(circle_points(x, y, r - 0.8), panel)[::-1]], "#d8f4ff", 0.8))
    # gold frame line inside the panel
    gold = s.lin([(0, "#fff3b0"), (0.5, "#e8b030"), (1, "#a06a08")], 0, 0, CW, CH, user=True)
    out.append(Shape([rrect_points(8, 8, CW - 16, CH - 16, 3),
                      rrect_points(9.3, 9.3, CW - 18.6, CH - 18.6, 2)[::-1]], gold))
    # medallion
    cx, cy = CW / 2, CH / 2
    out.append(Shape([ellipse_points(cx, cy, 28, 34)], s.rad(
        [(0, mix(deep[0], "#ffffff", 0.25)), (1, deep[1])], cx, cy - 8, 38, user=True)))
    out.append(Shape(ring(cx, cy, 28, 34, 3), gold))
    if blue:
        out.append(Shape([star_points(cx + 1, cy + 1.5, 21, 7)], "#000000", 0.3))
        out.append(Shape([star_points(cx, cy, 21, 7)], s.rad(
            [(0, "#fff6c0"), (0.6, "#ffb640"), (1, "#d06a10")], cx, cy, 22, user=True)))
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            for d in (7, 11.5, 15.5):
                out.append(Shape([circle_points(cx + d * math.cos(a), cy + d * math.sin(a),
                                                1.5 - d * 0.04)], "#fff3c8", 0.9))
    for k, (bx, by) in enumerate(((15, 15), (CW - 15, 15), (15, CH - 15), (CW - 15, CH - 15))):
        out.append(Shape([circle_points(bx, by, 3.2)], gold))
    return out


def back(variant):
    s = Svg(CW, CH)
    for sh in back_shapes(s, variant):
        s.add(sh.svg())
    if variant != "blue":
        # the second back is never cut, so its medallion uses plain shapes:
        # a pearl resting before an open scallop
        cx, cy = CW / 2, CH / 2
        s.add(scallop(s, cx, cy - 5, 46, ribs=9))
        s.add(ellipse(cx, cy + 18, 13, 3, fill="#000000", opacity=0.35))
        s.add(circle(cx, cy + 8, 10.5, fill=s.rad([(0, "#ffffff"), (0.55, "#eef2fa"),
                                                   (1, "#9fb0c8")], 0.38, 0.35, 0.7),
                     stroke="#6a7a90", stroke_width=0.6))
        s.add(ellipse(cx - 3.5, cy + 4, 3.2, 2, fill="#ffffff", opacity=0.95))
    return s


# ---- the reveal -----------------------------------------------------------------

# direction from the lower-left corner to the upper-right one
_L = math.hypot(CW, CH)
DX, DY = CW / _L, -CH / _L
OX, OY = 0.0, float(CH)


def proj(x, y):
    return (x - OX) * DX + (y - OY) * DY


def at(p, q):
    """The point p along the diagonal, q across it."""
    return (OX + p * DX - q * DY, OY + p * DY + q * DX)


def fold_positions(count=14, first=16.0, last=158.0):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def roll_width(s):
    return min(17.0, 5.0 + 0.4 * s)


def reveal(fold):
    """The back with everything below the fold line (towards the lower-left
    corner) removed and rolled up along the line."""
    s = Svg(CW, CH)
    w = roll_width(fold)
    cut = (DX, DY, fold + OX * DX + OY * DY)   # keep proj >= fold
    for sh in back_shapes(s, "blue"):
        s.add(sh.svg(cut))
    card = rrect_points(0.5, 0.5, CW - 1, CH - 1, CARD_R)
    # shadow the roll casts on the back beyond it
    band = [at(fold + w * 0.5, -300), at(fold + w + 6, -300), at(fold + w + 6, 300),
            at(fold + w * 0.5, 300)]
    shadow = clip_convex(band, card)
    if len(shadow) >= 3:
        p0, p1 = at(fold + w - 1, 0), at(fold + w + 6, 0)
        s.add(path(poly_d(shadow), fill=s.lin([(0, "#000000", 0.45), (1, "#000000", 0)],
                                               p0[0], p0[1], p1[0], p1[1], user=True)))
    # the roll: a cylinder of the card's pale underside lying on the fold line
    band = [at(fold, -300), at(fold + w, -300), at(fold + w, 300), at(fold, 300)]
    roll = clip_convex(band, card)
    if len(roll) >= 3:
        p0, p1 = at(fold, 0), at(fold + w, 0)
        fill = s.lin([(0, "#8c9bb0"), (0.2, "#dbe3ec"), (0.48, "#ffffff"), (0.8, "#e8eef4"),
                      (1, "#aab6c6")], p0[0], p0[1], p1[0], p1[1], user=True)
        s.add(path(poly_d(roll), fill=fill, stroke="#3e4c5e", stroke_width=0.7,
                   stroke_linejoin="round"))
        # the rolled edge of the card showing as a thin blue line near the top
        edge = clip_convex([at(fold + w * 0.62, -300), at(fold + w * 0.7, -300),
                            at(fold + w * 0.7, 300), at(fold + w * 0.62, 300)], card)
        if len(edge) >= 3:
            s.add(path(poly_d(edge), fill="#2d6ca8", opacity=0.55))
    return s


def pictures():
    out = {}
    for i, name in enumerate(SUIT_ORDER, 1):
        out[f"imagelistcards/{i}"] = ace(name)
        out[f"imagelistcards/{i + 5}"] = suit_symbol(name)
    out["imagelistcards/5"] = back("teal")
    out["imagelistcards/10"] = back("blue")
    for i, fold in enumerate(fold_positions(), 11):
        out[f"imagelistcards/{i}"] = reveal(fold)
    return out
