"""Line markers: payline i's number on a badge in the line's colour (lit),
and the same badge darkened for lines that are not played."""
from svgkit import GOLD, Svg, luminance, mix, outlined_text, path, rect, rgb_hex, rrect_d

LINE_COLOURS = [
    (0, 255, 255), (0, 255, 0), (255, 192, 192), (192, 0, 192), (0, 0, 255),
    (192, 64, 0), (255, 0, 0), (192, 192, 255), (0, 0, 192), (255, 224, 192),
    (255, 0, 255), (0, 128, 128), (192, 192, 0), (255, 192, 255), (128, 64, 64),
    (128, 0, 0), (0, 192, 192), (255, 128, 0), (255, 255, 0), (192, 0, 192),
]

W, H = 45, 25


def badge(n, lit):
    colour = rgb_hex(*LINE_COLOURS[n - 1])
    s = Svg(W, H)
    r = 9
    if lit:
        rim = s.lin(GOLD)
        top, bot = mix(colour, "#ffffff", 0.35), mix(colour, "#000000", 0.3)
        dark_text = luminance(colour) > 0.179  # the ink with more contrast
        ink = "#08141f" if dark_text else "#ffffff"
        halo = mix(colour, "#ffffff", 0.7) if dark_text else mix(colour, "#000000", 0.7)
    else:
        rim = s.lin([(0, "#5a6a7a"), (1, "#263340")])
        base = mix(colour, "#0b1622", 0.78)
        top, bot = mix(base, "#ffffff", 0.08), mix(base, "#000000", 0.35)
        ink, halo = mix(colour, "#7a8896", 0.7), "#03080e"
    s.add(rect(0.5, 0.5, W - 1, H - 1, r, fill="#02070d"))
    s.add(rect(1.3, 1.3, W - 2.6, H - 2.6, r - 0.8, fill=rim))
    s.add(rect(2.8, 2.8, W - 5.6, H - 5.6, r - 2.2, fill=s.lin([(0, top), (0.55, colour if lit else base),
                                                             (1, bot)])))
    if lit:
        s.add(path(rrect_d(4.5, 3.4, W - 9, 7.5, 4), fill=s.lin([(0, "#ffffff", 0.65),
                                                                (1, "#ffffff", 0.05)])))
    s.add(outlined_text(W / 2, 18, str(n), 15.5, fill=ink, outline=halo, width=2.4))
    return s


def pictures():
    out = {}
    for n in range(1, 21):
        out[f"linepics/{n}"] = badge(n, True)
        out[f"linepics/{n + 20}"] = badge(n, False)
    return out
