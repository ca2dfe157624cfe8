"""A tiny SVG writer for the underwater pictures.

Only what the Qt SVG renderer draws reliably: paths, circles, ellipses, groups
with transforms and opacity, linear and radial gradients in user space. No
clip paths, masks, filters or patterns; outlines are drawn as a wider dark
stroke under the fill.
"""

import math

OUTLINE = "#081626"


def f(v):
    """A number as short SVG text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Svg:
    def __init__(self, width, height, title=""):
        self.w, self.h = width, height
        self.title = title
        self.defs = []
        self.body = []
        self.ids = 0

    # -- definitions -------------------------------------------------------
    def _id(self, base):
        self.ids += 1
        return f"{base}{self.ids}"

    @staticmethod
    def _stops(stops):
        out = []
        last = -1.0
        for stop in stops:
            off, color = stop[0], stop[1]
            op = stop[2] if len(stop) > 2 else 1.0
            off = max(off, last + 0.002)  # a hard edge is two stops a hair apart
            last = off
            extra = "" if op >= 1 else f' stop-opacity="{f(op)}"'
            out.append(f'<stop offset="{off:.3f}" stop-color="{color}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1, y1, x2, y2):
        gid = self._id("l")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self._id("r")
        focus = ""
        if fx is not None:
            focus = f' fx="{f(fx)}" fy="{f(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{focus}>'
            f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    # -- drawing ------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def open(self, transform=None, opacity=None):
        attrs = ""
        if transform:
            attrs += f' transform="{transform}"'
        if opacity is not None and opacity < 1:
            attrs += f' opacity="{f(opacity)}"'
        self.body.append(f"<g{attrs}>")

    def close(self):
        self.body.append("</g>")

    def path(self, d, fill="none", stroke=None, width=None, opacity=None,
             join="round", cap="round", rule=None):
        a = f'<path d="{d}" fill="{fill}"'
        if rule:
            a += f' fill-rule="{rule}"'
        if stroke:
            a += (f' stroke="{stroke}" stroke-width="{f(width)}"'
                  f' stroke-linejoin="{join}" stroke-linecap="{cap}"')
        if opacity is not None and opacity < 1:
            a += f' opacity="{f(opacity)}"'
        self.body.append(a + "/>")

    def circle(self, cx, cy, r, fill="none", stroke=None, width=None, opacity=None):
        a = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(width)}"'
        if opacity is not None and opacity < 1:
            a += f' opacity="{f(opacity)}"'
        self.body.append(a + "/>")

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, width=None,
                opacity=None, rotate=None):
        a = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(width)}"'
        if opacity is not None and opacity < 1:
            a += f' opacity="{f(opacity)}"'
        if rotate:
            a += f' transform="rotate({f(rotate)} {f(cx)} {f(cy)})"'
        self.body.append(a + "/>")

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, width=None, opacity=None):
        a = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"'
        if rx:
            a += f' rx="{f(rx)}" ry="{f(rx)}"'
        a += f' fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(width)}"'
        if opacity is not None and opacity < 1:
            a += f' opacity="{f(opacity)}"'
        self.body.append(a + "/>")

    def outlined(self, d, fill, width=3.0, rule=None, outline=OUTLINE):
        """A filled shape with a clean dark outline of `width` outside it."""
        self.path(d, fill=outline, stroke=outline, width=2 * width, rule=rule)
        self.path(d, fill=fill, rule=rule)

    def tube(self, d, width, fill, outline_width=3.0, cap="round"):
        """A stroked line drawn as an outlined tube."""
        self.path(d, stroke=OUTLINE, width=width + 2 * outline_width, cap=cap)
        self.path(d, stroke=fill, width=width, cap=cap)

    def text(self):
        title = f"<title>{self.title}</title>" if self.title else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
            f"{title}\n<defs>{''.join(self.defs)}</defs>\n"
            + "\n".join(self.body) + "\n</svg>\n")


# -- geometry helpers ---------------------------------------------------------

def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def poly(points, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def smooth(points, closed=True, tension=1.0):
    """A smooth path through `points` (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    d = f"M{f(points[0][0])},{f(points[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + ("Z" if closed else "")


def ellipse_path(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1,1 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1,1 {f(cx - rx)},{f(cy)}Z")


def lerp(a, b, t):
    return a + (b - a) * t


def sparkle(svg, cx, cy, r, opacity=1.0, color="#ffffff"):
    """A four-pointed glint."""
    k = r * 0.18
    d = (f"M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} "
         f"Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} "
         f"Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)}Z")
    glow = svg.rad([(0, color, 0.7), (1, color, 0)], cx, cy, r * 0.7)
    svg.circle(cx, cy, r * 0.7, fill=glow, opacity=opacity)
    svg.path(d, fill=color, opacity=opacity)


def bubble(svg, cx, cy, r, opacity=1.0):
    """A small air bubble: a light rim and a glint."""
    body = svg.rad([(0, "#bff4ff", 0.05), (0.75, "#bff4ff", 0.18), (1, "#e8fdff", 0.75)], cx, cy, r)
    svg.circle(cx, cy, r, fill=body, stroke="#e8fdff", width=max(0.6, r * 0.12), opacity=0.85 * opacity)
    svg.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.2, fill="#ffffff",
                opacity=0.9 * opacity, rotate=-35)
