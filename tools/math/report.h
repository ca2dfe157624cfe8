// What vorel-math prints: readable tables, and JSON for other programs.
#pragma once

#include <array>
#include <ostream>

#include "par.h"
#include "simulate.h"

namespace vorelmath {

using ParFigures = std::array<Figures, kLineSettings.size()>;

void printParTable(std::ostream& out, const ParFigures& f, std::uint64_t combinations);
void printParJson(std::ostream& out, const ParFigures& f, std::uint64_t combinations);

void printSimulateTable(std::ostream& out, const SimulateResult& r, const SimulateOptions& o);
void printSimulateJson(std::ostream& out, const SimulateResult& r, const SimulateOptions& o);

} // namespace vorelmath
