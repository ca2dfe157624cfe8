// Charts as SVG text: the win distribution of the game cycle and of a
// simulation, the return by lines played, and a simulation's running return.
#pragma once

#include <array>
#include <string>

#include "par.h"
#include "simulate.h"

namespace vorelmath {

std::string parChart(const std::array<Figures, kLineSettings.size()>& figures);

// `parReturn`: the exact total return of the lines setting played, drawn as
// a reference line (no payout control).
std::string simulateChart(const SimulateResult& r, const SimulateOptions& o, double parReturn);

} // namespace vorelmath
