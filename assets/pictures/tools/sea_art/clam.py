"""The scatter: a white clam seen from the front, hinge at the back. Opening
lifts the upper shell's lip and shows the pink inside and a shining pearl.
Every edge is a function of x, so ribs and mouth stay inside their shells
without clipping."""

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
    svg.path(lower, fill=svg.lin([(0, "#ffffff"), (0.5, "#e2ecf5"), (1, "#9fb3c8")],
                                 0, Y, 0, Y + 40))
    _ribs(svg, bottom_outer, bottom_lip, "#5f7a96")

    # the upper shell
    upper = _region(lambda x: top_outer(x, t), lambda x: top_lip(x, t))
    svg.path(upper, fill=OUTLINE, stroke=OUTLINE, width=5.2)
    apex = top_outer(CX, t)
    svg.path(upper, fill=svg.rad([(0, "#ffffff"), (0.55, "#f1f6fb"), (1, "#b4c6d8")],
                                 CX - 14, apex + 12, 60))
    _ribs(svg, lambda x: top_outer(x, t), lambda x: top_lip(x, t), "#6f88a2")
    svg.ellipse(CX - 18, apex + 13, 11, 4.5, fill="#ffffff", opacity=0.9, rotate=-18)
    if t < 0.25:
        # a pink glint between the shells hints at the pearl inside
        svg.path(smooth(_curve(lambda x: bottom_lip(x) - 1.2 * t / 0.25, _xs(72)[20:53]),
                        closed=False), stroke="#ff8fc0", width=1.6, opacity=0.9 * (1 - t / 0.25))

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


def scatter_frame(svg, k):
    """Frame k (1 closed .. 8 open) of the opening clam."""
    s = (k - 1) / 7
    t = 0.5 - 0.5 * math.cos(math.pi * s)
    shine = max(0.0, (s - 0.35) / 0.65)
    clam(svg, t, shine)
