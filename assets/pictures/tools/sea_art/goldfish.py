"""The goldfish, and the wild symbol: the goldfish in a bubble over a "WILD"
banner."""

from svgkit import OUTLINE, bubble, f, smooth, sparkle


def goldfish(svg, transform):
    """A golden fancy goldfish facing right, in an 80 x 56 box, placed by `transform`."""
    svg.open(transform)
    fin = svg.lin([(0, "#ffe27a", 0.95), (1, "#ff8a12", 0.95)], 0, 0, 26, 0)
    tail = ("M24,25 C15,14 7,4 1,6 C3,14 6,20 11,27 C6,34 2,42 1,50 "
            "C8,51 16,42 24,31 Z")
    svg.outlined(tail, fin, width=2.2)
    svg.path("M22,27 Q12,16 4,9 M22,28 L5,28 M22,29 Q12,40 4,47", stroke="#ffffff",
             width=1.1, opacity=0.55)
    dorsal = "M34,15 C37,4 49,0 60,8 C53,10 47,12 42,17 Z"
    svg.outlined(dorsal, fin, width=2.2)
    anal = "M40,42 C37,49 33,53 28,54 C33,47 35,44 36,40 Z"
    svg.outlined(anal, fin, width=2)
    body = smooth([(77, 28), (70, 16), (56, 10), (40, 12), (27, 22), (24, 28), (27, 34),
                   (40, 44), (57, 46), (70, 40)])
    skin = svg.rad([(0, "#fff4b0"), (0.35, "#ffc42e"), (0.75, "#ff8c12"), (1, "#d4500a")],
                   56, 18, 46, 54, 14)
    svg.outlined(body, skin, width=2.4)
    # scales
    for row, y in enumerate((22, 30, 38)):
        for i in range(4 - (row == 2)):
            x = 35 + i * 7 + (row % 2) * 3.5
            svg.path(f"M{f(x)},{f(y - 3)} Q{f(x + 3.5)},{f(y)} {f(x)},{f(y + 3)}",
                     stroke="#d0600a", width=1.1, opacity=0.55)
    svg.path("M61,17 Q55,28 61,40", stroke="#c0500a", width=1.5, opacity=0.7)
    pectoral = "M58,34 C54,38 52,43 53,47 C57,44 60,40 61,36 Z"
    svg.path(pectoral, fill="#ffe27a", stroke=OUTLINE, width=1.2, opacity=0.9)
    svg.circle(67, 24, 5.2, fill="#ffffff", stroke=OUTLINE, width=1.5)
    svg.circle(68.3, 24.4, 3, fill="#0a0f18")
    svg.circle(67, 22.8, 1.2, fill="#ffffff")
    svg.path("M77,30 Q74.5,32 72,31", stroke=OUTLINE, width=1.4)
    svg.ellipse(50, 16, 10, 3.6, fill="#ffffff", opacity=0.7, rotate=-8)
    svg.close()


def wild_word(svg, cx, top, height=17, width=4.6):
    """The word WILD in thick rounded gold strokes, centred on cx."""
    b = top + height
    x = cx - 32.5
    letters = [
        f"M{f(x)},{f(top)} L{f(x + 5)},{f(b)} L{f(x + 10)},{f(top + 5)} "
        f"L{f(x + 15)},{f(b)} L{f(x + 20)},{f(top)}",
        f"M{f(x + 27)},{f(top)} L{f(x + 27)},{f(b)}",
        f"M{f(x + 34)},{f(top)} L{f(x + 34)},{f(b)} L{f(x + 45)},{f(b)}",
        f"M{f(x + 52)},{f(top)} L{f(x + 52)},{f(b)} L{f(x + 55)},{f(b)} "
        f"C{f(x + 67)},{f(b)} {f(x + 67)},{f(top)} {f(x + 55)},{f(top)} Z",
    ]
    gold = svg.lin([(0, "#fffbd0"), (0.45, "#ffe04a"), (0.55, "#ffc21a"), (1, "#e08a00")],
                   0, top, 0, b)
    for d in letters:
        svg.path(d, stroke=OUTLINE, width=width + 4.2)
    for d in letters:
        svg.path(d, stroke=gold, width=width)


def wild(svg):
    cx, cy, r = 62.5, 52, 45
    # the bubble: clear in the middle, bright at the rim
    svg.circle(cx, cy, r + 1.2, stroke=OUTLINE, width=2.6)
    svg.circle(cx, cy, r, fill=svg.rad([(0, "#7fe8ff", 0.10), (0.7, "#8feaff", 0.22),
                                        (0.93, "#d2fbff", 0.55), (1, "#ffffff", 0.9)], cx, cy, r))
    goldfish(svg, "translate(22 26)")
    svg.circle(cx, cy, r - 1, stroke="#e8fdff", width=2, opacity=0.9)
    svg.path(f"M{f(cx - 36)},{f(cy - 12)} A38,38 0 0,1 {f(cx - 8)},{f(cy - 38)}",
             stroke="#ffffff", width=5, opacity=0.75)
    svg.circle(cx - 37, cy + 2, 2.6, fill="#ffffff", opacity=0.85)
    svg.path(f"M{f(cx + 30)},{f(cy + 26)} A38,38 0 0,0 {f(cx + 39)},{f(cy + 9)}",
             stroke="#ffffff", width=2.4, opacity=0.5)
    bubble(svg, 108, 16, 4)
    bubble(svg, 115, 6.5, 2.4)
    # the banner with the word
    banner = svg.lin([(0, "#2a3fb0"), (0.5, "#17267a"), (1, "#0a1248")], 0, 92, 0, 120)
    svg.rect(15, 91, 95, 29, banner, rx=10, stroke=OUTLINE, width=5)
    svg.rect(15, 91, 95, 29, "none", rx=10, stroke="#ffd34a", width=2)
    wild_word(svg, 62.5, 97, height=17)
    sparkle(svg, 104, 90, 7)
