// MachineState: the one record of the machine — the current player's money,
// statistics and options, the bet, the game in progress, autoplay and keyboard
// state, and the counters of the timer-driven animations.
#pragma once

#include <cstdint>
#include <string>

#include "base/array1.h"
#include "machine/heldmoney.h"
#include "players/history.h"
#include "reels/reeltable.h"

namespace machine {

using i16 = std::int16_t;
using i32 = std::int32_t;

inline constexpr i16 kTrue = -1; // flags hold -1 for true, 0 for false
inline constexpr i16 kFalse = 0;

// The master volume a player starts with, and the range it is kept in.
inline constexpr i16 kDefaultVolume = 80;
inline constexpr i16 kMaxVolume = 100;

// The reel table (`linesum`, `scatters`, `scattercell`, `featurecell`,
// `featurecount`, `featureonreel1`) and the line wins (`gamewin`, `winline`,
// `linekind`) are part of the record; the pure reel functions work on them.
struct MachineState : ReelTable, LineWins {
    // The player's record, kept in the settings store.
    i32 bank = 0;           // credit, in credits (one credit is one cent)
    i32 amountinvested = 0; // credits put in through coins and notes
    i32 wager = 0;          // credits wagered on paid games
    i32 total = 0;          // credits won
    i32 games = 0;          // paid games played
    i16 howmanyspins = 0;   // free-spin features won
    i16 soundonoff = kFalse;
    i16 volume = kDefaultVolume; // master volume in percent, 0..100
    i16 machinepay = 0;     // payout level in percent: 100, 150 or 180
    i16 winroll = 0;        // 0 shows a win at once, 1 counts it up
    i16 reelspeed = 0;      // 1, 2, 4, 8 or 10; 1 is the fastest
    std::string currentplayer;
    std::string playerslot; // "1" .. "6"
    // Every movement of money, with the meters kept with the record (where
    // every credit came from and went) and the money held outside `bank`.
    Money money;
    // Kept with the record too: the recent games.
    History history;

    // The bet.
    i16 lines = 0;      // 1, 5, 10, 15 or 20
    i16 betperline = 0; // 1, 2, 3, 5, 10 or 20

    // The game in progress (with the reel table and line wins above).
    i32 wincount = 0;  // what the win meter shows while counting up
    i16 winstep = 0;   // the count-up's next increment
    i16 freespin = 0;  // free game being played, 1..15; 0 outside the feature
    Array1<i16, kReels> stop{};    // each reel's stop, 1..kStops
    Array1<i32, kReels> reeltop{}; // each reel picture's top in twips: -1875 * stop

    // Autoplay and keyboard.
    i16 autoplaying = 0; // 10 while autoplay is on, else 0
    i16 autopause = 0;   // tenths of a second to wait after a game
    i16 autotick = 0;    // tenths of a second since the reels stopped
    i16 keybusy = 0;     // the space bar's re-entry guard
    i16 noticeshown = kFalse;

    // Gamble: the cards drawn, for the history row.
    i16 gamblecount = 0;

    // Animation counters.
    i16 extradelay = 0;
    i16 scatterframe = 0;
    i16 scatterphase = 0;
    i16 featureframe = 0;
    i16 cointicks = 0;
    i16 coinphase = 0;
    i16 flashline = 0;
    i16 flashtick = 0;
    i16 flashblink = 0;
    i16 featuretick = 0;

    // The swimming fish.
    i16 fishx1 = 0, fishx2 = 0, fishx3 = 0;
    i16 fishbob = 0;
    i16 fishphase = 0;

    i32 totalBet() const { return static_cast<i32>(betperline) * lines; }
};

} // namespace machine
