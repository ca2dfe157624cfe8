// Converting stored text to numbers: what converts, what rounds, what is
// refused, and that everything the machine writes reads back unchanged.
#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <optional>
#include <string>

#include "base/storetext.h"

namespace {

struct TextCase {
    const char* text;
    std::optional<std::int64_t> value;
};
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }


class StoredText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StoredText, Converts)
{
    EXPECT_EQ(machine::parseStoredNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoredText,
    ::testing::Values(
        // What the machine writes.
        TextCase{"0", 0}, TextCase{"-1", -1}, TextCase{"5000", 5000}, TextCase{"-2147483648", -2147483648LL},
        // Blanks around a number are ignored; a plus sign is fine.
        TextCase{"  25 ", 25}, TextCase{"\t-3\t", -3}, TextCase{"+7", 7}, TextCase{"007", 7},
        // Fractions round to nearest, ties to even.
        TextCase{"12.5", 12}, TextCase{"13.5", 14}, TextCase{"12.51", 13}, TextCase{"12.49", 12},
        TextCase{"-0.5", 0}, TextCase{"-1.5", -2}, TextCase{".5", 0}, TextCase{"2.", 2},
        // Everything else is refused.
        TextCase{"", std::nullopt}, TextCase{"   ", std::nullopt}, TextCase{"abc", std::nullopt},
        TextCase{"12abc", std::nullopt}, TextCase{"1 2", std::nullopt}, TextCase{"1e3", std::nullopt},
        TextCase{"0x10", std::nullopt}, TextCase{"1,000", std::nullopt}, TextCase{"-", std::nullopt},
        TextCase{".", std::nullopt}, TextCase{"--1", std::nullopt}, TextCase{"1.2.3", std::nullopt},
        TextCase{"99999999999999999999999999", std::nullopt}, TextCase{"\n5", std::nullopt}));

TEST(StoredText, OutOfWidthLeavesFieldUnchanged)
{
    std::int16_t speed = 4;
    EXPECT_FALSE(machine::readStoredNumber("32768", speed));
    EXPECT_FALSE(machine::readStoredNumber("abc", speed));
    EXPECT_EQ(speed, 4);
    EXPECT_TRUE(machine::readStoredNumber("-32768", speed));
    EXPECT_EQ(speed, -32768);

    std::int32_t bank = 100;
    EXPECT_FALSE(machine::readStoredNumber("2147483648", bank));
    EXPECT_EQ(bank, 100);
}

TEST(StoredText, EveryWrittenValueReadsBack)
{
    for (std::int64_t v : {std::int64_t{std::numeric_limits<std::int32_t>::min()}, std::int64_t{-32768},
                           std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{32767},
                           std::int64_t{std::numeric_limits<std::int32_t>::max()}}) {
        std::int32_t field = 12345;
        ASSERT_TRUE(machine::readStoredNumber(machine::storedText(v), field)) << v;
        EXPECT_EQ(field, v);
    }
}

TEST(StoredText, NoTextCrashes)
{
    // Every short string over a hostile alphabet converts or is refused cleanly.
    const std::string alphabet = "09+-. \tx\xff";
    std::string text;
    for (char a : alphabet)
        for (char b : alphabet)
            for (char c : alphabet) {
                text = {a, b, c};
                const auto v = machine::parseStoredNumber(text);
                if (v) {
                    EXPECT_LE(*v, 1000) << text;
                }
            }
}

} // namespace
