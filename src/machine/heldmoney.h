// Money: every movement of the player's money, each a named operation that
// moves the credit, the money held outside it and the meters and statistics
// that go with it, together. Nothing else writes held money or the meters.
//
// Held money is what the player owns that is not in `bank`: a coin on its way
// down, a decided win not yet credited, a granted feature's winnings, the
// gamble's stake. A close credits all of it, and every record written
// meanwhile includes it, so a killed process keeps what a close would have
// kept.
//
// After every operation the meters account for the credit and what is held,
// less what they have not counted yet: a falling coin (counted when it lands)
// and the free games' part of a feature (counted when it is credited).
#pragma once

#include <array>
#include <cstdint>

#include "players/meters.h"
#include "reels/freegames.h"

namespace machine {

struct MachineState;

class Money {
public:
    // --- What is held, for the gate, the meters shown and the record.
    std::int32_t coin() const { return coin_; }
    std::int32_t win() const { return win_; }
    std::int32_t feature() const { return feature_; }
    std::int32_t stake() const { return stake_; }
    std::int64_t sum() const { return std::int64_t{coin_} + win_ + feature_ + stake_; }
    bool empty() const { return sum() == 0; }
    // What the feature has won by the end of free game `freespin` (0 before
    // the first), the triggering win included: its win meter.
    std::int64_t featureWonBy(int freespin) const;
    // A feature's winnings credited and still offered to the gamble; 0 once
    // a game is played or the gamble takes them.
    std::int32_t offered() const { return offered_; }

    // --- Credit in.
    // A coin drops: the player's from now, held until it lands.
    void holdCoin(std::int32_t credits);
    // The coin lands in the credit (when the credit can take it).
    void landCoin(MachineState& s);
    // A note goes straight into the credit; false when it could not take it.
    bool creditNote(MachineState& s, std::int32_t credits);

    // --- A paid game.
    // The bet leaves the credit: the game is counted.
    void stake(MachineState& s, std::int32_t bet);
    // The game's win, decided, held until it is credited.
    void holdWin(MachineState& s, std::int32_t linewin, std::int32_t scatterwin);
    // A feature granted: the triggering win and what each free game will win,
    // held whole until the last free game is done.
    void grantFeature(MachineState& s, std::int32_t linewin, std::int32_t scatterwin, const FreeGameWins& games);
    // The held win goes into the credit.
    void creditWin(MachineState& s);
    // The feature's winnings go into the credit and are offered to the
    // gamble; returns what was credited.
    std::int32_t creditFeature(MachineState& s);
    // The offer of a feature's winnings ends (a new game is pressed).
    void withdrawOffer() { offered_ = 0; }

    // --- The gamble.
    // The offered winnings (a feature's, else `win`) leave the credit and are
    // held as the stake; false when the credit could not give them.
    bool stakeGamble(MachineState& s, std::int32_t win);
    // A card decides the stake: won, it is multiplied by `factor`.
    void gambleWon(MachineState& s, int factor);
    // Lost: the stake is gone.
    void gambleLost(MachineState& s);
    // The stake comes back into the credit.
    void collect(MachineState& s);

    // Everything held goes into the credit with the statistics it completes
    // (before the player changes, at a close, and in every record written).
    void settle(MachineState& s);

    // --- The record's door: the meters as stored, and a record read back.
    const Meters& meters() const { return meters_; }
    void restoreMeters(const Meters& meters) { meters_ = meters; }

private:
    void cardPlayed();
    void settleCoin(MachineState& s);
    void settleWin(MachineState& s);
    void settleFeature(MachineState& s);
    void settleStake(MachineState& s);

    Meters meters_;
    std::int32_t coin_ = 0;           // a coin dropped, before it lands
    std::int32_t win_ = 0;            // a paid game's decided win, before it is credited
    std::int32_t feature_ = 0;        // a granted feature's winnings, the triggering win included
    std::int32_t featureCounted_ = 0; // the triggering win: the part of `feature_` already in `total`
    FreeGameWins featureGames_{};     // what each free game of the granted feature wins
    std::int32_t stake_ = 0;          // the gamble's amount; once a card is drawn, what it made of it
    std::int32_t stakeCounted_ = 0;   // the part of `stake_` already in `total`: the stake at entry
    bool stakePlayed_ = false;        // a card has been drawn on the stake
    std::int32_t offered_ = 0;
};

} // namespace machine
