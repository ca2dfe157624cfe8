"""Decorations: three fish swimming to the right, the falling coin, the coin
landing in the sand with the sand patch under it, and the application icon."""

import math

from svgkit import OUTLINE, Svg, smooth, sparkle


def _eye(svg, x, y, r):
    svg.circle(x, y, r, fill="#ffffff", stroke=OUTLINE, width=1.4)
    svg.circle(x + r * 0.28, y + r * 0.05, r * 0.58, fill="#0a0f18")
    svg.circle(x - r * 0.12, y - r * 0.3, r * 0.24, fill="#ffffff")


def fish1():
    """A tall disc fish, turquoise with wavy orange lines (88 x 101). Its box
    on the window shows only the top 73 pixels of the picture, so the fish
    is drawn in that part, the rest left clear."""
    svg = Svg(88, 101, "fish1")
    svg.open("translate(12.5 0.5) scale(0.71)")
    fin = svg.lin([(0, "#ffb347", 0.95), (1, "#ff7a1a", 0.95)], 0, 0, 0, 101)
    svg.outlined("M20,46 C12,38 6,34 3,35 C5,44 5,57 3,66 C6,67 12,63 20,55Z", fin, width=2)
    svg.outlined("M30,22 C40,6 58,2 70,14 C60,16 48,20 40,28Z", fin, width=2)
    svg.outlined("M30,80 C40,95 58,99 70,88 C60,86 48,82 40,74Z", fin, width=2)
    body = smooth([(84, 50), (76, 26), (56, 14), (36, 20), (22, 38), (20, 50), (22, 62),
                   (36, 81), (56, 87), (76, 75)])
    skin = svg.rad([(0, "#d8fffb"), (0.4, "#4fe0dc"), (0.85, "#168fb4"), (1, "#0a5a84")],
                   58, 36, 52, 62, 30)
    svg.outlined(body, skin, width=2.2)
    # wavy lines kept inside the body's ellipse
    for k in range(-3, 4):
        y = 50 + k * 9
        half = 30 * math.sqrt(max(0.0, 1 - (k * 9 / 35) ** 2)) - 4
        x0, x1 = 52 - half, 52 + half
        points = [(x0 + (x1 - x0) * i / 8, y + 1.8 * math.sin(i * 1.6 + k)) for i in range(9)]
        svg.path(smooth(points, closed=False), stroke="#ff9a3a", width=2.1, opacity=0.85)
    svg.path("M70,36 Q64,50 70,64", stroke="#0a5a84", width=1.6, opacity=0.7)
    svg.path("M60,58 C54,62 52,68 54,72 C58,68 62,64 63,60Z", fill="#ffb347",
             stroke=OUTLINE, width=1.2)
    _eye(svg, 75, 42, 5)
    svg.path("M84,52 Q81,55 78,54", stroke=OUTLINE, width=1.4)
    svg.ellipse(52, 24, 12, 4, fill="#ffffff", opacity=0.65, rotate=-10)
    svg.close()
    return svg


def fish2():
    """A long slim fish, silver-blue with a yellow stripe (138 x 45)."""
    svg = Svg(138, 45, "fish2")
    fin = svg.lin([(0, "#9fd8ff"), (1, "#3a7fc0")], 0, 6, 0, 40)
    svg.outlined("M22,22 C14,14 8,8 3,5 C7,14 9,18 12,22 C9,26 7,31 3,40 C8,37 14,31 22,24Z",
                 fin, width=1.8)
    svg.outlined("M62,14 C68,5 80,4 88,11 C80,12 72,13 68,16Z", fin, width=1.8)
    svg.outlined("M40,16 C44,10 50,9 54,12 C50,14 46,15 44,17Z", fin, width=1.6)
    svg.outlined("M66,31 C72,39 80,40 86,35 C80,33 74,32 70,30Z", fin, width=1.6)
    body = smooth([(135, 23), (122, 16), (96, 12), (60, 13), (34, 17), (20, 22), (34, 28),
                   (60, 33), (96, 33), (122, 29)])
    skin = svg.lin([(0, "#27518c"), (0.3, "#4f8ed0"), (0.42, "#cfe8ff"), (0.47, "#ffd84a"),
                    (0.57, "#ffd84a"), (0.62, "#f4fbff"), (1, "#a8c4dc")], 0, 12, 0, 34)
    svg.outlined(body, skin, width=1.9)
    svg.path("M112,16 Q108,23 112,30", stroke="#27518c", width=1.3, opacity=0.8)
    svg.path("M100,26 C95,28 92,31 92,34 C96,32 99,30 101,28Z", fill="#9fd8ff",
             stroke=OUTLINE, width=1)
    _eye(svg, 121, 20.5, 3.6)
    svg.path("M135,24 L128,25", stroke=OUTLINE, width=1.3)
    svg.ellipse(84, 16, 20, 1.8, fill="#ffffff", opacity=0.6)
    return svg


