"""Small SVG writing kit for the cabinet, button, gamble and card pictures.

The game renders pictures with Qt SVG (SVG Tiny 1.2): only plain shapes,
paths, gradients, opacity and text are used here -- no filters, masks,
clip paths or patterns. Where a picture needs clipping (the card reveal),
the geometry is clipped here in Python instead.
"""
import math
import os

# Lettering face. Qt SVG reads font-family as one family name (a comma list
# is not split), so only the family is named; when it is missing, the font
# matcher substitutes the system sans (DejaVu Sans on the build machines).
FONT = os.environ.get("CABINET_ART_FONT", "Comic Neue")  # override to preview the fallback


def num(v):
    """Compact number text for attributes."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    """Keyword arguments as SVG attributes; fill_opacity -> fill-opacity."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, (int, float)):
            v = num(v)
        out.append(f'{name}="{v}"')
    return (" " + " ".join(out)) if out else ""


def rect(x, y, w, h, r=0, **kw):
    rr = f' rx="{num(r)}" ry="{num(r)}"' if r else ""
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{rr}{attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}"{attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{attrs(**kw)}/>'


def group(children, **kw):
    return f"<g{attrs(**kw)}>" + "".join(children) + "</g>"


def poly_d(points, close=True):
    """Path data for a polyline / polygon."""
    if not points:
        return ""
    s = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return s + ("Z" if close else "")


def rrect_d(x, y, w, h, r):
    """Path data of a rounded rectangle (for shapes that need a path)."""
    r = min(r, w / 2, h / 2)
    k = r * 0.5523
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} "
            f"C{num(x + w - r + k)},{num(y)} {num(x + w)},{num(y + r - k)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} "
            f"C{num(x + w)},{num(y + h - r + k)} {num(x + w - r + k)},{num(y + h)} {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} "
            f"C{num(x + r - k)},{num(y + h)} {num(x)},{num(y + h - r + k)} {num(x)},{num(y + h - r)} "
            f"V{num(y + r)} "
            f"C{num(x)},{num(y + r - k)} {num(x + r - k)},{num(y)} {num(x + r)},{num(y)} Z")


def text(x, y, s, size, fill="#ffffff", anchor="middle", weight="bold", **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{num(x)}" y="{num(y)}" font-family="{FONT}" font-size="{num(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}"{attrs(fill=fill, **kw)}>{s}</text>')


def outlined_text(x, y, s, size, fill="#ffffff", outline="#000000", width=2.5,
                  shadow=None, anchor="middle", least=3.6):
    """Lettering with an outline round it and an optional drop shadow. Qt SVG
    does not stroke text, so the outline is the letters drawn in the
    outline's colour sixteen times round a circle of half its width, under
    the fill. It is at least `least` / 2 px wide round the letters (1.8), so
    that they read on a ground of any colour."""
    import math
    width = max(width, least)
    parts = []
    if shadow:
        parts.append(text(x + 0.8, y + 1.2, s, size, fill=shadow, anchor=anchor, opacity=0.55,
                          class_="outline"))
    r = width / 2
    for k in range(16):
        a = 2 * math.pi * k / 16
        parts.append(text(x + r * math.cos(a), y + r * math.sin(a), s, size, fill=outline, anchor=anchor,
                          class_="outline"))
    parts.append(text(x, y, s, size, fill=fill, anchor=anchor))
    return "".join(parts)


def _stops(stops):
    out = []
    for st in stops:
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        o = f' stop-opacity="{num(op)}"' if op is not None else ""
        out.append(f'<stop offset="{num(off)}" stop-color="{col}"{o}/>')
    return "".join(out)


class Svg:
    """One picture: defs (gradients) and body elements, written with the
    exact pixel size as width, height and viewBox."""

    def __init__(self, w, h, ns=""):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0
        self.ns = ns  # prefix of its ids, so one picture can be drawn inside another

    def _id(self, prefix):
        self._n += 1
        return f"{self.ns}{prefix}{self._n}"

    def embed(self, other, x, y):
        """Draws picture `other` (made with its own `ns`) at (x, y) in this one."""
        self.defs.extend(other.defs)
        self.body.append(f'<g transform="translate({num(x)},{num(y)})">' + "".join(other.body) + "</g>")

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" '
            f'y2="{num(y2)}"{units}>{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = ""
        if fx is not None:
            f = f' fx="{num(fx)}" fy="{num(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{f}{units}>'
            f"{_stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    def add(self, *elements):
        for e in elements:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e:
                self.body.append(e)

    def source(self):
        w, h = self.w, self.h
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.source())


# ---- colours -------------------------------------------------------------

def hex_rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return f"#{clamp(r):02x}{clamp(g):02x}{clamp(b):02x}"


def mix(c1, c2, t):
    a, b = hex_rgb(c1), hex_rgb(c2)
    return rgb_hex(*(a[i] + (b[i] - a[i]) * t for i in range(3)))


def luminance(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = hex_rgb(c)
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


GOLD = [(0, "#fff7c8"), (0.3, "#ffd65a"), (0.62, "#d99a1e"), (1, "#8c5a08")]
GOLD_SIDE = [(0, "#8c5a08"), (0.25, "#e0a628"), (0.5, "#fff1a8"), (0.75, "#e0a628"), (1, "#8c5a08")]


# ---- geometry for pictures that must be clipped by hand -------------------

def arc_points(cx, cy, r, a0, a1, step=1.0):
    """Points along a circular arc (angles in degrees), spaced about
    `step` pixels so flattened curves stay smooth at 2x."""
    n = max(2, int(abs(math.radians(a1 - a0)) * r / step) + 1)
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1)))) for i in range(n)]


