// The cabinet's fonts: its lettering is all "Comic Sans MS", drawn with its
// open look-alike "Comic Neue"; "Times New Roman" and the window's default,
// which a window may still name, are drawn with "Liberation Serif" and
// "Liberation Sans"; when those are missing, the nearest the system has.
#pragma once

#include <QFont>

#include "machine/controls.h"

namespace ui {

// Registers the look-alikes as substitutes; once, before the first paint.
void installFontSubstitutions();

// The font of a look at the cabinet's own scale (one logical pixel = 15
// twips; 96 dots per inch, so a point is 4/3 pixel), at `pixels` size.
QFont cabinetFont(const machine::Look& look, int pixels);
// The look's own size in logical pixels.
int cabinetPixels(const machine::Look& look);

} // namespace ui
