"""Underwater ornaments shared by the cabinet and gamble pictures: bubbles,
seaweed, light rays, sand, a gold scallop emblem, recessed wells."""
import math
import random

from svgkit import (GOLD, Svg, circle, clip_convex, ellipse, mix, num, path, poly_d, rect, rrect_d)


def bubble(s: Svg, cx, cy, r, opacity=1.0):
    """A clear bubble: a faint body, a bright rim and a highlight."""
    body = s.rad([(0, "#bfefff", 0.04), (0.75, "#bfefff", 0.14), (1, "#e8fbff", 0.55)])
    out = [circle(cx, cy, r, fill=body, stroke="#dff8ff", stroke_width=max(0.5, r * 0.08),
                  stroke_opacity=0.7)]
    out.append(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.2, fill="#ffffff",
                       opacity=0.85, transform=f"rotate(-35 {num(cx - r * 0.35)} {num(cy - r * 0.4)})"))
    if opacity < 1:
        return f'<g opacity="{num(opacity)}">' + "".join(out) + "</g>"
    return "".join(out)


def bubble_trail(s: Svg, x, y0, y1, seed, rmin=1.5, rmax=4.5, opacity=0.9):
    """A column of bubbles rising from y0 up to y1, smaller near the bottom."""
    rnd = random.Random(seed)
    out = []
    y = y0
    while y > y1:
        t = (y0 - y) / max(1, (y0 - y1))
        r = rmin + (rmax - rmin) * t * rnd.uniform(0.6, 1.0)
        out.append(bubble(s, x + rnd.uniform(-4, 4) + math.sin(y * 0.08) * 3, y, r, opacity))
        y -= r * 2 + rnd.uniform(3, 9)
    return "".join(out)


def seaweed(s: Svg, x, base, height, width, sway, phase=0.0, colours=("#3fd69a", "#0b6b55"),
            lean=0.0):
    """A tapering frond swaying sideways, as one filled outline."""
    n = 48
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        y = base - height * t
        cx = x + sway * math.sin(t * 5.2 + phase) * t + lean * t * t * height
        w = width * (1 - t) ** 0.8 * (0.75 + 0.25 * math.sin(t * 9 + phase))
        left.append((cx - w / 2, y))
        right.append((cx + w / 2, y))
    pts = left + right[::-1]
    fill = s.lin([(0, colours[0]), (1, colours[1])], x - width, base - height, x + width, base,
                 user=True)
    mid = [(p[0] * 0.5 + q[0] * 0.5, p[1]) for p, q in zip(left, right)][:-4]
    return (path(poly_d(pts), fill=fill, stroke=mix(colours[1], "#000000", 0.4),
                 stroke_width=0.7, stroke_linejoin="round")
            + path(poly_d(mid, close=False), fill="none", stroke="#c8ffe6", stroke_width=0.8,
                   stroke_opacity=0.35, stroke_linecap="round"))


def rays(s: Svg, x0, y0, w, h, count, seed, opacity=0.13):
    """Slanted beams of light falling from the surface."""
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        cx = x0 + (i + rnd.uniform(0.2, 0.8)) * w / count
        top = rnd.uniform(10, 30)
        bot = top * rnd.uniform(2.2, 3.4)
        slant = h * 0.35
        pts = [(cx - top / 2, y0), (cx + top / 2, y0), (cx + slant + bot / 2, y0 + h),
               (cx + slant - bot / 2, y0 + h)]
        # kept inside the box: a beam ends at the picture's edge
        pts = clip_convex(pts, [(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)])
        if len(pts) < 3:
            continue
        fill = s.lin([(0, "#e6fbff", opacity * rnd.uniform(0.7, 1.3)), (1, "#e6fbff", 0)],
                     cx, y0, cx + slant, y0 + h, user=True)
        out.append(path(poly_d(pts), fill=fill))
    return "".join(out)


