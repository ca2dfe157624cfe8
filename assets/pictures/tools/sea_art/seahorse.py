"""The seahorse, the feature symbol. Its body is a chain of discs along a
curled spine (outlines first, then fills), which gives a smooth tapering body
with the ringed look of a seahorse tail.

Local frame: facing right, about 62 x 102, the body's centre at (30, 50)."""

import math

from svgkit import OUTLINE, f, lerp, polar

CENTRE = (30, 50)

# (x, y, radius) along the spine, head to tail tip
SPINE = [(30, 15, 11), (27, 27, 8.5), (29, 38, 12), (31, 50, 14), (29, 62, 12),
         (25, 71, 9.5), (21, 79, 7.5), (19, 87, 6.2), (21, 94, 5.2), (27, 98, 4.4),
         (33, 97, 3.7), (36, 92, 3.1), (34, 87.5, 2.6), (30.5, 87.5, 2.1)]


def _catmull(points, steps):
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                       + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(3)))
    out.append(points[-1])
    return out


def _spine(curl):
    """The spine with the tail curled a little more (curl > 0) or less."""
    pts = []
    for i, (x, y, r) in enumerate(SPINE):
        if i >= 6 and curl:
            a = math.radians(curl * (i - 5) * 2.2)
            dx, dy = x - 25, y - 71
            x, y = 25 + dx * math.cos(a) - dy * math.sin(a), 71 + dx * math.sin(a) + dy * math.cos(a)
        pts.append((x, y, r))
    return _catmull(pts, 5)


def seahorse(svg, transform, fin=0.0, curl=0.0, ids=None):
    """Draws the seahorse placed by `transform`; `fin` (-1..1) flutters the dorsal fin."""
    svg.open(transform)
    spine = _spine(curl)
    skin = svg.lin([(0, "#b84806"), (0.35, "#f08a16"), (0.7, "#ffc23a"), (1, "#fff0a8")],
                   12, 0, 48, 0)
    finfill = svg.lin([(0, "#fff3b8", 0.9), (1, "#ffb52e", 0.9)], 0, 0, 20, 0)

    # dorsal fin on the back, behind the body
    spread = 8 + 3.5 * fin
    top, bottom = (19, 39), (17, 62)
    tip_top = (top[0] - spread * 0.8, top[1] - 2)
    tip_bottom = (bottom[0] - spread * 0.9, bottom[1] + 2)
    edge = (top[0] - spread * 1.55, 50)
    d = (f"M{f(top[0])},{f(top[1])} L{f(tip_top[0])},{f(tip_top[1])} "
         f"Q{f(edge[0])},{f(edge[1])} {f(tip_bottom[0])},{f(tip_bottom[1])} "
         f"L{f(bottom[0])},{f(bottom[1])} Z")
    svg.path(d, fill=finfill, stroke=OUTLINE, width=1.6)
    for k in range(1, 6):
        v = k / 6
        by = lerp(top[1], bottom[1], v)
        # a point on the fin's outer edge (the quadratic at v)
        ex = (1 - v) ** 2 * tip_top[0] + 2 * v * (1 - v) * edge[0] + v * v * tip_bottom[0]
        ey = (1 - v) ** 2 * tip_top[1] + 2 * v * (1 - v) * edge[1] + v * v * tip_bottom[1]
        svg.path(f"M{f(lerp(top[0], bottom[0], v))},{f(by)} L{f(lerp(ex, top[0], 0.12))},{f(ey)}",
                 stroke="#e08a10", width=0.9, opacity=0.8)

    snout = [(36, 16.5, 4.2), (44, 18.5, 3.6), (50, 20, 3.5), (53, 20.8, 4.4)]
    crown = [(24, 5.5, 3.0), (29.5, 3.5, 3.2), (35, 6, 2.8)]
    spikes = []
    for i in range(6, len(spine) - 20, 7):
        x, y, r = spine[i]
        nx, ny = spine[i + 1][0] - x, spine[i + 1][1] - y
        ang = math.degrees(math.atan2(ny, nx)) + 90  # towards the back (left)
        base1 = polar(x, y, r * 0.9, ang - 22)
        base2 = polar(x, y, r * 0.9, ang + 22)
        tip = polar(x, y, r + 3.2, ang)
        spikes.append(f"M{f(base1[0])},{f(base1[1])} L{f(tip[0])},{f(tip[1])} L{f(base2[0])},{f(base2[1])}Z")

    def discs(extra, fill):
        for x, y, r in spine:
            svg.circle(x, y, r + extra, fill=fill)
        for x, y, r in snout + crown:
            svg.circle(x, y, r + extra, fill=fill)
        if extra == 0:
            svg.path(f"M{f(snout[0][0])},{f(snout[0][1])} L{f(snout[-1][0])},{f(snout[-1][1])}",
                     stroke=fill, width=7)
        for d in spikes:
            if extra:
                svg.path(d, fill=fill, stroke=fill, width=2 * extra)
            else:
                svg.path(d, fill=fill)

    discs(2.4, OUTLINE)
    discs(0, skin)

    # belly plates and tail rings
    for i in range(14, len(spine) - 4, 4):
        x, y, r = spine[i]
        nx, ny = spine[i + 1][0] - x, spine[i + 1][1] - y
        ang = math.degrees(math.atan2(ny, nx))
        a = polar(x, y, r * 0.8, ang - 90)
        b = polar(x, y, r * 0.8, ang + 90)
        c = polar(x, y, r * 0.35, ang + 10)
        svg.path(f"M{f(a[0])},{f(a[1])} Q{f(c[0])},{f(c[1])} {f(b[0])},{f(b[1])}",
                 stroke="#b85a0a", width=1.1, opacity=0.55)
    # pectoral fin behind the head
    pf = 2.5 * fin
    svg.path(f"M22,30 C{f(15 - pf)},{f(26 - pf)} {f(13 - pf)},34 21,36 Z", fill=finfill,
             stroke=OUTLINE, width=1.3)
    # eye, cheek and shine
    svg.circle(33, 13, 4.6, fill="#ffffff", stroke=OUTLINE, width=1.4)
    svg.circle(34.4, 13.3, 2.6, fill="#0a0f18")
    svg.circle(33.2, 11.8, 1.1, fill="#ffffff")
    svg.ellipse(33, 22, 3.2, 2, fill="#ff8a5a", opacity=0.5)
    svg.ellipse(38, 44, 3.4, 9, fill="#ffffff", opacity=0.45, rotate=-8)
    svg.ellipse(26, 9, 3.4, 1.8, fill="#ffffff", opacity=0.7, rotate=-30)
    svg.close()


def place(x, y, scale=1.0, angle=0.0, mirror=False):
    """The transform that puts the seahorse's centre at (x, y)."""
    sx = -scale if mirror else scale
    return (f"translate({f(x)} {f(y)}) rotate({f(angle)}) scale({f(sx)} {f(scale)}) "
            f"translate({f(-CENTRE[0])} {f(-CENTRE[1])})")
