"""The cabinet: window background with meters and reel bezel, the button
panel, and the "LAST BET" / "THIS WIN" titles."""
import buttons
from deco import bubble, bubble_trail, rays, sand, scallop, seaweed, well
from svgkit import GOLD, GOLD_SIDE, Svg, circle, ellipse, mix, outlined_text, path, rect, text

# where the program draws things in the window
REEL_X = [66, 200.7, 338, 474, 610]
REEL_Y, REEL_W, REEL_H = 68.3, 125, 375
MARKER_X = [8, 743]
MARKER_W = 52
PANEL_Y = 444

# faces on the button panel: name and place (twips in the window's layout,
# relative to the panel), so the pressed-in button under each face lies
# exactly under it
FACE_TWIPS = (
    [(f"payline{i}", x, 320 if i == 1 else 300) for i, x in enumerate((555, 1560, 2520, 3560, 4560), 1)]
    + [("autoplayon", 5550, 300), ("autoplayoff", 6540, 300), ("btnoptions", 7440, 300),
       ("doublebutton", 8640, 300)]
    + [(f"pplay{i}", x, 1070) for i, x in enumerate((360, 1370, 2400, 3480, 4520, 5520), 1)]
    + [("coinsin", 6550, 1070), ("notes", 7500, 1070)]
)


def caption(x, y, word, size=11, anchor="middle"):
    """A small caption printed in gold on the cabinet."""
    return outlined_text(x, y, word, size, fill="#ffd65a", outline="#2a1800", width=2.2, anchor=anchor)


# The meters' titles: one size, one baseline, each at the left of its
# meter's numbers (the last bet's title is its own picture at 592, 13.3).
TITLE_SIZE, TITLE_BASE = 12.5, 23


def title_text(s, x, y, word):
    # The titles stand on the meters' dark glass; "LAST BET" reaches its
    # picture's top, so its outline stays narrow enough to stay inside.
    return outlined_text(x, y, word, TITLE_SIZE,
                         fill=s.lin([(0, "#fffbe0"), (0.45, "#ffd65a"), (1, "#c98a10")]),
                         outline="#2a1800", width=2.4, anchor="start", least=2.4)


def coin_stack(s, cx, cy):
    """Credit's sign: a little stack of gold coins."""
    out = []
    for k, (dx, dy) in enumerate(((-9, 8), (7, 8), (-1, 1), (-1, -6))):
        x, y = cx + dx, cy + dy
        out.append(ellipse(x, y + 2.2, 10, 4.2, fill="#7a4a00", stroke="#2a1800", stroke_width=0.9))
        out.append(ellipse(x, y, 10, 4.2, fill=s.lin([(0, "#fff5c0"), (0.5, "#ffcf40"), (1, "#c08000")]),
                           stroke="#5a3a00", stroke_width=0.8))
        out.append(ellipse(x, y, 6.5, 2.4, fill="none", stroke="#b57d0a", stroke_width=0.7))
    return "".join(out)


def star(s, cx, cy, r):
    """Win's sign: a gold star with a glint."""
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    d = "M" + " L".join(pts) + "Z"
    return (path(d, fill="#2a1800", stroke="#2a1800", stroke_width=3, stroke_linejoin="round")
            + path(d, fill=s.lin([(0, "#fffbe0"), (0.45, "#ffd65a"), (1, "#d08a10")]))
            + ellipse(cx - r * 0.22, cy - r * 0.3, r * 0.2, r * 0.11, fill="#ffffff", opacity=0.8))


def gold_bar(s, x, y, w, h):
    return rect(x, y, w, h, fill=s.lin(GOLD_SIDE, 0, y, 0, y + h, user=True))


