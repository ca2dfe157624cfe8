"""The sea-life symbols: jellyfish (pink), anchor (steel), angelfish (blue,
black and yellow stripes), cowrie (golden, glossy), crab (orange) and
starfish (violet). Each draws in a 125 x 125 cell, without the background."""

import math

from svgkit import OUTLINE, bubble, ellipse_path, f, poly, polar, smooth, sparkle


def jellyfish(svg):
    # tentacles first, behind the bell
    thin = "#ffb3da"
    for x, sway, end in ((34, 5, 104), (48, -4, 112), (77, 4, 112), (91, -5, 104)):
        d = (f"M{f(x)},60 C{f(x + sway)},72 {f(x - sway)},82 {f(x)},{f((end + 70) / 2)} "
             f"S{f(x + sway)},{f(end - 6)} {f(x - sway / 2)},{f(end)}")
        svg.tube(d, 3.2, thin, outline_width=2)
    arm = svg.lin([(0, "#ff7ec0"), (1, "#d02a84")], 0, 60, 0, 114)
    for x, sway in ((56, -7), (69, 7)):
        d = (f"M{f(x)},58 C{f(x + sway)},72 {f(x - sway)},86 {f(x)},96 "
             f"S{f(x + sway * 0.8)},108 {f(x + sway * 0.2)},114")
        svg.tube(d, 7, arm, outline_width=2.4)
        svg.path(d, stroke="#ffd0ea", width=2, opacity=0.6)

    scallops = ""
    left, right, y = 24, 101, 60
    n = 7
    step = (right - left) / n
    for i in range(n):
        x1 = right - step * (i + 1)
        scallops += f" Q{f(right - step * (i + 0.5))},{f(y + 9)} {f(x1)},{f(y)}"
    bell = (f"M{left},{y} C{left},28 40,14 62.5,14 C85,14 {right},28 {right},{y}" + scallops + "Z")
    body = svg.rad([(0, "#ffe6f3"), (0.4, "#ff86c6"), (0.8, "#e8369a"), (1, "#b0166e")],
                   52, 28, 58)
    svg.outlined(bell, body, width=2.6)
    # the inner bell seen through the outer one
    svg.path("M36,58 C37,38 48,28 62.5,28 C77,28 88,38 89,58 Q62.5,64 36,58Z",
             fill="#fff0f8", opacity=0.22)
    svg.path("M31,59 Q62.5,68 94,59", stroke="#ffd6ec", width=1.8, opacity=0.7)
    for cx, cy, r in ((72, 30, 3.2), (83, 40, 2.4), (60, 40, 2.2), (47, 47, 2.6), (78, 51, 2)):
        svg.circle(cx, cy, r, fill="#ffe2f1", opacity=0.55)
    svg.ellipse(44, 30, 11, 6, fill="#ffffff", opacity=0.8, rotate=-35)
    svg.circle(35, 42, 2.6, fill="#ffffff", opacity=0.8)
    bubble(svg, 104, 22, 4.5)
    bubble(svg, 112, 10, 2.8)


