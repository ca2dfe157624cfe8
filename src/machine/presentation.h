// What the cabinet shows of the game over its reels, as the machine states
// it: the winning lines with the cells each paid and its pay, the scatters
// and their pay, the celebration and its number (the WIN meter's own count),
// the feature's end plate, the free-game counter, and whether a lost gamble
// has taken the win off the screen. The window draws this and nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace machine {

// One paid payline: the cells of the run it paid, reels first..last.
struct ShownLine {
    int line = 0;                // payline 1..20
    std::int32_t pay = 0;        // credits it paid
    int firstReel = 0;           // the run's reels, 1..5
    int lastReel = 0;
    std::array<int, 5> rows{};   // the payline's row (1..3) on reels 1..5
    bool fromRight = false;      // the run ends on reel 5 (its end is on the left)
    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

enum class Party : std::uint8_t {
    None,
    BigWin,     // a paid game's win of 50 times the total bet or more
    SuperWin,   // 150 times
    MegaWin,    // 500 times
    FeatureWin, // the feature's end: its whole winnings
};

struct ShownParty {
    Party kind = Party::None;
    std::int64_t amount = 0; // the number now, as the WIN meter shows it
    std::int64_t total = 0;  // what it counts to
    int emphasis = 0;        // 1..3: how loud, by the win against the total bet
    int serial = 0;          // a new celebration has a new serial
    friend bool operator==(const ShownParty&, const ShownParty&) = default;
};

struct Presentation {
    std::vector<ShownLine> lines; // the winning paylines on view, ascending
    int flashLine = 0;            // the one the line flasher shows now; 0 none
    std::vector<int> scatterCells; // window cells (1..15) of scatters that paid
    std::int32_t scatterPay = 0;
    ShownParty party;
    int freeGame = -1;            // the feature's free game 1..15, 0 before the first, -1 no feature
    std::int64_t featureWin = 0;  // the feature's winnings as the WIN meter counts them
    bool veil = false;            // the reels dimmed under the no-credit notice
    bool winLost = false;         // a lost gamble took the win: none of it is shown
    friend bool operator==(const Presentation&, const Presentation&) = default;
};

// A paid game's celebration by its win against the total bet; None below 50
// times or without a bet.
Party partyOf(std::int64_t win, std::int64_t totalBet);

// The feature end plate's emphasis by its winnings against the total bet:
// 1 below 25 times, 2 below 100 times, 3 from there.
int featureEmphasis(std::int64_t win, std::int64_t totalBet);

// The reels a winning run of kind `linekind` covers (3, 4, 5 from reel 1;
// 7, 8 ending on reel 5): {first, last}, {0, 0} for no run.
std::array<int, 2> runReels(int linekind);

} // namespace machine