def meter_band(s):
    """The top band: a glass marquee over open water with three meter wells,
    each with its sign on the left and its title over its numbers."""
    s.add(rect(0, 0, 820, 62, fill=s.lin([(0, "#1a7fb0"), (0.5, "#0b4f80"), (1, "#06305a")])))
    s.add(rays(s, 0, 0, 820, 62, 14, seed=3, opacity=0.16))
    # bubbles and weed in the spaces between the wells
    s.add(bubble_trail(s, 306, 56, 6, seed=11, rmin=1.5, rmax=4.2))
    s.add(bubble_trail(s, 766, 56, 4, seed=5, rmin=1.2, rmax=3.6))
    s.add(seaweed(s, 782, 62, 44, 7, 4, phase=0.5))
    s.add(seaweed(s, 792, 62, 30, 6, 3, phase=2.0, colours=("#7be0b8", "#0e5f4c")))
    s.add(seaweed(s, 296, 62, 26, 6, 3, phase=1.2, colours=("#7be0b8", "#0e5f4c")))
    s.add(bubble(s, 506, 14, 3.2), bubble(s, 512, 30, 2.4), bubble(s, 504, 44, 1.6))
    divider = dict(stroke="#ffd65a", stroke_opacity=0.35, stroke_width=1)
    # credit
    s.add(well(s, 14, 6, 268, 47, r=8))
    s.add(coin_stack(s, 56, 28))
    s.add(path("M98,12 V47", **divider))
    s.add(title_text(s, 107, TITLE_BASE, "CREDIT"))
    # win
    s.add(well(s, 330, 6, 164, 47, r=8))
    s.add(star(s, 355, 29, 15))
    s.add(path("M379,12 V47", **divider))
    s.add(title_text(s, 388, TITLE_BASE, "WIN"))
    # last bet (its title is a picture of its own, THIS WIN in the feature)
    s.add(well(s, 522, 6, 226, 47, r=8))
    s.add(scallop(s, 555, 27, 40))
    s.add(path("M588,12 V47", **divider))
    # gold trims along the top and under the band
    s.add(gold_bar(s, 0, 0, 820, 2.5))
    s.add(gold_bar(s, 0, 58, 820, 5))


def marker_column(s, x):
    """A calm column the line markers sit on."""
    x0, w = x - 4, MARKER_W + 8
    s.add(rect(x0, 62, w, 400, 6, fill=s.lin([(0, "#041a30"), (0.5, "#0a2f50"),
                                               (1, "#041a30")], 0, 0, 1, 0)))
    s.add(rect(x0 + 0.5, 62.5, w - 1, 399, 6, fill="none", stroke="#ffd65a", stroke_width=1,
               stroke_opacity=0.55))


def reel_bezel(s):
    """Dark water behind the reels, gold frame around and pillars between."""
    left, right = 61, 740
    top, bottom = 63, 460
    s.add(rect(left, top, right - left, bottom - top, 4, fill=s.lin(GOLD_SIDE, left, 0, right, 0,
                                                                    user=True)))
    s.add(rect(left + 3, top + 3, right - left - 6, bottom - top - 6, 2,
               fill=s.lin([(0, "#031a30"), (1, "#010a16")])))
    for i in range(4):
        gx0 = REEL_X[i] + REEL_W
        gx1 = REEL_X[i + 1]
        cx = (gx0 + gx1) / 2
        s.add(rect(gx0, top + 3, gx1 - gx0, bottom - top - 6,
                   fill=s.lin([(0, "#010a16"), (0.5, "#0b2d4d"), (1, "#010a16")], 0, 0, 1, 0)))
        s.add(rect(cx - 1.8, top + 3, 3.6, bottom - top - 6,
                   fill=s.lin(GOLD_SIDE, cx - 1.8, 0, cx + 1.8, 0, user=True)))
    # a soft shadow line just inside the frame
    s.add(rect(left + 3, top + 3, right - left - 6, 3, fill="#000000", opacity=0.4))


def background():
    s = Svg(820, 595)
    s.add(rect(0, 0, 820, 595, fill=s.lin([(0, "#0d5a86"), (0.3, "#083d66"), (0.75, "#04213f"),
                                           (1, "#021226")])))
    s.add(rays(s, 0, 60, 820, 420, 9, seed=7, opacity=0.09))
    # sea floor under the panel
    s.add(sand(s, 0, 520, 820, 75, seed=2))
    for i, x in enumerate((20, 90, 150, 640, 720, 790)):
        s.add(seaweed(s, x, 566, 70 + 14 * (i % 3), 16, 8, phase=i * 1.3))
    for x in MARKER_X:
        marker_column(s, x)
    reel_bezel(s)
    meter_band(s)
    return s


