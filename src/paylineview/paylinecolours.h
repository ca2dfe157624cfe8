// The colour of each payline: the line the review screen draws and the lines
// drawn over a past game's window.
#pragma once

#include "core/controls.h"

namespace machine {

// Payline `line` (1..20); black for any other number.
Colour paylineColour(int line);

} // namespace machine
