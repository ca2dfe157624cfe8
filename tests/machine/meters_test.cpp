// The meters' number forms and the checked arithmetic under every money field.
#include <gtest/gtest.h>

#include <ostream>

#include <limits>

#include "base/checked.h"
#include "machine/meters.h"

namespace {

// One expected dollar form; credits are cents, so 12345 shows as $ 123.45.
struct DollarCase {
    std::int64_t credits;
    const char* text;
};
// Makes gtest name a failing case by its credits.
inline void PrintTo(const DollarCase& c, std::ostream* os) { *os << c.credits; }


class DollarForm : public ::testing::TestWithParam<DollarCase> {};

TEST_P(DollarForm, ShowsShortestDecimal)
{
    // dollars drops trailing zeros of the cents: 12350 gives $ 123.5 and 12300 gives $ 123.
    EXPECT_EQ(machine::dollars(GetParam().credits), GetParam().text);
}

// The int32 extremes check the sign and cents at both ends of the range; e.g. 2147483647 gives $
// 21474836.47.
INSTANTIATE_TEST_SUITE_P(Meters, DollarForm,
                         ::testing::Values(DollarCase{12345, "$ 123.45"}, DollarCase{12350, "$ 123.5"},
                                           DollarCase{12300, "$ 123"}, DollarCase{5, "$ 0.05"},
                                           DollarCase{50, "$ 0.5"}, DollarCase{0, "$ 0"}, DollarCase{100, "$ 1"},
                                           DollarCase{5000, "$ 50"}, DollarCase{-150, "$ -1.5"},
                                           DollarCase{-5, "$ -0.05"},
                                           DollarCase{std::numeric_limits<std::int32_t>::min(), "$ -21474836.48"},
                                           DollarCase{std::numeric_limits<std::int32_t>::max(), "$ 21474836.47"}));

TEST(Meters, PlainAmountHasNoGrouping)
{
    EXPECT_EQ(machine::plainAmount(12345), "12345");
    EXPECT_EQ(machine::plainAmount(-7), "-7");
}

// A failed checked operation returns false and leaves its operand as it was; a success writes the
// result.
TEST(CheckedArithmetic, ResultThatDoesNotFitLeavesFieldUnchanged)
{
    std::int32_t bank = std::numeric_limits<std::int32_t>::max() - 10;
    EXPECT_FALSE(machine::checked::add(bank, 25));
    EXPECT_EQ(bank, std::numeric_limits<std::int32_t>::max() - 10);
    EXPECT_TRUE(machine::checked::add(bank, 10));
    EXPECT_EQ(bank, std::numeric_limits<std::int32_t>::max());

    std::int32_t stake = 600'000'000;
    // 600 million times 4 is 2.4e9, beyond int32's 2147483647, so it fails.
    EXPECT_FALSE(machine::checked::mul(stake, 4));
    EXPECT_EQ(stake, 600'000'000);
    EXPECT_TRUE(machine::checked::mul(stake, 2)); // 1.2e9 still fits
    EXPECT_EQ(stake, 1'200'000'000);

    std::int16_t counter = std::numeric_limits<std::int16_t>::min();
    // One below int16's minimum of -32768 cannot be stored.
    EXPECT_FALSE(machine::checked::sub(counter, 1));
    EXPECT_EQ(counter, std::numeric_limits<std::int16_t>::min());

    // Deltas at the edge of 64 bits do not wrap either.
    std::int32_t small = 1;
    // 1 plus int64's maximum overflows 64 bits, and 1 times int64's minimum fits 64 bits but not
    // the int32 field.
    EXPECT_FALSE(machine::checked::add(small, std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(machine::checked::mul(small, std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(small, 1);
}

} // namespace