def circle_points(cx, cy, r, step=1.0):
    return arc_points(cx, cy, r, 0, 360, step)[:-1]


def ellipse_points(cx, cy, rx, ry, step=1.0):
    n = max(12, int(2 * math.pi * max(rx, ry) / step))
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def rrect_points(x, y, w, h, r, step=1.0):
    pts = []
    pts += arc_points(x + w - r, y + r, r, -90, 0, step)
    pts += arc_points(x + w - r, y + h - r, r, 0, 90, step)
    pts += arc_points(x + r, y + h - r, r, 90, 180, step)
    pts += arc_points(x + r, y + r, r, 180, 270, step)
    return pts


def bezier_points(p0, p1, p2, p3, step=0.6):
    est = (math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3))
    n = max(4, int(est / step))
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def clip_halfplane(points, nx, ny, c):
    """Keep the part of a polygon where nx*x + ny*y >= c (Sutherland-Hodgman
    against one line)."""
    out = []
    n = len(points)
    for i in range(n):
        a = points[i]
        b = points[(i + 1) % n]
        da = nx * a[0] + ny * a[1] - c
        db = nx * b[0] + ny * b[1] - c
        if da >= 0:
            out.append(a)
        if (da >= 0) != (db >= 0):
            t = da / (da - db)
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def clip_convex(points, clip):
    """Clip a polygon by a convex polygon given counter-clockwise in screen
    terms (interior on the right of each edge for y-down coordinates is
    handled by testing the sign against the clip polygon's centroid)."""
    cx = sum(p[0] for p in clip) / len(clip)
    cy = sum(p[1] for p in clip) / len(clip)
    out = points
    for i in range(len(clip)):
        a = clip[i]
        b = clip[(i + 1) % len(clip)]
        nx, ny = -(b[1] - a[1]), b[0] - a[0]
        c = nx * a[0] + ny * a[1]
        if nx * cx + ny * cy < c:
            nx, ny, c = -nx, -ny, -c
        out = clip_halfplane(out, nx, ny, c)
        if not out:
            break
    return out


def transform_points(points, sx=1, sy=1, dx=0, dy=0, rot=0, ox=0, oy=0):
    """Scale about (0,0), rotate (degrees) about (ox,oy) then translate."""
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for x, y in points:
        x, y = x * sx, y * sy
        x, y = x - ox, y - oy
        x, y = x * ca - y * sa + ox, x * sa + y * ca + oy
        out.append((x + dx, y + dy))
    return out
