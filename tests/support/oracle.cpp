// The plain evaluator.
#include "support/oracle.h"

#include "reels/paylines.h"
#include "reels/paytable.h"
#include "reels/symbols.h"

namespace test {

using namespace machine;

namespace {

// Whether a cell counts for symbol s: the symbol itself, or the wild on reel 1.
bool holds(Symbol cell, int reel, Symbol s) { return cell == s || (reel == 1 && cell == Wild); }

// Sums the per-credit pay of paylines 1 to nlines times the bet per line; entry 0 is never read
// and lines past nlines are ignored.
int linesWin(const std::array<LineResult, 21>& lines, int nlines, int bet)
{
    int win = 0;
    for (int line = 1; line <= nlines; ++line) win += lines[static_cast<std::size_t>(line)].pay * bet;
    return win;
}

} // namespace

int OracleGame::win(int nlines, int bet) const
{
    // The scatter part is paid on the whole stake: with 20 lines at 2 a line it is the scatter
    // multiplier times 40.
    return linesWin(lines, nlines, bet) + scatterMultiplier(scatters) * bet * nlines;
}

int OracleGame::lineWin(int nlines, int bet) const { return linesWin(lines, nlines, bet); }

OracleGame oraclePaid(const OracleStops& stops)
{
    OracleGame g;
    for (int reel = 1; reel <= kReels; ++reel)
        for (int row = 1; row <= kRows; ++row) {
            // Window row r of a reel stopped at s is strip cell s + r - 1: stop 7, row 3 reads
            // cell 9.
            const int cell = stops[reel] + row - 1;
            // Scatters, the wild and the mark are looked for in every window cell of every reel.
            g.scatters += stripSymbol(reel, cell) == Scatter;
            g.wild = g.wild || stripSymbol(reel, cell) == Wild;
            g.mark = g.mark || isMarked(reel, cell);
        }
    for (int line = 1; line <= kPaylines; ++line) {
        std::array<Symbol, 6> cells{};
        for (int reel = 1; reel <= kReels; ++reel) cells[reel] = windowSymbol(reel, stops[reel], paylineRow(line, reel));
        // The loop stops at the first symbol, in symbol-number order, whose run pays, so a paid
        // line pays one symbol at most; a run whose linePay is 0 lets the next symbol be tried.
        for (int sym = 1; sym <= kPayingSymbols && g.lines[line].pay == 0; ++sym) {
            const Symbol s = static_cast<Symbol>(sym);
            int left = 0;
            while (left < 5 && holds(cells[left + 1], left + 1, s)) ++left;
            int right = 0;
            while (right < 5 && holds(cells[5 - right], 5 - right, s)) ++right;
            // Five beats a left run, and a left run beats a right one; right runs are told apart
            // as kind right + 4, so three ending on reel 5 is kind 7 and four is kind 8.
            if (left == 5)
                g.lines[line] = {linePay(s, 5), 5};
            else if (left >= 3)
                g.lines[line] = {linePay(s, left), left};
            else if (right >= 3)
                g.lines[line] = {linePay(s, right), right + 4};
        }
    }
    return g;
}

std::array<LineResult, 21> oracleFree(const OracleStops& stops, int n)
{
    const Symbol order[] = {Angelfish, Cowrie, Crab, King, Queen, Starfish, Nine, Jack, Anchor, Jellyfish};
    const int fr = cellReel(n);
    std::array<LineResult, 21> lines{};
    for (int line = 1; line <= kPaylines; ++line) {
        // Only paylines that cross the feature cell's row on the feature reel can pay.
        if (paylineRow(line, fr) != cellRow(n)) continue;
        std::array<Symbol, 6> cells{};
        for (int reel = 1; reel <= kReels; ++reel) cells[reel] = windowSymbol(reel, stops[reel], paylineRow(line, reel));
        for (const Symbol s : order) {
            // The feature reel matches every symbol, so each symbol in the list is tried and may
            // pay.
            auto matches = [&](int reel) { return reel == fr || holds(cells[reel], reel, s); };
            int left = 0;
            while (left < 5 && matches(left + 1)) ++left;
            int right = 0;
            while (right < 5 && matches(5 - right)) ++right;
            int run = 0, kind = 0;
            if (left == 5)
                run = 5, kind = 5;
            else if (left >= 3 && left >= fr)
                run = left, kind = left;
            else if (right >= 3 && 6 - right <= fr)
                run = right, kind = right + 4;
            // Pays of all symbols add up on one line, and the kind is that of the last symbol that
            // paid.
            if (run) lines[line] = {lines[line].pay + linePay(s, run), kind};
        }
    }
    return lines;
}

int oracleFreeWin(const OracleStops& stops, int n, int nlines, int bet)
{
    // Free games pay only lines here, with no scatter part.
    return linesWin(oracleFree(stops, n), nlines, bet);
}

} // namespace test
