// Money the player owns that is not in `bank`: a coin on its way down, a
// decided win not yet credited, a granted feature's winnings, the gamble's
// stake. It is held here and only here; a close credits all of it, and every
// record written meanwhile includes it, so a killed process keeps what a close
// would have kept.
#pragma once

#include "core/checked.h"
#include "core/machinestate.h"

namespace machine {

struct HeldMoney {
    i32 coin = 0;           // a coin dropped, before it lands
    i32 win = 0;            // a paid game's decided win, before it is credited
    i32 feature = 0;        // a granted feature's winnings, the triggering win included
    i32 featureCounted = 0; // the part of `feature` already in the `total` statistic
    i32 stake = 0;          // the gamble's amount; once a card is drawn, what it made of it
    i32 stakeCounted = 0;   // the part of `stake` already in `total`: the stake at entry
    bool stakePlayed = false; // a card has been drawn on the stake

    std::int64_t sum() const { return std::int64_t{coin} + win + feature + stake; }
    bool empty() const { return sum() == 0; }

    // Each amount that fits moves into `s` with the statistics it completes,
    // and is cleared here.
    void settleCoin(MachineState& s)
    {
        if (coin && checked::add(s.bank, coin)) {
            checked::add(s.amountinvested, coin);
            s.meters.incoins += coin;
            coin = 0;
        }
    }
    void settleWin(MachineState& s)
    {
        if (win && checked::add(s.bank, win)) win = 0;
    }
    void settleFeature(MachineState& s)
    {
        if (checked::add(s.bank, feature)) {
            checked::add(s.total, std::int64_t{feature} - featureCounted);
            s.meters.featurewins += std::int64_t{feature} - featureCounted;
            feature = featureCounted = 0;
        }
    }
    // The stake comes back when the gamble is collected (or the machine
    // closes); a lost stake is already 0 and leaves the statistic alone.
    void settleStake(MachineState& s)
    {
        if (stake == 0) {
            stakeCounted = 0;
            stakePlayed = false;
        } else if (checked::add(s.bank, stake)) {
            checked::add(s.total, std::int64_t{stake} - stakeCounted);
            if (stakePlayed) s.meters.collected += stake;
            stake = stakeCounted = 0;
            stakePlayed = false;
        }
    }
    void settleInto(MachineState& s)
    {
        settleCoin(s);
        settleWin(s);
        settleFeature(s);
        settleStake(s);
    }
};

} // namespace machine
