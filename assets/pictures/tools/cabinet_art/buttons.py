"""Glossy raised buttons: the faces on the button panel, the play buttons
and the gamble panel's buttons all come from `button` here."""
import os
import re

from svgkit import (GOLD, Svg, circle, ellipse, mix, num, outlined_text, path, rect, rrect_d,
                    text)
from suits import suit


def game_table(name):
    """A table of the machine's own (src/reels/reeldata.h): the faces show
    what the machine plays, so a bet level or a line setting is changed there
    and nowhere else."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                          "src", "reels", "reeldata.h")
    with open(header, encoding="utf-8") as f:
        found = re.search(name + r"\s*=\s*(?:std::to_array\(\s*)?\{([^}]*)\}", f.read())
    if not found:
        raise SystemExit(f"{name} not found in {os.path.normpath(header)}")
    return [int(v) for v in found.group(1).split(",")]

# body colours: light top, middle, dark bottom, lettering outline
PALETTES = {
    "line": ("#8ff7e2", "#19b89c", "#065a50", "#03372f"),     # sea green: line buttons
    "bet": ("#ffc9a0", "#ff7a3c", "#a0300a", "#561803"),      # coral: bet faces
    "on": ("#d2ff9a", "#4fc52a", "#1c660c", "#0f3a05"),       # auto on
    "off": ("#ffb0a8", "#e2343c", "#780c16", "#46040a"),      # auto off
    "options": ("#dcc2ff", "#7d52e0", "#341878", "#1c0a48"),  # options
    "gamble": ("#ff9aa8", "#d0183c", "#5c0016", "#3a000c"),   # gamble
    "money": ("#9fdcff", "#2a7fd8", "#0b3068", "#061a3c"),    # coin and note
    "red": ("#ff9a9a", "#e01c24", "#6e0008", "#3c0004"),
    "black": ("#8a94a8", "#2a3040", "#06080e", "#000000"),
    "collect": ("#fff0a0", "#f0b020", "#8a5200", "#4a2a00"),
}


SIDE = 3.0  # how far a button stands out: its dark side under the body


def button(s: Svg, w, h, pal, r=9, x=0, y=0, rim=True, pressed=False):
    """A raised button filling (x, y, w, h): dark base showing as its side,
    a gold rim, a glossy body. Pressed, the body sits down on its base,
    darker and less glossy. Returns the body's inner box (x, y, w, h)."""
    top, mid, bot, _ = PALETTES[pal]
    side = SIDE
    drop = side if pressed else 0.0
    if pressed:
        top, mid, bot = mix(top, "#000000", 0.3), mix(mid, "#000000", 0.3), mix(bot, "#000000", 0.25)
    base = s.lin([(0, mix(bot, "#000000", 0.35)), (1, mix(bot, "#000000", 0.6))])
    s.add(rect(x + 0.5, y + 0.5, w - 1, h - 1, r, fill=base, stroke="#020812", stroke_width=1))
    if rim:
        gold = s.lin([(o, mix(c, "#000000", 0.3) if pressed else c) for o, c in GOLD])
        s.add(rect(x + 1.4, y + 1.3 + drop, w - 2.8, h - 2.6 - side, r - 0.8, fill=gold))
        bx, by, bw, bh = x + 3.2, y + 3.1 + drop, w - 6.4, h - 6.2 - side
        rr = r - 2.4
    else:
        bx, by, bw, bh = x + 1.4, y + 1.3 + drop, w - 2.8, h - 2.6 - side
        rr = r - 0.8
    body = s.lin([(0, top), (0.42, mid), (0.9, bot), (1, mix(bot, mid, 0.5))])
    s.add(rect(bx, by, bw, bh, rr, fill=body))
    if pressed:
        # the shadow of the rim on the sunken body
        s.add(path(rrect_d(bx, by, bw, bh * 0.3, rr), fill=s.lin([(0, "#000000", 0.45), (1, "#000000", 0)])))
        return bx, by, bw, bh
    # glow from below and the glossy cap, both inside the body
    s.add(ellipse(bx + bw / 2, by + bh * 0.8, bw * 0.4, bh * 0.17,
                  fill=s.rad([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))
    gloss = s.lin([(0, "#ffffff", 0.6), (1, "#ffffff", 0.04)])
    gh = bh * 0.42
    s.add(path(rrect_d(bx + 2, by + 1.2, bw - 4, gh, max(1.5, rr - 1.5)), fill=gloss))
    return bx, by, bw, bh


def sink(s: Svg, start, pressed):
    """What was drawn on a face since body element `start` (its lettering and
    signs); pressed, it sinks with the body and dims."""
    if pressed:
        parts = s.body[start:]
        del s.body[start:]
        s.add(f'<g transform="translate(0,{num(SIDE)})" opacity="0.78">' + "".join(parts) + "</g>")


def label(cx, y, s, size, pal, fill="#ffffff"):
    return outlined_text(cx, y, s, size, fill=fill, outline=PALETTES[pal][3], width=2.6)


def spin_sign(cx, cy, r, pal):
    """A round arrow: the face also spins the reels."""
    import math
    a0, a1 = math.radians(-60), math.radians(220)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f"M{num(x0)},{num(y0)} A{num(r)},{num(r)} 0 1,1 {num(x1)},{num(y1)}"
    # the arrow head at the arc's start, pointing along it (clockwise)
    tx, ty = -math.sin(a0), math.cos(a0)
    nx, ny = math.cos(a0), math.sin(a0)
    k = r * 0.95
    head = (f"M{num(x0 - tx * k * 0.2 + nx * k * 0.62)},{num(y0 - ty * k * 0.2 + ny * k * 0.62)} "
            f"L{num(x0 - tx * k * 0.95)},{num(y0 - ty * k * 0.95)} "
            f"L{num(x0 - tx * k * 0.2 - nx * k * 0.62)},{num(y0 - ty * k * 0.2 - ny * k * 0.62)} Z")
    dark = PALETTES[pal][3]
    return (path(arc, fill="none", stroke=dark, stroke_width=4.2, stroke_linecap="round")
            + path(head, fill=dark, stroke=dark, stroke_width=2.4, stroke_linejoin="round")
            + path(arc, fill="none", stroke="#fff4d8", stroke_width=1.9, stroke_linecap="round")
            + path(head, fill="#fff4d8"))


def line_face(n, pressed=False, ns=""):
    s = Svg(65, 49, ns)
    bx, by, bw, bh = button(s, 65, 49, "line", pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    s.add(label(cx, 24.5, str(n), 20, "line"))
    s.add(label(cx, 39, "LINE" if n == 1 else "LINES", 12.5, "line", fill="#eafff9"))
    sink(s, start, pressed)
    return s


def bet_face(n, pressed=False, ns=""):
    s = Svg(65, 49, ns)
    bx, by, bw, bh = button(s, 65, 49, "bet", pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    s.add(label(cx, 22.5, f"BET {n}", 14.5, "bet"))
    s.add(spin_sign(cx - 16, 33.4, 3.6, "bet"))
    s.add(label(cx + 4, 38.4, "SPIN", 12.5, "bet", fill="#fff4d8"))
    sink(s, start, pressed)
    return s


def auto_face(on, pressed=False, ns=""):
    w, h = (59, 49) if on else (63, 48)
    s = Svg(w, h, ns)
    pal = "on" if on else "off"
    bx, by, bw, bh = button(s, w, h, pal, pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    s.add(label(cx, 20.5, "AUTO", 13, pal))
    s.add(label(cx, 36.5, "ON" if on else "OFF", 15.5, pal))
    sink(s, start, pressed)
    return s


def gear(s, cx, cy, r, fill):
    import math
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + "Z"
    ir = r * 0.36
    d += f" M{cx - ir:.2f},{cy:.2f} A{ir:.2f},{ir:.2f} 0 1,0 {cx + ir:.2f},{cy:.2f} A{ir:.2f},{ir:.2f} 0 1,0 {cx - ir:.2f},{cy:.2f}Z"
    s.add(path(d, fill=fill, fill_rule="evenodd", stroke="#1c0a48", stroke_width=1.2,
               stroke_linejoin="round"))


def options_face(pressed=False, ns=""):
    s = Svg(79, 48, ns)
    bx, by, bw, bh = button(s, 79, 48, "options", pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    gear(s, cx, 15.5, 8, s.lin([(0, "#ffffff"), (1, "#c9b6f0")]))
    s.add(label(cx, 37.5, "OPTIONS", 12.5, "options"))
    sink(s, start, pressed)
    return s


def coin(s, cx, cy, r):
    s.add(circle(cx, cy + 0.8, r, fill="#3a2400", opacity=0.5))
    s.add(circle(cx, cy, r, fill=s.lin([(0, "#fff5c0"), (0.45, "#ffcf40"), (1, "#a86a00")]),
                 stroke="#5a3a00", stroke_width=0.9))
    s.add(circle(cx, cy, r * 0.74, fill="none", stroke="#b57d0a", stroke_width=0.9))
    s.add(outlined_text(cx, cy + r * 0.45, "$", max(12.5, r * 1.15), fill="#3a2000", outline="#fff3c4"))
    s.add(ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.42, r * 0.22, fill="#ffffff", opacity=0.55))


def coin_face(pressed=False, ns=""):
    s = Svg(62, 49, ns)
    bx, by, bw, bh = button(s, 62, 49, "money", pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    coin(s, cx, 16, 9)
    s.add(label(cx, 38.5, "COIN", 12.5, "money"))
    sink(s, start, pressed)
    return s


def bank_note(s, x, y, w, h):
    s.add(rect(x + 0.8, y + 1, w, h, 1.5, fill="#021a10", opacity=0.45))
    s.add(rect(x, y, w, h, 1.5, fill=s.lin([(0, "#c8f5c0"), (1, "#57a85a")]),
               stroke="#1d5a22", stroke_width=0.9))
    s.add(rect(x + 2, y + 2, w - 4, h - 4, 1, fill="none", stroke="#2f7a35", stroke_width=0.7))
    s.add(ellipse(x + w / 2, y + h / 2, h * 0.46, h * 0.46, fill="#f4fff0", stroke="#2f7a35",
                  stroke_width=0.7))
    s.add(text(x + w / 2, y + h / 2 + 4.3, "$", 12.5, fill="#0c3010"))
    s.add(circle(x + 4.6, y + h / 2, 1.4, fill="#2f7a35"))
    s.add(circle(x + w - 4.6, y + h / 2, 1.4, fill="#2f7a35"))


def note_face(pressed=False, ns=""):
    s = Svg(80, 49, ns)
    bx, by, bw, bh = button(s, 80, 49, "money", pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    bank_note(s, cx - 20, 5, 40, 19)
    s.add(label(cx, 38.5, "NOTE", 12.5, "money"))
    sink(s, start, pressed)
    return s


def gamble_face(pressed=False, ns=""):
    s = Svg(104, 97, ns)
    bx, by, bw, bh = button(s, 104, 97, "gamble", r=14, pressed=pressed)
    cx = bx + bw / 2
    start = len(s.body)
    # two cards fanned: a back behind, an ace of hearts in front
    back = s.lin([(0, "#2a6fd0"), (1, "#0a2a66")])
    s.add(f'<g transform="translate({cx - 4:.2f},43) rotate(-14)">'
          + rect(-15, -22, 30, 42, 3.5, fill="#020812", opacity=0.35, transform="translate(1.5,1.5)")
          + rect(-15, -22, 30, 42, 3.5, fill="#f4f8ff", stroke="#0a1a33", stroke_width=0.8)
          + rect(-12.5, -19.5, 25, 37, 2.2, fill=back)
          + rect(-10, -17, 20, 32, 1.6, fill="none", stroke="#ffd65a", stroke_width=0.8)
          + "</g>")
    s.add(f'<g transform="translate({cx + 8:.2f},41) rotate(10)">'
          + rect(-15, -22, 30, 42, 3.5, fill="#020812", opacity=0.35, transform="translate(1.5,1.5)")
          + rect(-15, -22, 30, 42, 3.5, fill="#ffffff", stroke="#0a1a33", stroke_width=0.8)
          + text(-8.5, -9, "A", 12.5, fill="#d0102a")
          + suit("hearts", -8, -4, 14, fill="#d0102a")
          + "</g>")
    s.add(label(cx, 79, "GAMBLE", 16, "gamble", fill="#ffe680"))
    sink(s, start, pressed)
    return s


def play_face(n):
    s = Svg(90, 38)
    bx, by, bw, bh = button(s, 90, 38, "bet", r=8)
    s.add(label(bx + bw / 2, 24, f"PLAY {n}", 15, "bet"))
    return s


def small_button(w, h, pal, word, size, fill="#ffffff", outline=None):
    s = Svg(w, h)
    bx, by, bw, bh = button(s, w, h, pal, r=7)
    y = by + bh / 2 + size * 0.36
    if outline:
        s.add(outlined_text(bx + bw / 2, y, word, size, fill=fill, outline=outline, width=2.4))
    else:
        s.add(label(bx + bw / 2, y, word, size, pal, fill=fill))
    return s


LINES = game_table("kLineSettings")
BETS = game_table("kBetLadder")


def face(name, pressed=False, ns=""):
    """The face of the button panel called `name` ("payline3", "pplay1",
    "autoplayon", ...), raised or pressed in."""
    if name.startswith("payline"):
        return line_face(LINES[int(name[7:]) - 1], pressed, ns)
    if name.startswith("pplay"):
        return bet_face(BETS[int(name[5:]) - 1], pressed, ns)
    makers = {"autoplayon": lambda: auto_face(True, pressed, ns),
              "autoplayoff": lambda: auto_face(False, pressed, ns),
              "btnoptions": lambda: options_face(pressed, ns),
              "doublebutton": lambda: gamble_face(pressed, ns),
              "coinsin": lambda: coin_face(pressed, ns),
              "notes": lambda: note_face(pressed, ns)}
    return makers[name]()


FACES = ([f"payline{i}" for i in range(1, len(LINES) + 1)] + [f"pplay{i}" for i in range(1, len(BETS) + 1)]
         + ["autoplayon", "autoplayoff", "btnoptions", "doublebutton", "coinsin", "notes"])


def faces():
    out = {f"faces/{name}": face(name) for name in FACES}
    for i, n in enumerate(BETS, 1):
        out[f"faces/play{i}"] = play_face(n)
    return out
