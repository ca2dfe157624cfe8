// Every named movement of money, against the test's own ledger: what the
// player owns (credit plus held) changes by exactly what the movement says,
// and the meters account for the credit after every one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/machinestate.h"

namespace {

using machine::MachineState;

struct Step {
    std::string name;
    std::function<void(MachineState&)> run;
    std::int64_t owned;     // what the player owns afterwards: credit plus held
    std::int64_t uncounted; // held but not yet on the meters: a falling coin, a feature's free games
};

// A player with 1000 carried in plays through every movement: a note, a coin,
// a losing and a winning game, a feature of 15 free games worth 10 each, a
// gamble won twice and lost, one won and collected, and a close with a coin
// and a win still held.
std::vector<Step> journey()
{
    machine::FreeGameWins tens{};
    tens.fill(10);
    return {
        {"note", [](MachineState& s) { s.money.creditNote(s, 5000); }, 6000, 0},
        {"coin dropped", [](MachineState& s) { s.money.holdCoin(25); }, 6025, 25},
        {"coin landed", [](MachineState& s) { s.money.landCoin(s); }, 6025, 0},
        {"bet 20", [](MachineState& s) { s.money.stake(s, 20); }, 6005, 0},
        {"no win", [](MachineState& s) { s.money.holdWin(s, 0, 0); }, 6005, 0},
        {"bet 20 again", [](MachineState& s) { s.money.stake(s, 20); }, 5985, 0},
        {"win 30 + 40 scatter", [](MachineState& s) { s.money.holdWin(s, 30, 40); }, 6055, 0},
        {"win credited", [](MachineState& s) { s.money.creditWin(s); }, 6055, 0},
        {"bet 20 for a feature", [](MachineState& s) { s.money.stake(s, 20); }, 6035, 0},
        {"feature granted", [tens](MachineState& s) { s.money.grantFeature(s, 5, 0, tens); }, 6190, 150},
        {"feature credited", [](MachineState& s) { s.money.creditFeature(s); }, 6190, 0},
        {"its 155 staked", [](MachineState& s) { s.money.stakeGamble(s, 0); }, 6190, 0},
        {"colour won", [](MachineState& s) { s.money.gambleWon(s, 2); }, 6345, 0},
        {"suit won", [](MachineState& s) { s.money.gambleWon(s, 4); }, 7275, 0},
        {"lost", [](MachineState& s) { s.money.gambleLost(s); }, 6035, 0},
        {"bet 20 for a win", [](MachineState& s) { s.money.stake(s, 20); }, 6015, 0},
        {"win 100", [](MachineState& s) { s.money.holdWin(s, 100, 0); }, 6115, 0},
        {"win credited", [](MachineState& s) { s.money.creditWin(s); }, 6115, 0},
        {"100 staked", [](MachineState& s) { s.money.stakeGamble(s, 100); }, 6115, 0},
        {"colour won", [](MachineState& s) { s.money.gambleWon(s, 2); }, 6215, 0},
        {"collected", [](MachineState& s) { s.money.collect(s); }, 6215, 0},
        {"coin dropped", [](MachineState& s) { s.money.holdCoin(25); }, 6240, 25},
        {"bet 20", [](MachineState& s) { s.money.stake(s, 20); }, 6220, 25},
        {"win 60", [](MachineState& s) { s.money.holdWin(s, 60, 0); }, 6280, 25},
        {"closed", [](MachineState& s) { s.money.settle(s); }, 6280, 0},
    };
}

TEST(Money, EveryMovementKeepsWhatThePlayerOwnsAndTheMetersBalance)
{
    MachineState s;
    s.bank = 1000;
    machine::Meters carried;
    carried.carried = 1000;
    s.money.restoreMeters(carried);
    for (const Step& step : journey()) {
        step.run(s);
        const std::int64_t held = s.money.sum();
        EXPECT_EQ(s.bank + held, step.owned) << step.name;
        EXPECT_EQ(s.money.meters().credit(), s.bank + held - step.uncounted) << step.name;
    }
    EXPECT_TRUE(s.money.empty());
    EXPECT_TRUE(s.money.meters().balance(s.bank));
    // The statistics: five paid games of 20, put in 5050, won 70 + 160 + 100 + 60
    // plus what the two gambles added to their stakes when collected (100).
    EXPECT_EQ(s.games, 5);
    EXPECT_EQ(s.wager, 100);
    EXPECT_EQ(s.amountinvested, 5050);
    EXPECT_EQ(s.total, 70 + 155 + 100 + 60 + 100);
}

// The feature's win meter counts the triggering win, then each free game as
// it is played; the offer to the gamble is the whole feature, once.
TEST(Money, TheFeatureShowsWhatItHasWonSoFarAndIsOfferedOnce)
{
    MachineState s;
    machine::FreeGameWins games{};
    games[0] = 7;
    games[14] = 100;
    s.money.grantFeature(s, 20, 0, games);
    EXPECT_EQ(s.money.featureWonBy(0), 20);
    EXPECT_EQ(s.money.featureWonBy(1), 27);
    EXPECT_EQ(s.money.featureWonBy(14), 27);
    EXPECT_EQ(s.money.featureWonBy(15), 127);
    EXPECT_EQ(s.money.feature(), 127);
    EXPECT_EQ(s.money.creditFeature(s), 127);
    EXPECT_EQ(s.bank, 127);
    EXPECT_EQ(s.money.offered(), 127);
    s.money.withdrawOffer();
    EXPECT_TRUE(s.money.stakeGamble(s, 20)); // the paid game's win, not the feature's
    EXPECT_EQ(s.money.stake(), 20);
}

} // namespace