def anchor(svg):
    steel = svg.lin([(0, "#f2f7fb"), (0.45, "#b8c6d2"), (1, "#5f7080")], 0, 10, 0, 112)
    ring = ellipse_path(62.5, 21, 10.5, 10.5)
    stock = "M36,39 L89,39"
    shank = "M62.5,37 L62.5,100"
    crown = "M26,74 Q28,105 62.5,105 Q97,105 99,74"
    flukes = [[(26, 58), (13, 80), (26, 76), (38, 81)],
              [(99, 58), (112, 80), (99, 76), (87, 81)]]
    strokes = [(ring, 5.5), (stock, 9), (shank, 11), (crown, 9)]
    for d, w in strokes:
        svg.path(d, stroke=OUTLINE, width=w + 5.5)
    for pts_ in flukes:
        svg.path(poly(pts_), fill=OUTLINE, stroke=OUTLINE, width=5.5)
    for d, w in strokes:
        svg.path(d, stroke=steel, width=w)
    for pts_ in flukes:
        svg.path(poly(pts_), fill=steel, stroke=steel, width=1.5)
    # ball ends of the stock
    for x in (34, 91):
        svg.circle(x, 39, 7.5, fill=steel, stroke=OUTLINE, width=2.8)
    # polished edges
    for d in ("M38,36.5 L87,36.5", "M60,32 L60,97", "M30,77 Q32,101 60,102"):
        svg.path(d, stroke="#ffffff", width=2, opacity=0.75)
    svg.path("M54,16 A9.5,9.5 0 0,1 66.5,11.9", stroke="#ffffff", width=1.8, opacity=0.8)
    svg.circle(32, 36.5, 2.2, fill="#ffffff", opacity=0.85)
    svg.circle(89, 36.5, 2.2, fill="#ffffff", opacity=0.85)
    # a hemp rope wound round the shank
    rope = "#e9c27d"
    d = "M63,46 C80,50 80,60 63,62 C46,64 46,74 63,76 C78,78 84,90 92,92"
    svg.tube(d, 4.2, rope, outline_width=1.8)
    # the twist of the strands
    segments = (((63, 46), (80, 50), (80, 60), (63, 62)), ((63, 62), (46, 64), (46, 74), (63, 76)),
                ((63, 76), (78, 78), (84, 90), (92, 92)))
    for p0, p1, p2, p3 in segments:
        for k in range(1, 8):
            t = k / 8
            x, y = (((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * e)
                    for a, b, c, e in zip(p0, p1, p2, p3))
            dx, dy = ((3 * (1 - t) ** 2 * (b - a) + 6 * (1 - t) * t * (c - b) + 3 * t * t * (e - c))
                      for a, b, c, e in zip(p0, p1, p2, p3))
            ang = math.atan2(dy, dx) + math.radians(60)
            ux, uy = 2 * math.cos(ang), 2 * math.sin(ang)
            svg.path(f"M{f(x - ux)},{f(y - uy)} L{f(x + ux)},{f(y + uy)}", stroke="#a8783a",
                     width=0.9)


def angelfish(svg):
    body = ("M106,60 C104,48 95,40 83,34 C71,26 57,16 42,6 C46,22 45,34 37,50 L33,56 "
            "L33,64 C45,80 46,98 42,116 C57,104 71,94 83,86 C95,80 104,72 106,60Z")
    tail = "M36,55 C26,48 18,41 9,36 C13,51 13,69 9,84 C18,79 26,72 36,65Z"
    fin_tail = svg.lin([(0, "#ffe866"), (1, "#ffb400")], 9, 0, 36, 0)
    svg.outlined(tail, fin_tail, width=2.6)
    svg.path("M13,44 Q24,54 34,58 M12,60 L34,60 M13,76 Q24,66 34,62",
             stroke="#c98200", width=1.2, opacity=0.7)

    yellow, black, blue, deep = "#ffd21c", "#0d1620", "#2a8cff", "#1456c8"
    stripes = [(0, yellow), (0.12, yellow), (0.12, black), (0.19, black), (0.19, blue),
               (0.37, deep), (0.37, black), (0.44, black), (0.44, yellow), (0.55, yellow),
               (0.55, black), (0.62, black), (0.62, blue), (0.78, deep), (0.78, black),
               (0.86, black), (0.86, blue), (1, blue)]
    svg.outlined(body, svg.lin(stripes, 33, 0, 106, 0), width=2.6)
    # roundness: light from above, shade below
    svg.path(body, fill=svg.rad([(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 74, 44, 34))
    svg.path(body, fill=svg.lin([(0, "#000000", 0), (0.55, "#000000", 0), (1, "#001030", 0.45)],
                                0, 6, 0, 116))
    # fin rays along the long fins
    svg.path("M78,32 Q62,20 46,12 M79,88 Q63,100 46,110", stroke="#ffffff", width=1.4, opacity=0.45)
    # pectoral fin
    svg.path("M82,62 C74,60 68,64 66,71 C73,72 79,69 82,62Z", fill="#ffe866",
             stroke=OUTLINE, width=1.4, opacity=0.95)
    # eye and mouth
    svg.circle(94, 52, 5.8, fill="#ffffff", stroke=OUTLINE, width=1.6)
    svg.circle(95.2, 52.2, 3.2, fill="#0a0f18")
    svg.circle(93.8, 50.6, 1.3, fill="#ffffff")
    svg.path("M106,61 L101,62.5", stroke=OUTLINE, width=1.8)
    bubble(svg, 114, 42, 3.6)
    bubble(svg, 117, 30, 2.4)


def cowrie(svg):
    """The richest symbol: a glossy golden cowrie in a warm glow, lying
    aslant and half turned over, so that its long toothed opening runs down
    its length beside the spotted dome: the slit is what makes it a cowrie."""
    glow = svg.rad([(0, "#ffe9a0", 0.55), (0.55, "#ffc44a", 0.22), (1, "#ffc44a", 0)], 62.5, 62, 58)
    svg.circle(62.5, 62, 58, fill=glow)
    svg.open("rotate(-38 62.5 62.5)")
    # the shell: a long egg with a little beak at either end
    body = ("M62.5,9 C66,9 68,12 70,14 C86,20 92,40 92,62 C92,86 84,104 70,110 "
            "C68,113 66,116 62.5,116 C59,116 57,113 55,110 C41,104 33,86 33,62 "
            "C33,40 39,20 55,14 C57,12 59,9 62.5,9Z")
    dome = svg.rad([(0, "#fffdf0"), (0.2, "#ffe9a6"), (0.5, "#ffc43c"), (0.82, "#d97c12"), (1, "#8a4608")],
                   50, 44, 66, 46, 36)
    svg.outlined(body, dome, width=2.6)
    # tiger spots on the dome, each with a pale ring
    for cx, cy, r in ((44, 40, 3.4), (40, 58, 3.0), (46, 76, 3.6), (42, 92, 2.6), (54, 30, 2.4),
                      (52, 98, 2.6), (50, 52, 2.2), (53, 84, 2.2), (38, 72, 2.0)):
        svg.circle(cx, cy, r + 1.2, fill="#fff3c8", opacity=0.55)
        svg.circle(cx, cy, r, fill="#7a3608", opacity=0.85)
    # the underside turned towards the player: a pale lip either side of
    # the opening, along the shell's length
    base = "M66,18 C84,30 86,94 66,107 C60,94 58,32 66,18Z"
    svg.path(base, fill=svg.lin([(0, "#fff8ea"), (0.5, "#f6dfb0"), (1, "#d0a060")], 58, 0, 86, 0))
    slit = "M66.5,21 C75,40 75,86 66.5,104"
    svg.path(slit, stroke=OUTLINE, width=5)
    svg.path(slit, stroke="#4a1e06", width=2.4)
    # the teeth across the slit on both lips
    for i in range(13):
        t = (i + 0.5) / 13
        # a point on the slit (a cubic from (66.5,21) to (66.5,104))
        u = 1 - t
        x = u ** 3 * 66.5 + 3 * u * u * t * 75 + 3 * u * t * t * 75 + t ** 3 * 66.5
        y = u ** 3 * 21 + 3 * u * u * t * 40 + 3 * u * t * t * 86 + t ** 3 * 104
        svg.path(f"M{f(x - 4.2)},{f(y)} L{f(x - 1.4)},{f(y)}", stroke="#fffaf0", width=1.7)
        svg.path(f"M{f(x + 1.4)},{f(y)} L{f(x + 4.2)},{f(y)}", stroke="#fffaf0", width=1.7)
    # the gloss along the dome
    svg.ellipse(46, 46, 6, 20, fill="#ffffff", opacity=0.6, rotate=8)
    svg.ellipse(52, 96, 3, 6, fill="#ffffff", opacity=0.4)
    svg.close()
    sparkle(svg, 101, 25, 9)
    sparkle(svg, 22, 36, 6)
    sparkle(svg, 95, 102, 5)


def crab(svg):
    shell = svg.rad([(0, "#ffe08a"), (0.35, "#ffa02a"), (0.75, "#f26a0c"), (1, "#b83c00")],
                    52, 60, 46)
    leg = "#ff8a1e"
    for sx in (1, -1):
        def m(x):
            return 62.5 + sx * (x - 62.5)
        for a, b, c in (((44, 70), (22, 60), (11, 76)), ((42, 79), (19, 77), (11, 95)),
                        ((47, 87), (29, 92), (22, 108))):
            d = f"M{f(m(a[0]))},{a[1]} Q{f(m(b[0]))},{b[1] - 4} {f(m(c[0]))},{c[1]}"
            svg.tube(d, 5, leg, outline_width=2.2)
    # arms and claws
    for sx in (1, -1):
        def m(x):
            return 62.5 + sx * (x - 62.5)
        svg.tube(f"M{f(m(44))},64 Q{f(m(30))},58 {f(m(27))},44", 7, leg, outline_width=2.4)
        cx, cy, r = m(25), 31, 15
        a0, a1 = (-62, -122) if sx == 1 else (-118, -58)
        p0, p1 = polar(cx, cy, r, a0), polar(cx, cy, r, a1)
        sweep = 1 if sx == 1 else 0
        d = (f"M{f(p0[0])},{f(p0[1])} A{r},{r} 0 1,{sweep} {f(p1[0])},{f(p1[1])} "
             f"L{f(cx + sx * 1.5)},{f(cy + 3)} Z")
        claw = svg.rad([(0, "#ffe08a"), (0.45, "#ffa02a"), (1, "#e2580a")],
                       cx - sx * 5, cy - 2, r + 4)
        svg.outlined(d, claw, width=2.4)
        svg.ellipse(m(19), 34, 4.5, 2.5, fill="#ffffff", opacity=0.7, rotate=-40 * sx)
    # eye stalks and eyes
    for sx in (1, -1):
        x = 62.5 + sx * 12
        svg.tube(f"M{f(x - sx * 2)},60 L{f(x)},45", 4.2, leg, outline_width=2)
    carapace = smooth([(29, 72), (36, 56), (62.5, 50), (89, 56), (96, 72), (84, 88),
                       (62.5, 93), (41, 88)])
    svg.outlined(carapace, shell, width=2.6)
    for sx in (1, -1):
        x = 62.5 + sx * 12
        svg.circle(x, 41, 7, fill="#ffffff", stroke=OUTLINE, width=2.2)
        svg.circle(x + 1.2, 42, 3.6, fill="#0a0f18")
        svg.circle(x - 0.2, 40.2, 1.4, fill="#ffffff")
    svg.path("M53,75 Q62.5,83 72,75", stroke=OUTLINE, width=2.4)
    for cx, cy, r in ((45, 66, 2.2), (80, 66, 2.2), (40, 78, 1.6), (85, 78, 1.6), (62.5, 60, 1.8)):
        svg.circle(cx, cy, r, fill="#ffd28a", opacity=0.8)
    svg.ellipse(48, 59, 8, 3.5, fill="#ffffff", opacity=0.65, rotate=-18)


def starfish(svg):
    cx, cy, outer, inner, tip = 62.5, 65, 52, 22, 6.5
    svg.open(f"rotate(-8 {cx} {cy})")
    d = ""
    for i in range(5):
        a = -90 + 72 * i
        c = polar(cx, cy, outer - tip, a)
        left = polar(c[0], c[1], tip, a - 90)
        right = polar(c[0], c[1], tip, a + 90)
        before = polar(cx, cy, inner, a - 36)
        after = polar(cx, cy, inner, a + 36)
        ctrl_in = polar(cx, cy, inner + (outer - inner) * 0.45, a - 14)
        ctrl_out = polar(cx, cy, inner + (outer - inner) * 0.45, a + 14)
        if i == 0:
            d += f"M{f(before[0])},{f(before[1])}"
        d += (f" Q{f(ctrl_in[0])},{f(ctrl_in[1])} {f(left[0])},{f(left[1])}"
              f" A{tip},{tip} 0 0,1 {f(right[0])},{f(right[1])}"
              f" Q{f(ctrl_out[0])},{f(ctrl_out[1])} {f(after[0])},{f(after[1])}")
    d += "Z"
    body = svg.rad([(0, "#f4d2ff"), (0.3, "#c07af2"), (0.7, "#8a3ad6"), (1, "#561496")],
                   cx - 8, cy - 10, 60)
    svg.outlined(d, body, width=2.8)
    # the knobbly rows along each arm
    for i in range(5):
        a = -90 + 72 * i
        for k, (dist, r) in enumerate(((12, 3.4), (20, 3.0), (28, 2.6), (35, 2.1), (41, 1.6))):
            for side in ((-1, 1) if k < 3 else (0,)):
                spread = side * (4.5 - k)
                x, y = polar(cx, cy, dist, a + (spread * 10 / max(dist, 1)) * 6)
                svg.circle(x, y, r, fill="#f6dcff", opacity=0.85)
                svg.circle(x + r * 0.25, y + r * 0.3, r * 0.5, fill="#7a2cc0", opacity=0.35)
    svg.circle(cx, cy, 5, fill="#fbe9ff", opacity=0.9)
    svg.ellipse(cx - 5, cy - 31, 2.6, 6, fill="#ffffff", opacity=0.8, rotate=8)
    svg.close()
    bubble(svg, 20, 22, 3.8)
    bubble(svg, 13, 12, 2.3)