def panel():
    s = Svg(800, 150)
    s.add(rect(0, 0, 800, 150, fill=s.lin([(0, "#0f4a74"), (0.45, "#0a3558"), (1, "#052038")])))
    s.add(rays(s, 0, 0, 800, 150, 10, seed=21, opacity=0.07))
    # sea floor strip along the bottom
    s.add(sand(s, 0, 126, 800, 24, seed=9))
    for i, x in enumerate((8, 16, 200, 455, 590, 688, 792)):
        s.add(seaweed(s, x, 149, 22 + 8 * (i % 3), 6, 3, phase=i * 0.9,
                      colours=("#5fe0b0", "#0b6b55")))
    # under every face its own button pressed in: what a press shows
    for name, left, top in FACE_TWIPS:
        x, y = left / 15, top / 15
        pressed = buttons.face(name, pressed=True, ns=name + "_")
        r = 14 if pressed.w > 100 else 9
        s.add(rect(x - 1.5, y - 1, pressed.w + 3, pressed.h + 2.5, r + 1.5, fill="#000814", opacity=0.45))
        s.embed(pressed, x, y)
    coin_acceptor(s)
    note_acceptor(s)
    # gold trim along the top edge, meeting the reel bezel
    s.add(rect(0, 0, 800, 4, fill=s.lin(GOLD_SIDE, 0, 0, 0, 4, user=True)))
    s.add(rect(0, 4, 800, 3, fill="#000000", opacity=0.35))
    return s


def acceptor_plate(s, x, y, w, h, r):
    """The plate a coin or note goes in at: dark sea glass in a gold rim, as
    the cabinet's notices and meters are, screwed on with gold studs."""
    s.add(rect(x - 1, y - 1, w + 2, h + 2, r + 1, fill="#000814", opacity=0.5))
    s.add(rect(x, y, w, h, r, fill=s.lin(GOLD_SIDE, x, 0, x + w, 0, user=True)))
    s.add(rect(x + 2, y + 2, w - 4, h - 4, r - 1.5,
               fill=s.lin([(0, "#0d4a74"), (0.5, "#072e52"), (1, "#031a30")])))
    s.add(rect(x + 3, y + 3, w - 6, min(10, h / 3), r - 2, fill=s.lin([(0, "#9fd8ff", 0.18), (1, "#9fd8ff", 0)])))
    for sx, sy in ((x + 5, y + 5), (x + w - 5, y + 5), (x + 5, y + h - 5), (x + w - 5, y + h - 5)):
        s.add(circle(sx, sy, 1.7, fill=s.lin([(0, "#fff5c0"), (1, "#a86a00")]), stroke="#2a1800",
                     stroke_width=0.5))


def coin_acceptor(s):
    """Where a coin goes: a glass chute the dropped coin falls past (the
    falling coin shows at 712..752, 0..40) and the slot it lands in (the
    landing coin's picture stands at 706.7, 56.7 with the slot 16 below);
    its name under the slot."""
    acceptor_plate(s, 700, 5, 66, 85, 6)
    s.add(rect(707, 8, 52, 48, 5, fill=s.lin([(0, "#010409"), (1, "#0a2236")]),
               stroke="#1a2530", stroke_width=1))
    s.add(rect(709, 10, 48, 12, 4, fill=s.lin([(0, "#9fd8ff", 0.25), (1, "#9fd8ff", 0)])))
    s.add(rect(711, 70.7, 31.5, 4.2, 2.1, fill="#000000", stroke="#d9a21e", stroke_width=0.8))
    s.add(caption(733, 87, "COINS", 12.5))


def note_acceptor(s):
    x, y, w, h = 694, 93, 100, 32
    acceptor_plate(s, x, y, w, h, 6)
    s.add(rect(x + 12, y + 6, w - 24, 5, 2.5, fill="#000000", stroke="#d9a21e", stroke_width=0.8))
    s.add(circle(x + w - 13, y + 21, 2.2, fill="#3dff7a", stroke="#0a3a1a", stroke_width=0.6))
    s.add(caption(x + 44, y + 26.5, "NOTES", 12.5))


def title(w, h, top, word):
    """A meter title standing at `top` in the window: the same lettering on
    the same baseline as the others, at the left of the numbers (607)."""
    s = Svg(w, h)
    s.add(title_text(s, 607 - 592, TITLE_BASE - top, word))
    return s


def pictures():
    return {
        "cabinet/background": background(),
        "cabinet/panel": panel(),
        "cabinet/lastbet": title(145, 27, 200 / 15, "LAST BET"),
        "cabinet/thiswin": title(96, 23, 170 / 15, "THIS WIN"),
    }
