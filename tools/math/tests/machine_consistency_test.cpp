// The simulation plays what the machine plays: for a fixed seed, the full
// machine on the scripted platform and the fast simulation win the same
// amounts game by game, with the payout control's replays and the features'
// free games.
#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"
#include "simulate.h"
#include "support/game.h"

namespace {

// Checks, for payout control levels 100 and 180 and a fixed seed, that 300 games of the full
// machine on the scripted platform agree with the simulation game by game. playMachine feeds the
// platform's draws from a Random seeded the same way and counts them. For each game it records the
// paid win, whether a feature was granted, and the feature's own win. The test then rebuilds the
// games from slotOutcome and withholdsFeature, replaying withheld slots. It compares each game,
// the draw count and the machine's final totals, and lastly checks simulate's own summary.
struct GameRecord {
    std::int64_t paid = 0;
    std::int64_t feature = 0;
    bool granted = false;
};

struct MachineRun {
    std::vector<GameRecord> games;
    std::uint64_t draws = 0;
    machine::MachineState end;
};

MachineRun playMachine(std::uint64_t seed, int level, int games)
{
    MachineRun run;
    test::Game g;
    g.storePlayer(1, "bank", "100000000");
    g.storePlayer(1, "machinepay", std::to_string(level));
    g.start();
    machine::Random random(seed);
    // Every draw the machine takes passes through here, so run.draws can be checked against five
    // draws per slot.
    g.platform.drawSource = [&](int n) {
        ++run.draws;
        return static_cast<int>(random.below(static_cast<std::uint64_t>(n)));
    };
    auto& s = g.s();
    for (int n = 0; n < games; ++n) {
        const auto spinsBefore = s.howmanyspins;
        g.tap(g.m.pplay[1]);
        EXPECT_TRUE(g.settle());
        GameRecord r;
        // A grant shows up as a change in howmanyspins across the settled game.
        r.granted = s.howmanyspins != spinsBefore;
        if (r.granted) {
            r.paid = g.m.featureWinShown();
            EXPECT_TRUE(g.platform.runUntil([&] { return s.featurecount == 0; }, 10 * 60'000));
            // The feature's own win is the held offer minus the paid part shown with the feature.
            r.feature = g.m.held().offered() - r.paid;
        } else {
            r.paid = s.gamewin;
        }
        run.games.push_back(r);
    }
    run.end = s;
    return run;
}

struct Level : ::testing::TestWithParam<int> {};

TEST_P(Level, MachineAndSimulationWinTheSameGameByGame)
{
    const std::uint64_t seed = 20261212;
    const int level = GetParam();
    const int games = 300;
    const MachineRun run = playMachine(seed, level, games);

    // The same games from the simulation's own parts, slot by slot.
    const machine::RandomStream stream(seed);
    std::uint64_t slot = 0;
    std::int64_t won = 0, wagered = 0;
    int granted = 0;
    for (int n = 0; n < games; ++n) {
        vorelmath::SlotOutcome o;
        // A triggering slot whose feature is withheld is discarded, and the next slot replays the
        // game. withholdsFeature judges the totals as they would stand with this game's paid win
        // and its 20-credit wager included.
        for (;;) {
            o = vorelmath::slotOutcome(stream, slot++, 20);
            if (!o.trigger) break;
            if (!vorelmath::withholdsFeature(won + o.paid, wagered + 20, 1, level)) break;
        }
        won += o.paid + (o.trigger ? o.feature : 0);
        wagered += 20;
        granted += o.trigger;
        ASSERT_EQ(run.games[static_cast<std::size_t>(n)].paid, o.paid) << "game " << n;
        ASSERT_EQ(run.games[static_cast<std::size_t>(n)].granted, o.trigger) << "game " << n;
        if (o.trigger) {
            ASSERT_EQ(run.games[static_cast<std::size_t>(n)].feature, o.feature) << "game " << n;
        }
    }
    // The machine must take exactly five draws per slot used, replays included.
    EXPECT_EQ(run.draws, 5 * slot);
    EXPECT_EQ(run.end.total, won);
    EXPECT_EQ(run.end.wager, wagered);
    EXPECT_EQ(run.end.games, games);
    EXPECT_EQ(run.end.howmanyspins, granted);

    // And the simulation itself agrees on the whole run.
    vorelmath::SimulateOptions options;
    options.games = games;
    options.level = level;
    options.seed = seed;
    const auto sim = vorelmath::simulate(options);
    EXPECT_EQ(sim.won, won);
    EXPECT_EQ(sim.wagered, wagered);
    EXPECT_EQ(sim.slots, slot);
    EXPECT_EQ(sim.granted, static_cast<std::uint64_t>(granted));
    if (level == 180) {
        EXPECT_GT(granted, 0) << "the run should see features played";
    }
}

INSTANTIATE_TEST_SUITE_P(Machine, Level, ::testing::Values(100, 180));

} // namespace