def sand(s: Svg, x, y, w, h, seed):
    """A sandy floor with a rippled top edge and pebbles."""
    rnd = random.Random(seed)
    pts = [(x, y + h)]
    n = int(w / 6)
    for i in range(n + 1):
        px = x + w * i / n
        pts.append((px, y + 4 + 3 * math.sin(px * 0.03 + seed) + 2 * math.sin(px * 0.11)))
    pts.append((x + w, y + h))
    fill = s.lin([(0, "#e8cf94"), (0.35, "#b99a5e"), (1, "#5e4a2a")], 0, y, 0, y + h, user=True)
    out = [path(poly_d(pts), fill=fill)]
    for _ in range(int(w / 14)):
        px, py = rnd.uniform(x + 4, x + w - 4), rnd.uniform(y + 10, y + h - 3)
        r = rnd.uniform(1, 2.6)
        out.append(ellipse(px, py, r * 1.4, r, fill=rnd.choice(["#8a7350", "#d9c28c", "#6b5a3d",
                                                                "#a58e62"]), opacity=0.9))
    return "".join(out)


def scallop(s: Svg, cx, cy, size, ribs=9):
    """A gold scallop shell, hinge at the bottom, size = width."""
    R = size / 2
    hx, hy = cx, cy + R * 0.55
    a0, a1 = math.radians(200), math.radians(340)
    tips = []
    for i in range(ribs + 1):
        a = a0 + (a1 - a0) * i / ribs
        tips.append((hx + R * math.cos(a), hy + R * 1.05 * math.sin(a)))
    d = f"M{num(hx)},{num(hy)} L{num(tips[0][0])},{num(tips[0][1])}"
    for i in range(ribs):
        (x1, y1), (x2, y2) = tips[i], tips[i + 1]
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        nx, ny = mx - hx, my - hy
        ln = math.hypot(nx, ny)
        bx, by = mx + nx / ln * R * 0.16, my + ny / ln * R * 0.16
        d += f" Q{num(bx)},{num(by)} {num(x2)},{num(y2)}"
    d += " Z"
    fill = s.rad([(0, "#fff6c8"), (0.55, "#ffcf4a"), (1, "#b87810")], hx, hy - R * 0.7, R * 1.1,
                 user=True)
    out = [path(d, fill="#02101e", opacity=0.45, transform="translate(1.2,1.6)"),
           path(d, fill=fill, stroke="#6e4504", stroke_width=1, stroke_linejoin="round")]
    for i in range(1, ribs):
        a = a0 + (a1 - a0) * (i + 0.0) / ribs
        ex, ey = hx + R * 0.93 * math.cos(a), hy + R * 0.98 * math.sin(a)
        out.append(path(f"M{num(hx)},{num(hy - 2)} L{num(ex)},{num(ey)}", stroke="#9a6408",
                        stroke_width=0.9, stroke_linecap="round", fill="none", stroke_opacity=0.8))
    ear = (f"M{num(hx - R * 0.36)},{num(hy + R * 0.02)} L{num(hx + R * 0.36)},{num(hy + R * 0.02)} "
           f"L{num(hx + R * 0.2)},{num(hy + R * 0.26)} L{num(hx - R * 0.2)},{num(hy + R * 0.26)} Z")
    out.append(path(ear, fill=s.lin(GOLD), stroke="#6e4504", stroke_width=0.9,
                    stroke_linejoin="round"))
    out.append(ellipse(hx - R * 0.25, hy - R * 0.62, R * 0.22, R * 0.1, fill="#ffffff",
                       opacity=0.55, transform=f"rotate(-25 {num(hx - R * 0.25)} {num(hy - R * 0.62)})"))
    return "".join(out)


def well(s: Svg, x, y, w, h, r=6, depth="#010810", floor="#0b2540", rim=True):
    """A recessed well: shadowed top edge, lit bottom lip, optional gold
    outline around it."""
    out = []
    if rim:
        out.append(rect(x - 1.6, y - 1.6, w + 3.2, h + 3.2, r + 1.6, fill=s.lin(GOLD)))
        out.append(rect(x - 0.6, y - 0.6, w + 1.2, h + 1.2, r + 0.6, fill="#1a0f02"))
    out.append(rect(x, y, w, h, r, fill=s.lin([(0, depth), (0.35, mix(depth, floor, 0.6)),
                                                 (1, floor)])))
    # inner shadow along the top, a soft lit lip along the bottom
    out.append(path(rrect_d(x + 0.8, y + 0.8, w - 1.6, min(h * 0.45, 10), max(1, r - 1)),
                    fill=s.lin([(0, "#000000", 0.55), (1, "#000000", 0)])))
    out.append(path(f"M{num(x + r)},{num(y + h - 0.7)} H{num(x + w - r)}", stroke="#9fd8ff",
                    stroke_opacity=0.35, stroke_width=1, fill="none"))
    return "".join(out)
