"""The pieces the cabinet and its windows dress their controls with, drawn in
the faces' style: a notice panel, a command button (up, pressed, disabled,
under the pointer), a light tile for picture buttons, a frame and its title
plate for the windows' groups, and the option button's socket.

The frames, buttons and tiles are drawn nine-slice: their corners keep their
size, their sides and middle stretch, so each is plain across its middle
(see MARGINS for the corner size the program cuts at)."""
from svgkit import GOLD, Svg, circle, ellipse, mix, path, rect, rrect_d

# The corner each stretchable piece is cut at, in its own pixels. The
# program reads the same numbers from the picture names (ui/...).
MARGINS = {"panel": 14, "button": 12, "tile": 10, "frame": 12, "plate": 9}

BUTTON = ("#9fdcff", "#2a7fd8", "#0b3068")      # light top, middle, dark bottom
BUTTON_HOT = ("#c6ecff", "#3f98ee", "#11407e")
BUTTON_OFF = ("#a8b4c0", "#68778a", "#3a4656")


def panel():
    """A dark glass notice with a gold rim."""
    w, h, r = 96, 48, 12
    s = Svg(w, h)
    s.add(rect(0.5, 0.5, w - 1, h - 1, r, fill="#020812", stroke="#000000", stroke_width=1))
    s.add(rect(1.5, 1.5, w - 3, h - 3, r - 1, fill=s.lin(GOLD)))
    s.add(rect(4, 4, w - 8, h - 8, r - 3.5, fill=s.lin([(0, "#12477c"), (0.5, "#0a2c55"),
                                                        (1, "#051833")])))
    s.add(path(rrect_d(5, 5, w - 10, 12, r - 4.5),
               fill=s.lin([(0, "#ffffff", 0.22), (1, "#ffffff", 0)])))
    return s


def button(colours, pressed=False, disabled=False):
    """A raised glossy button: dark base as its side, gold rim, glossy body.
    Pressed, the body sits on its base and darkens."""
    w, h, r, side = 96, 36, 10, 3
    s = Svg(w, h)
    top, mid, bot = colours
    s.add(rect(0.5, 0.5, w - 1, h - 1, r, fill=s.lin([(0, mix(bot, "#000000", 0.4)),
                                                        (1, mix(bot, "#000000", 0.7))]),
               stroke="#020812", stroke_width=1))
    drop = side if pressed else 0
    rim = s.lin([(0, "#c8ccd2"), (1, "#6a7480")]) if disabled else s.lin(GOLD)
    s.add(rect(1.4, 1.3 + drop, w - 2.8, h - 2.6 - side, r - 0.8, fill=rim))
    if pressed:
        top, mid, bot = mix(top, "#000000", 0.25), mix(mid, "#000000", 0.25), mix(bot, "#000000", 0.2)
    bx, by, bw, bh = 3.2, 3.1 + drop, w - 6.4, h - 6.2 - side
    s.add(rect(bx, by, bw, bh, r - 2.4, fill=s.lin([(0, top), (0.45, mid), (0.9, bot),
                                                     (1, mix(bot, mid, 0.5))])))
    if not disabled:
        s.add(path(rrect_d(bx + 2, by + 1.2, bw - 4, bh * 0.42, r - 3.5),
                   fill=s.lin([(0, "#ffffff", 0.45 if pressed else 0.6), (1, "#ffffff", 0.04)])))
    return s


def tile(pressed=False, disabled=False):
    """A light tile that a picture stands on (the gamble's suits, its history)."""
    w, h, r = 54, 54, 9
    s = Svg(w, h)
    s.add(rect(0.5, 0.5, w - 1, h - 1, r, fill="#020812", stroke="#000000", stroke_width=1))
    rim = s.lin([(0, "#c8ccd2"), (1, "#6a7480")]) if disabled else s.lin(GOLD)
    s.add(rect(1.5, 1.5, w - 3, h - 3, r - 1, fill=rim))
    if disabled:
        face = [(0, "#9aa6b4"), (1, "#6e7a88")]
    elif pressed:
        face = [(0, "#b9c8d8"), (1, "#e9f1f8")]
    else:
        face = [(0, "#ffffff"), (0.55, "#eef5fb"), (1, "#c9d8e8")]
    s.add(rect(3.5, 3.5, w - 7, h - 7, r - 2.5, fill=s.lin(face)))
    if not disabled and not pressed:
        s.add(path(rrect_d(5, 5, w - 10, 14, r - 4),
                   fill=s.lin([(0, "#ffffff", 0.8), (1, "#ffffff", 0)])))
    if pressed:
        s.add(path(rrect_d(3.5, 3.5, w - 7, 9, r - 2.5),
                   fill=s.lin([(0, "#000000", 0.3), (1, "#000000", 0)])))
    return s


def frame():
    """A group's frame in a window: pale sea glass in a teal and gold rim."""
    w, h, r = 48, 48, 12
    s = Svg(w, h)
    s.add(rect(0.5, 0.5, w - 1, h - 1, r, fill=s.lin(GOLD), stroke="#3a2400", stroke_width=1))
    s.add(rect(2.5, 2.5, w - 5, h - 5, r - 2, fill="#0b5470"))
    s.add(rect(3.5, 3.5, w - 7, h - 7, r - 3, fill=s.lin([(0, "#f4fcff"), (1, "#cfe9f6")])))
    return s


def plate():
    """The gold plate a frame's title stands on."""
    w, h, r = 40, 20, 8
    s = Svg(w, h)
    s.add(rect(0.5, 0.5, w - 1, h - 1, r, fill="#3a2400"))
    s.add(rect(1.3, 1.3, w - 2.6, h - 2.6, r - 0.8, fill=s.lin(GOLD)))
    s.add(path(rrect_d(2.5, 2.2, w - 5, 6.5, r - 2),
               fill=s.lin([(0, "#ffffff", 0.6), (1, "#ffffff", 0.05)])))
    return s


def option(on):
    """An option button's socket; chosen, a glowing pearl sits in it."""
    s = Svg(18, 18)
    s.add(circle(9, 9, 8.4, fill=s.lin(GOLD), stroke="#3a2400", stroke_width=0.9))
    s.add(circle(9, 9, 6.2, fill=s.lin([(0, "#06203a"), (1, "#1f5f8a")])))
    if on:
        s.add(circle(9, 9, 5.2, fill=s.rad([(0, "#ffffff"), (0.45, "#9ff3ff"), (1, "#1aa6d8")],
                                           0.38, 0.35, 0.75)))
        s.add(ellipse(7.4, 6.8, 2.2, 1.3, fill="#ffffff", opacity=0.9))
    else:
        s.add(path("M4.6,8 A4.6,4.6 0 0,1 13.4,8", stroke="#000000", stroke_opacity=0.5,
                   stroke_width=1.4, fill="none"))
    return s


def pictures():
    return {
        "ui/panel": panel(),
        "ui/button": button(BUTTON),
        "ui/button-hot": button(BUTTON_HOT),
        "ui/button-down": button(BUTTON, pressed=True),
        "ui/button-off": button(BUTTON_OFF, disabled=True),
        "ui/tile": tile(),
        "ui/tile-down": tile(pressed=True),
        "ui/tile-off": tile(disabled=True),
        "ui/frame": frame(),
        "ui/plate": plate(),
        "ui/option-on": option(True),
        "ui/option-off": option(False),
    }
