"""Writes the cabinet, face, line marker, gamble and card pictures.

Run from anywhere:  python3 assets/pictures/tools/cabinet_art/make.py [OUTDIR]
The SVGs land in assets/pictures/<name>.svg (or under OUTDIR). Setting
CABINET_ART_FONT="DejaVu Sans" writes a preview with the fallback lettering.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
PICTURES = os.path.normpath(os.path.join(HERE, "..", ".."))

import buttons  # noqa: E402

MAKERS = [buttons.faces]
for mod in ("cabinet", "linepics", "gamble", "cards", "ui"):
    try:
        MAKERS.append(__import__(mod).pictures)
    except ModuleNotFoundError as e:
        if e.name != mod:
            raise


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else PICTURES
    count = 0
    for make in MAKERS:
        for name, svg in make().items():
            svg.save(os.path.join(out, name + ".svg"))
            count += 1
    print(f"wrote {count} pictures under {out}")


if __name__ == "__main__":
    main()