def fish3():
    """A round fish, coral red with white bands (90 x 74), within the top 72
    pixels its box shows."""
    svg = Svg(90, 74, "fish3")
    svg.open("translate(1 0.2) scale(0.975)")
    fin = svg.lin([(0, "#ffd0c0", 0.95), (1, "#ff5a3c", 0.95)], 0, 0, 24, 0)
    svg.outlined("M22,34 C14,24 8,20 3,20 C6,30 6,44 3,54 C8,54 14,50 22,42Z", fin, width=1.9)
    svg.outlined("M34,18 C40,6 56,3 66,12 C58,13 50,15 44,20Z", fin, width=1.9)
    svg.outlined("M40,58 C42,66 48,70 54,69 C52,64 50,60 50,57Z", fin, width=1.7)
    body = smooth([(86, 38), (78, 20), (58, 12), (38, 16), (23, 28), (21, 38), (24, 48),
                   (38, 60), (58, 64), (78, 56)])
    bands = [(0, "#d8321e"), (0.18, "#ff5a3c"), (0.18, "#ffffff"), (0.26, "#e8f2ff"),
             (0.26, "#ff5a3c"), (0.5, "#ff7a52"), (0.5, "#ffffff"), (0.58, "#e8f2ff"),
             (0.58, "#ff6a44"), (1, "#ff8a5c")]
    svg.outlined(body, svg.lin(bands, 22, 0, 86, 0), width=2.1)
    svg.path(body, fill=svg.rad([(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 60, 26, 30))
    svg.path(body, fill=svg.lin([(0, "#000000", 0), (0.6, "#000000", 0), (1, "#400000", 0.35)],
                                0, 12, 0, 64))
    svg.path("M60,42 C54,46 52,52 54,56 C58,52 62,48 63,44Z", fill="#ffd0c0",
             stroke=OUTLINE, width=1.1)
    _eye(svg, 73, 32, 5)
    svg.path("M86,40 Q83,43 80,42", stroke=OUTLINE, width=1.4)
    svg.close()
    return svg


def _coin_face(svg, cx, cy, r):
    gold = svg.rad([(0, "#fffbd6"), (0.35, "#ffd84a"), (0.8, "#e8a012"), (1, "#a86400")],
                   cx - r * 0.35, cy - r * 0.4, r * 1.5)
    svg.circle(cx, cy, r, fill=gold, stroke=OUTLINE, width=1.6)
    svg.circle(cx, cy, r * 0.78, stroke="#b87400", width=1.4)
    svg.circle(cx, cy, r * 0.78 + 1.1, stroke="#fff2a8", width=0.8, opacity=0.8)


def dollar():
    svg = Svg(40, 40, "dollar")
    _coin_face(svg, 20, 20, 17.5)
    s = ("M25.5,15 C24,13 22,12.3 20,12.3 C16.7,12.3 14.6,14 14.6,16.4 C14.6,21.4 25.6,19 25.6,24 "
         "C25.6,26.6 23.2,28 20,28 C17.4,28 15.3,27.2 14.2,25.4 M20,9 L20,31")
    svg.path(s, stroke="#fff6c4", width=3.6, opacity=0.9)
    svg.path(s, stroke="#8a4e00", width=2.6)
    svg.ellipse(13.5, 11.5, 4, 2, fill="#ffffff", opacity=0.8, rotate=-40)
    sparkle(svg, 31.5, 8.5, 5)
    return svg


# The coin slot on the button panel, in the landing coin's own pixels (the
# picture stands at 706.7, 56.7 on the panel; the slot is 711..742.5 by
# 70.7..74.9 there).
SLOT = (4.33, 14.03, 31.5, 4.2)


def _slot(svg):
    x, y, w, h = SLOT
    svg.rect(x, y, w, h, "#000000", rx=2.1, stroke="#3a4450", width=0.8)


def halfcoin_back():
    """The slot the coin lands in, nothing else."""
    svg = Svg(40, 40, "halfcoin-back")
    _slot(svg)
    return svg


def halfcoin():
    """The coin landing: upright, half of it already down the slot."""
    svg = Svg(40, 40, "halfcoin")
    x, y, w, h = SLOT
    cx, cy, r = 20, 15.2, 12
    # the part above the slot's far lip: an arc closed along the slot
    top = y + 1.2
    half = math.sqrt(r * r - (top - cy) ** 2)
    coin = (f"M{cx - half:.2f},{top:.2f} A{r},{r} 0 {1 if top > cy else 0},1 {cx + half:.2f},{top:.2f} Z")
    svg.path(coin, fill=svg.rad([(0, "#fffbd6"), (0.35, "#ffd84a"), (0.8, "#e8a012"), (1, "#a86400")],
                                cx - 4, cy - 6, 17), stroke=OUTLINE, width=1.4)
    ring = r * 0.74
    rhalf = math.sqrt(ring * ring - (top - cy) ** 2)
    svg.path(f"M{cx - rhalf:.2f},{top:.2f} A{ring:.2f},{ring:.2f} 0 {1 if top > cy else 0},1 {cx + rhalf:.2f},{top:.2f}",
             stroke="#b87400", width=1.1)
    svg.path(f"M{cx - 2:.1f},{top - 1:.1f} C{cx - 2:.1f},{top - 6:.1f} {cx + 3:.1f},{top - 5:.1f} {cx + 3:.1f},{top - 8:.1f}",
             stroke="#8a4e00", width=1.6)
    svg.ellipse(cx - 5, cy - 8, 3, 1.6, fill="#ffffff", opacity=0.8, rotate=-30)
    # the slot's near lip in front of the coin
    svg.rect(x, y + h * 0.45, w, h * 0.55, "#000000", rx=1.5)
    svg.path(f"M{x + 1.5:.2f},{y + h + 0.2:.2f} H{x + w - 1.5:.2f}", stroke="#c8d2dc", width=0.8, opacity=0.8)
    sparkle(svg, 33, 5.5, 4.5)
    return svg


def icon():
    """A goldfish in a bubble on a deep-sea tile; bold enough to read at 16 x 16."""
    svg = Svg(32, 32, "Vorel")
    svg.rect(1, 1, 30, 30, svg.lin([(0, "#1f86c0"), (1, "#062a4c")], 0, 1, 0, 31), rx=7,
             stroke=OUTLINE, width=1.4)
    svg.circle(16, 16, 13, fill=svg.rad([(0, "#8feaff", 0.1), (0.8, "#bff4ff", 0.25),
                                         (1, "#ffffff", 0.7)], 16, 16, 13),
               stroke="#dffcff", width=1.3)
    fin = "#ffb21e"
    svg.outlined("M12,16 L4.5,9.5 Q6.5,16 4.5,22.5 Z", fin, width=1.1)
    svg.outlined("M14,10.5 Q18,5.5 23,9 Q19,9.5 17,11.5 Z", fin, width=1.0)
    skin = svg.rad([(0, "#fff1a0"), (0.45, "#ffb21e"), (1, "#e05a0a")], 19, 13, 11)
    svg.outlined("M27.5,16.5 C27.5,11 23,9.5 19,9.5 C14,9.5 10.5,12.5 10.5,16 "
                 "C10.5,19.5 14,22.5 19,22.5 C23.5,22.5 27.5,21 27.5,16.5 Z", skin, width=1.2)
    svg.circle(22.8, 14.6, 2.3, fill="#ffffff", stroke=OUTLINE, width=0.8)
    svg.circle(23.4, 14.8, 1.25, fill="#0a0f18")
    svg.path("M8,9.5 A10,10 0 0,1 13,5.5", stroke="#ffffff", width=1.6, opacity=0.9)
    return svg
