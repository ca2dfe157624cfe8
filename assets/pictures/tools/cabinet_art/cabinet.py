"""The cabinet: window background with meters and reel bezel, the button
panel, and the "LAST BET" / "THIS WIN" titles."""
from buttons import PALETTES
from deco import bubble, bubble_trail, rays, sand, scallop, seaweed, well
from svgkit import GOLD, GOLD_SIDE, Svg, mix, outlined_text, path, rect

# where the program draws things in the window
REEL_X = [66, 200.7, 338, 474, 610]
REEL_Y, REEL_W, REEL_H = 68.3, 125, 375
MARKER_X = [8, 743]
MARKER_W = 52
PANEL_Y = 444

# faces on the button panel (x, y, w, h, colour family of the face)
FACE_PLACES = (
    [(x, 20, 65, 49, "line") for x in (37, 104, 168, 237, 304)]
    + [(370, 20, 59, 49, "on"), (436, 20, 63, 48, "off"), (496, 20, 79, 48, "options")]
    + [(576, 20, 104, 97, "gamble")]
    + [(x, 71, 65, 49, "bet") for x in (24, 91, 160, 232, 301, 368)]
    + [(437, 71, 62, 49, "money"), (500, 71, 80, 49, "money")]
)


def caption(x, y, word, size=11):
    """A small caption printed in gold on the cabinet."""
    return outlined_text(x, y, word, size, fill="#ffd65a", outline="#2a1800", width=2.2)


def gold_bar(s, x, y, w, h):
    return rect(x, y, w, h, fill=s.lin(GOLD_SIDE, 0, y, 0, y + h, user=True))


def meter_band(s):
    """The top band: a glass marquee over open water with three meter wells."""
    s.add(rect(0, 0, 820, 62, fill=s.lin([(0, "#1a7fb0"), (0.5, "#0b4f80"), (1, "#06305a")])))
    s.add(rays(s, 0, 0, 820, 62, 14, seed=3, opacity=0.16))
    # bubbles and ornaments in the spaces between the wells
    s.add(bubble_trail(s, 306, 56, 6, seed=11, rmin=1.5, rmax=4.2))
    s.add(bubble_trail(s, 766, 56, 4, seed=5, rmin=1.2, rmax=3.6))
    s.add(seaweed(s, 782, 62, 44, 7, 4, phase=0.5))
    s.add(seaweed(s, 792, 62, 30, 6, 3, phase=2.0, colours=("#7be0b8", "#0e5f4c")))
    s.add(seaweed(s, 296, 62, 26, 6, 3, phase=1.2, colours=("#7be0b8", "#0e5f4c")))
    s.add(scallop(s, 539, 29, 52))
    s.add(bubble(s, 512, 12, 3.2), bubble(s, 571, 16, 2.4), bubble(s, 566, 8, 1.6))
    # meter wells: credit, win, last bet
    s.add(well(s, 14, 6, 268, 47, r=8))
    s.add(caption(58, 27, "CREDIT", 12.5))
    s.add(path("M98,12 V47", stroke="#ffd65a", stroke_opacity=0.35, stroke_width=1))
    s.add(well(s, 330, 6, 164, 47, r=8))
    s.add(caption(355, 34, "WIN", 13))
    s.add(path("M379,12 V47", stroke="#ffd65a", stroke_opacity=0.35, stroke_width=1))
    s.add(well(s, 584, 6, 164, 47, r=8))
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
        s.add(seaweed(s, x, 150, 22 + 8 * (i % 3), 6, 3, phase=i * 0.9,
                      colours=("#5fe0b0", "#0b6b55")))
    # "pressed" wells under every face
    for (x, y, w, h, family) in FACE_PLACES:
        # a pushed-in, unlit button: the face's colour, dark, shadowed at the top
        r = 14 if w > 100 else 9
        mid = PALETTES[family][1]
        s.add(well(s, x, y, w, h, r=r, depth=mix(mid, "#000000", 0.92),
                   floor=mix(mid, "#000000", 0.6), rim=False))
        s.add(rect(x - 1, y - 1, w + 2, h + 2, r + 1, fill="none", stroke="#ffd65a",
                   stroke_width=1, stroke_opacity=0.45))
    coin_acceptor(s)
    note_acceptor(s)
    # gold trim along the top edge, meeting the reel bezel
    s.add(rect(0, 0, 800, 4, fill=s.lin(GOLD_SIDE, 0, 0, 0, 4, user=True)))
    s.add(rect(0, 4, 800, 3, fill="#000000", opacity=0.35))
    return s


def coin_acceptor(s):
    """Coin chute where the dropped coin shows (712..752, 0..60) and its slot."""
    x, y, w, h = 700, 6, 66, 62
    s.add(rect(x, y, w, h, 8, fill=s.lin(GOLD)))
    s.add(rect(x + 2.5, y + 2.5, w - 5, h - 5, 6, fill=s.lin([(0, "#4a6a88"), (1, "#1c3550")])))
    s.add(well(s, 710, 8, 46, 46, r=5, depth="#000205", floor="#06304a", rim=False))
    s.add(rect(714, 56, 38, 5, 2.5, fill="#000000", stroke="#c9e6ff", stroke_width=0.8,
               stroke_opacity=0.6))
    s.add(path("M772,18 l8,0 l-4,6 z M772,30 l8,0 l-4,6 z M772,42 l8,0 l-4,6 z",
               fill="#ffd65a", opacity=0.85))
    s.add(caption(733, 81, "COINS", 10))


def note_acceptor(s):
    x, y, w, h = 694, 86, 100, 36
    s.add(rect(x, y, w, h, 7, fill=s.lin(GOLD)))
    s.add(rect(x + 2.5, y + 2.5, w - 5, h - 5, 5, fill=s.lin([(0, "#4a6a88"), (1, "#1c3550")])))
    s.add(rect(x + 10, y + 9, w - 20, 6, 3, fill="#000000", stroke="#c9e6ff", stroke_width=0.8,
               stroke_opacity=0.6))
    for i in range(3):
        s.add(rect(x + 70 + i * 7, y + 22, 5, 4, 1.5, fill="#3dff7a" if i == 1 else "#1b6b36"))
    s.add(caption(x + 36, y + 29.5, "NOTES", 10))


def title(w, h, word, size):
    """A meter title: gold lettering, top aligned so the number can sit below."""
    s = Svg(w, h)
    s.add(outlined_text(w / 2, size * 0.86 + 1.5, word, size,
                        fill=s.lin([(0, "#fffbe0"), (0.45, "#ffd65a"), (1, "#c98a10")]),
                        outline="#2a1800", width=2.6))
    return s


def pictures():
    return {
        "cabinet/background": background(),
        "cabinet/panel": panel(),
        "cabinet/lastbet": title(145, 27, "LAST BET", 17),
        "cabinet/thiswin": title(96, 23, "THIS WIN", 15),
    }
