"""The scatter: a rose-pink clam seen from the front, hinge at the back, on a
burst of light over a "SCATTER" banner. Opening lifts the upper shell's lip
and shows the pale inside and a shining pearl. Every edge is a function of
x, so ribs and mouth stay inside their shells without clipping."""

import math

from svgkit import OUTLINE, lerp, smooth, sparkle

CX, HALF, Y = 62.5, 51, 66  # centre, half width and the corners' height
RIBS = 9  # flutes on each shell


def _u(x):
    return max(-1.0, min(1.0, (x - CX) / HALF))


def _xs(n=72):
    return [CX - HALF + 2 * HALF * i / n for i in range(n + 1)]


def bottom_lip(x):
    """The seam where the shells meet: scalloped, one scallop per flute."""
    u = _u(x)
    return Y + 5 * (1 - u * u) - 2.6 * abs(math.sin((u + 1) * math.pi * RIBS / 2)) * (1 - u ** 4)


def top_lip(x, t):
    u = _u(x)
    return bottom_lip(x) - t * 44 * (1 - u * u) ** 0.8


def top_outer(x, t):
    u = abs(_u(x))
    return Y - (44 + 10 * t) * max(0.0, 1 - u ** 2.2) ** 0.55


def bottom_outer(x):
    u = abs(_u(x))
    return Y + 37 * max(0.0, 1 - u ** 2.4) ** 0.5


def _curve(fn, xs):
    return [(x, fn(x)) for x in xs]


def _region(upper, lower):
    """A closed path between two functions of x over the clam's width."""
    xs = _xs()
    top = _curve(upper, xs)
    bottom = _curve(lower, list(reversed(xs)))
    return smooth(top + bottom[1:-1], closed=True, tension=0.9)


def _rib(x0, hinge, lip, reach=0.92):
    """A line from the lip at x0 towards the hinge, inside the shell."""
    line = []
    for k in range(13):
        v = reach * k / 12
        x = lerp(x0, CX, v ** 1.5)
        line.append((x, lerp(lip(x), hinge(x), v)))
    return line


def _ribs(svg, hinge, lip, shadow):
    """Flutes fanning from the hinge to the scallops of the lip: every other
    band between two ribs is shaded, and each rib has a lit crest."""
    lines = [_rib(CX + HALF * (2 * i / RIBS - 1), hinge, lip) for i in range(RIBS + 1)]
    for i in range(RIBS):
        band = lines[i] + list(reversed(lines[i + 1]))
        svg.path(smooth(band, closed=True, tension=0.6), fill=shadow, opacity=0.28)
    for i in range(RIBS):
        mid = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(lines[i], lines[i + 1])]
        svg.path(smooth(mid, closed=False), stroke="#ffffff", width=1.6, opacity=0.85)


