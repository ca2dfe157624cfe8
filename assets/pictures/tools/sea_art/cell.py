"""The reel cell: the watery background every symbol cell shares.

It changes only across the cell, never down it, so cells stacked on a reel
read as one continuous strip."""

SIZE = 125


def background(svg, size=SIZE):
    water = svg.lin([(0, "#03182b"), (0.18, "#072d4a"), (0.5, "#0e4c6e"),
                     (0.82, "#072d4a"), (1, "#03182b")], 0, 0, size, 0)
    svg.rect(0, 0, size, size, water)
    # soft shafts of light falling through the water
    for x, width, strength in ((31, 16, 0.10), (66, 26, 0.08), (97, 10, 0.07)):
        x0 = x - width / 2
        shaft = svg.lin([(0, "#8fe6ff", 0), (0.5, "#8fe6ff", strength), (1, "#8fe6ff", 0)],
                        x0, 0, x0 + width, 0)
        svg.rect(x0, 0, width, size, shaft)
    # the reel's curved edges
    for x0, x1 in ((0, 6), (size, size - 6)):
        edge = svg.lin([(0, "#000814", 0.55), (1, "#000814", 0)], x0, 0, x1, 0)
        svg.rect(min(x0, x1), 0, 6, size, edge)
