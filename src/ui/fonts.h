// The cabinet's fonts: the layout names "Comic Sans MS", "Times New Roman"
// and the window's default; they are drawn with their open look-alikes
// ("Comic Neue", "Liberation Serif", "Liberation Sans") or, when those are
// missing, the nearest the system has.
#pragma once

#include <QFont>

#include "core/controls.h"

namespace ui {

// Registers the look-alikes as substitutes; once, before the first paint.
void installFontSubstitutions();

// The font of a look at the cabinet's own scale (one logical pixel = 15
// twips; 96 dots per inch, so a point is 4/3 pixel), at `pixels` size.
QFont cabinetFont(const machine::Look& look, int pixels);
// The look's own size in logical pixels.
int cabinetPixels(const machine::Look& look);

} // namespace ui
