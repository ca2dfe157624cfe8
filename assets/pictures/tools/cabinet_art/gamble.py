"""The gamble panel: a blue felt table with places for the card, the suit
buttons, RED / COLLECT / BLACK, the history slots and the WIN / LOSE banner;
and those buttons and banners themselves."""
import math

from buttons import small_button
from deco import bubble, bubble_trail, sand, scallop, seaweed, well
from svgkit import GOLD, Svg, outlined_text, path, poly_d, rect

W, H = 270, 390
CARD = (72, 72, 107, 160)
SUIT_PLACES = [(16, 72), (179, 72), (16, 176), (179, 176)]
CHOICE_PLACES = [(4, 232, 68, 30), (73, 232, 104, 30), (179, 232, 68, 30)]
HISTORY_X = [24, 64, 104, 144, 184]
BANNER = (47, 333, 150, 30)


def felt(s):
    s.add(rect(0.5, 0.5, W - 1, H - 1, 14, fill="#000a30", stroke="#000000", stroke_width=1))
    s.add(rect(1.5, 1.5, W - 3, H - 3, 13, fill=s.lin(GOLD)))
    s.add(rect(4.5, 4.5, W - 9, H - 9, 10, fill=s.rad([(0, "#2a3cf0"), (0.55, "#0c14c8"),
                                                       (1, "#00007a")], 135, 170, 230,
                                                      user=True)))
    # the felt's weave: faint crossing diagonals, kept inside the rim
    weave = []
    x0, x1, y0, y1 = 8, W - 8, 8, H - 8
    for k in range(-H, W + H, 9):
        for sgn in (1, -1):
            # the line x = k + sgn * (y - y0), cut to the felt box
            ta, tb = y0, y1
            for bound, side in ((x0, 1), (x1, -1)):
                ty = y0 + (bound - k) / sgn
                if (sgn > 0) == (side > 0):
                    ta = max(ta, ty)
                else:
                    tb = min(tb, ty)
            if ta < tb:
                weave.append(f"M{k + sgn * (ta - y0):.1f},{ta:.1f} L{k + sgn * (tb - y0):.1f},{tb:.1f}")
    s.add(path(" ".join(weave), stroke="#9fb4ff", stroke_opacity=0.05, stroke_width=0.6,
               fill="none"))
    # a soft vignette at the top so the printed lines read clearly
    s.add(rect(4.5, 4.5, W - 9, 64, 10, fill=s.lin([(0, "#000040", 0.55), (1, "#000040", 0)])))


def places(s):
    x, y, w, h = CARD
    s.add(rect(x - 2, y - 2, w + 4, h + 4, 8, fill="#00003c", opacity=0.55))
    s.add(rect(x + 0.5, y + 0.5, w - 1, h - 1, 6, fill="none", stroke="#ffd65a",
               stroke_width=1, stroke_opacity=0.6, stroke_dasharray="4,3"))
    for (px, py) in SUIT_PLACES:
        s.add(well(s, px, py, 54, 54, r=9, depth="#000018", floor="#0a1a80", rim=False))
        s.add(rect(px - 0.5, py - 0.5, 55, 55, 9.5, fill="none", stroke="#ffd65a",
                   stroke_width=1, stroke_opacity=0.55))
    for (px, py, pw, ph) in CHOICE_PLACES:
        s.add(well(s, px + 0.5, py + 0.5, pw - 1, ph - 1, r=7, depth="#000018", floor="#0a1a80",
                   rim=False))
    for hx in HISTORY_X:
        s.add(well(s, hx, 264, 33, 33, r=5, depth="#000018", floor="#0c1c90", rim=False))
        s.add(rect(hx - 0.5, 263.5, 34, 34, 5.5, fill="none", stroke="#ffd65a", stroke_width=0.8,
                   stroke_opacity=0.45))
    # Where WIN or LOSE shows: until then, the banner's own shape as an empty
    # plate of the felt with a gold rim, a shell and a pearl either side.
    bx, by, bw, bh = BANNER
    outline = [(bx + 10, by + 0.8), (bx + 140, by + 0.8), (bx + 149.2, by + 15), (bx + 140, by + 29.2),
               (bx + 10, by + 29.2), (bx + 0.8, by + 15)]
    s.add(path(poly_d(outline), fill=s.lin([(0, "#101c8a"), (1, "#02064a")]), stroke="#ffd65a",
               stroke_width=1.2, stroke_opacity=0.6, stroke_linejoin="round"))
    s.add(path(poly_d([(bx + 12, by + 4.2), (bx + 138, by + 4.2), (bx + 143, by + 11), (bx + 7, by + 11)]),
               fill=s.lin([(0, "#9fb4ff", 0.22), (1, "#9fb4ff", 0)])))
    s.add(scallop(s, bx + bw / 2, by + 22, 22, ribs=7))
    for px in (bx + 42, bx + bw - 42):
        s.add(bubble(s, px, by + 15, 4.2))