def clam(svg, t, shine=0.0):
    """The clam opened by t (0 closed .. 1 fully open); `shine` lights the pearl."""
    # the mouth and the pearl on the lower shell
    if t > 0:
        mouth = _region(lambda x: top_lip(x, t), bottom_lip)
        svg.path(mouth, fill=svg.lin([(0, "#fff0f6"), (0.45, "#ffb8d2"), (1, "#b8416e")],
                                     0, top_lip(CX, t), 0, bottom_lip(CX)))
        pr = 11.5
        py = bottom_lip(CX) - pr * 0.75
        pearl = svg.rad([(0, "#ffffff"), (0.6, "#fbf6ff"), (0.9, "#e6dcf2"), (1, "#c4b6dc")],
                        CX - 3, py - 4, pr + 3, CX - 4, py - 5)
        svg.circle(CX, py, pr, fill=pearl, stroke="#6a5a88", width=1.2)
        svg.ellipse(CX - 4, py - 4.5, 4, 2.6, fill="#ffffff", opacity=0.95, rotate=-30)

    # the lower shell
    lower = _region(bottom_lip, bottom_outer)
    svg.path(lower, fill=OUTLINE, stroke=OUTLINE, width=5.2)
    svg.path(lower, fill=svg.lin([(0, "#ffd6ea"), (0.45, "#f0609e"), (1, "#9a1858")],
                                 0, Y, 0, Y + 40))
    _ribs(svg, bottom_outer, bottom_lip, "#6a0a3c")

    # the upper shell
    upper = _region(lambda x: top_outer(x, t), lambda x: top_lip(x, t))
    svg.path(upper, fill=OUTLINE, stroke=OUTLINE, width=5.2)
    apex = top_outer(CX, t)
    svg.path(upper, fill=svg.rad([(0, "#fff0f7"), (0.45, "#ff8cc0"), (0.85, "#d83a84"), (1, "#a01c5c")],
                                 CX - 14, apex + 12, 62))
    _ribs(svg, lambda x: top_outer(x, t), lambda x: top_lip(x, t), "#7a0c44")
    svg.ellipse(CX - 18, apex + 13, 11, 4.5, fill="#ffffff", opacity=0.9, rotate=-18)
    if t < 0.25:
        # a pink glint between the shells hints at the pearl inside
        svg.path(smooth(_curve(lambda x: bottom_lip(x) - 1.2 * t / 0.25, _xs(72)[20:53]),
                        closed=False), stroke="#fff6d0", width=1.6, opacity=0.9 * (1 - t / 0.25))

    if shine > 0:
        py = bottom_lip(CX) - 11.5 * 0.75
        glow = svg.rad([(0, "#ffffff", 0.85), (0.35, "#fffbe8", 0.45), (1, "#fffbe8", 0)],
                       CX, py, 14 + 26 * shine)
        svg.circle(CX, py, 14 + 26 * shine, fill=glow, opacity=min(1.0, shine * 1.2))
        svg.circle(CX, py, 11.5, fill="#ffffff", opacity=0.45 * shine)
        sparkle(svg, CX + 7, py - 8, 4 + 9 * shine, opacity=min(1.0, shine * 1.4))
        if shine > 0.5:
            sparkle(svg, CX - 26, py - 20, 7 * shine, opacity=shine)
            sparkle(svg, CX + 28, py - 26, 5 * shine, opacity=shine)


def burst(svg, strength=1.0):
    """Rays of light behind the clam, gold and rose, fading outwards."""
    cx, cy, r = CX, 50, 50
    fade = svg.rad([(0, "#fff3b0", 0.75 * strength), (0.5, "#ffb0d8", 0.35 * strength), (1, "#ff80c0", 0)], cx, cy, r)
    rays = 14
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        svg.path("M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + "Z", fill=fade)
    svg.circle(cx, cy, 30, fill=svg.rad([(0, "#fff6d0", 0.55 * strength), (1, "#fff6d0", 0)], cx, cy, 30))


def banner(svg):
    """The word SCATTER on a violet banner, like the wild's."""
    svg.rect(12, 96, 101, 25, svg.lin([(0, "#b43ae0"), (0.5, "#7a1aa8"), (1, "#400a66")], 0, 96, 0, 121),
             rx=10, stroke=OUTLINE, width=5)
    svg.rect(12, 96, 101, 25, "none", rx=10, stroke="#ffd34a", width=2)
    word = ('<text x="62.5" y="114.6" font-family="Comic Neue" font-size="16.5" font-weight="bold" '
            'text-anchor="middle" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            'stroke-linejoin="round">SCATTER</text>')
    svg.add(word.format(fill="#2a0040", stroke="#2a0040", width=3.6))
    gold = svg.lin([(0, "#ffffff"), (0.5, "#fff27a"), (1, "#ffc21a")], 0, 103, 0, 115)
    svg.add(word.format(fill=gold, stroke="none", width=0))


def scatter(svg, t=0.0, shine=0.0):
    """The scatter symbol with its clam opened by t and its pearl lit by shine."""
    burst(svg, 1.0 + 0.3 * shine)
    svg.open("translate(62.5 10) scale(0.84) translate(-62.5 -10)")
    clam(svg, t, shine)
    svg.close()
    banner(svg)
    sparkle(svg, 104, 22, 7)


def scatter_frame(svg, k):
    """Frame k (1 closed .. 8 open) of the opening clam."""
    s = (k - 1) / 7
    t = 0.5 - 0.5 * math.cos(math.pi * s)
    shine = max(0.0, (s - 0.35) / 0.65)
    scatter(svg, t, shine)
