// A second, plain evaluator that reads the symbols along each payline and
// counts runs from each edge, with no line sums: the reference the machine's
// evaluations are checked against.
#pragma once

#include <array>

#include "base/array1.h"

namespace test {

using OracleStops = machine::Array1<int, 5>;

struct LineResult {
    int pay = 0; // per credit per line
    int kind = 0;
};

struct OracleGame {
    int scatters = 0;
    bool wild = false; // the wild in reel 1's window
    bool mark = false; // a marked cell in reel 5's window
    std::array<LineResult, 21> lines{}; // paylines 1..20

    bool triggers() const { return wild && mark; }
    // Credits won with `nlines` paylines at `bet` per line, scatters included;
    // and the paylines' part of it.
    int win(int nlines, int bet) const;
    int lineWin(int nlines, int bet) const;
};

// Paid game: one symbol per payline; five pay as five only; runs of 3 or 4
// from reel 1, or of 3 or 4 ending on reel 5.
OracleGame oraclePaid(const OracleStops& stops);

// Free game n: the feature symbol stands on window cell n for any paying
// symbol, its reel shows nothing else, and a run pays only through it.
std::array<LineResult, 21> oracleFree(const OracleStops& stops, int n);
int oracleFreeWin(const OracleStops& stops, int n, int nlines, int bet);

} // namespace test
