// Random play loses no money: seeded sequences of every kind of input, with
// the explorer's own ledger checked after every event; and every sequence that
// ever found a fault, played again.
#include <gtest/gtest.h>

#include "support/explorer.h"

namespace {

void expectClean(const test::ExploreReport& r)
{
    for (const std::string& failure : r.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(r.violations, 0);
}

TEST(Explorer, RandomPlayLosesNoMoney)
{
    expectClean(test::explore(1, 4000, 200));
}

// Sequences that once found a fault: seed and length.
struct Regression {
    std::uint64_t seed;
    int events;
};
constexpr Regression kRegressions[] = {
    // The options window closed while its own opening was still running and
    // was opened again there: the new window's model replaced the running one.
    {100580, 200},
};

TEST(Explorer, SequencesThatOnceFailedStayClean)
{
    for (const Regression& r : kRegressions) expectClean(test::exploreSequence(r.seed, r.events));
}

} // namespace