def margins(s):
    # sea floor along the bottom, inside the rim
    floor = sand(s, 5, 366, W - 10, 19, seed=4)
    s.add(floor)
    for i, (x, hgt) in enumerate(((12, 70), (22, 52), (34, 38), (236, 44), (248, 74), (258, 56))):
        s.add(seaweed(s, x, 382, hgt, 7, 4, phase=i * 1.7,
                      colours=("#4fe0a8", "#0a5e4a") if i % 2 else ("#8ff0c8", "#0e6b55")))
    s.add(scallop(s, 214, 368, 24, ribs=7))
    s.add(bubble_trail(s, 255, 226, 30, seed=8, rmin=1.4, rmax=3.6, opacity=0.8))
    s.add(bubble_trail(s, 30, 356, 306, seed=12, rmin=1.2, rmax=2.8, opacity=0.7))
    s.add(bubble(s, 230, 318, 3), bubble(s, 238, 304, 2), bubble(s, 224, 296, 1.6))
    s.add(bubble(s, 9, 60, 2.2), bubble(s, 261, 300, 1.8))


def panel():
    s = Svg(W, H)
    felt(s)
    places(s)
    margins(s)
    return s


def banner(word, win):
    s = Svg(150, 30)
    pts = [(10, 0.8), (140, 0.8), (149.2, 15), (140, 29.2), (10, 29.2), (0.8, 15)]
    inner = [(11.2, 3.2), (138.8, 3.2), (146.2, 15), (138.8, 26.8), (11.2, 26.8), (3.8, 15)]
    s.add(path(poly_d(pts), fill=s.lin(GOLD) if win else s.lin([(0, "#c8d4e0"), (1, "#4a5a6a")]),
               stroke="#1a0f02" if win else "#0a1018", stroke_width=1, stroke_linejoin="round"))
    body = (s.lin([(0, "#ff7a5a"), (0.45, "#d4102a"), (1, "#5c0010")]) if win else
            s.lin([(0, "#5a6e88"), (0.5, "#2c3a50"), (1, "#121a26")]))
    s.add(path(poly_d(inner), fill=body, stroke_linejoin="round"))
    s.add(path(poly_d([(12, 4.2), (138, 4.2), (143, 11), (7, 11)]),
               fill=s.lin([(0, "#ffffff", 0.5), (1, "#ffffff", 0.05)])))
    if win:
        for sx in (22, 128):
            star = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                r = 6 if k % 2 == 0 else 2.6
                star.append((sx + r * math.cos(a), 15.5 + r * math.sin(a)))
            s.add(path(poly_d(star), fill="#fff3a0", stroke="#8a5200", stroke_width=0.7,
                       stroke_linejoin="round"))
        s.add(outlined_text(75, 23, word, 21, fill=s.lin([(0, "#fffbe0"), (0.5, "#ffe066"),
                                                           (1, "#f0a010")]),
                            outline="#3a0008", width=3))
    else:
        s.add(outlined_text(75, 22.5, word, 19, fill="#c8d6e6", outline="#0a1018", width=2.6))
    return s


def pictures():
    return {
        "gamble/panel": panel(),
        "gamble/betred": small_button(64, 26, "red", "RED", 13.5),
        "gamble/betblack": small_button(64, 26, "black", "BLACK", 13),
        "gamble/cancelbet": small_button(100, 26, "collect", "COLLECT", 13.5, fill="#3a1e00",
                                          outline="#fff6d0"),
        "gamble/win": banner("WIN", True),
        "gamble/lose": banner("LOSE", False),
    }
