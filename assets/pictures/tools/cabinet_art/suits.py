"""The four card suits as path data in a 100 x 100 box, drawn for this game."""
from svgkit import num


def _circle(cx, cy, r):
    # two arcs, clockwise, so overlapping lobes join under the nonzero rule
    return (f"M{num(cx - r)},{num(cy)} A{num(r)},{num(r)} 0 1,1 {num(cx + r)},{num(cy)} "
            f"A{num(r)},{num(r)} 0 1,1 {num(cx - r)},{num(cy)} Z ")


HEART = ("M50,93 C37,79 4,60 4,32 C4,15 16,5 29,5 C39,5 46,11 50,20 "
         "C54,11 61,5 71,5 C84,5 96,15 96,32 C96,60 63,79 50,93 Z")

DIAMOND = "M50,2 C59,19 73,35 89,50 C73,65 59,81 50,98 C41,81 27,65 11,50 C27,35 41,19 50,2 Z"

SPADE = ("M50,3 C58,18 73,30 85,41 C94,50 97,57 97,65 C97,78 87,86 76,86 "
         "C67,86 60,82 55.5,75 C56.5,85 61,92 69,98 L31,98 C39,92 43.5,85 44.5,75 "
         "C40,82 33,86 24,86 C13,86 3,78 3,65 C3,57 6,50 15,41 C27,30 42,18 50,3 Z")

CLUB = (_circle(50, 27, 21) + _circle(26.5, 59, 21) + _circle(73.5, 59, 21) + _circle(50, 52, 13)
        + "M46,62 C46,79 41,90 30,98 L70,98 C59,90 54,79 54,62 Z")

SUITS = {"hearts": HEART, "clubs": CLUB, "diamonds": DIAMOND, "spades": SPADE}
RED = {"hearts": True, "diamonds": True, "clubs": False, "spades": False}


def suit(name, x, y, size, **kw):
    """A suit shape scaled into the square (x, y, size, size)."""
    s = size / 100
    from svgkit import attrs
    return (f'<path d="{SUITS[name]}" transform="translate({num(x)},{num(y)}) scale({num(s)})"'
            f'{attrs(**kw)}/>')
