// The twenty paylines as they are drawn over the reel area: each line's
// colour (its marker's) and its polyline in window twips, from the left
// marker column to the right one. The review screen draws them with the
// line-flash marks; the cabinet view draws the winning line with them.
#pragma once

#include "base/geometry.h"

namespace machine {

struct PaylineVertex {
    int x, y;
};

// The most segments a payline is drawn with: the line-flash marks.
inline constexpr int kLineSegments = 6;

struct PaylineDrawing {
    Colour colour;
    int vertices = 0;
    PaylineVertex v[kLineSegments + 1];
};

// Payline `line`, 1..20.
const PaylineDrawing& paylineDrawing(int line);

} // namespace machine
