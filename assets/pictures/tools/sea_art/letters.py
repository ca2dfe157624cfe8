"""The card-rank symbols drawn as shapes: the green 9, the red K, the yellow Q
and the turquoise J. Each letter is a union of parts, drawn in three passes
(dark outline, light rim, glossy fill) so the parts merge into one shape."""

from svgkit import OUTLINE, ellipse_path, f

# (top, just above the gloss line, just below it, bottom)
RED = ("#ff8f86", "#f23a32", "#d01822", "#86070e")
YELLOW = ("#fff7b0", "#ffe330", "#f2b800", "#a86a00")
GREEN = ("#b8ff9c", "#4fe04a", "#23b02e", "#0a6418")
TURQUOISE = ("#c8fffb", "#3ee8e4", "#0fb9c4", "#065f78")


def draw_letter(svg, parts, colours, top=18, bottom=110):
    light, mid, low, deep = colours
    fill = svg.lin([(0, light), (0.46, mid), (0.5, low), (1, deep)], 0, top, 0, bottom)
    for d, rule in parts:
        svg.path(d, fill=OUTLINE, stroke=OUTLINE, width=10, rule=rule)
    for d, rule in parts:
        svg.path(d, fill="#fffbe8", stroke="#fffbe8", width=4.4, rule=rule)
    for d, rule in parts:
        svg.path(d, fill=fill, rule=rule)


def shine(svg, d, width=3.2, opacity=0.75):
    """A soft white streak along the lit edge of a stroke."""
    svg.path(d, stroke="#ffffff", width=width, opacity=opacity)


def king(svg):
    k = [(27, 19), (53, 19), (53, 51), (78, 19), (105, 19), (71, 59),
         (107, 106), (78, 106), (53, 72), (53, 106), (27, 106)]
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in k) + "Z"
    draw_letter(svg, [(d, None)], RED)
    shine(svg, "M33,26 L33,52")
    shine(svg, "M82,25 L93,25", width=2.6, opacity=0.6)


def queen(svg):
    ring = ellipse_path(62.5, 58, 40, 42) + " " + ellipse_path(62.5, 58, 18.5, 22.5)
    tail = "M64,82 L82,72 L109,103 Q103,113 92,113 Z"
    draw_letter(svg, [(ring, "evenodd"), (tail, None)], YELLOW)
    shine(svg, "M32,44 Q37,27 53,21", opacity=0.8)


def jack(svg):
    d = ("M52,19 L102,19 L102,37 L92,37 L92,76 C92,98 79,108 60,108 "
         "C40,108 27,96 26,77 L48,73 C49,84 53,90 60,90 C67,90 70,85 70,77 "
         "L70,37 L52,37 Z")
    draw_letter(svg, [(d, None)], TURQUOISE)
    shine(svg, "M57,25 L96,25", width=2.6, opacity=0.7)
    shine(svg, "M76,42 L76,70", width=2.6, opacity=0.55)


def nine(svg):
    ring = ellipse_path(61, 47, 32, 30) + " " + ellipse_path(61, 47, 13.5, 12.5)
    tail = ("M93,47 C94,86 76,108 48,108 C41,108 35,107 30,105 L33,88 "
            "C38,90 43,90 48,90 C64,90 73,79 75,62 Z")
    draw_letter(svg, [(ring, "evenodd"), (tail, None)], GREEN)
    shine(svg, "M36,40 Q42,23 58,20", opacity=0.8)
