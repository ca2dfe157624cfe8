// The command line: what each command accepts, and clear refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

using namespace vorelmath;

namespace {

using Args = std::vector<std::string>;

// Checks parseOptions on argument lists given without the program name. par takes --json, --plot,
// --check and --threads. simulate needs --games and --level and defaults to 20 lines, bet 1 and
// seed 1, and it accepts the largest 64-bit seed. help and --help both select Help. Each refused
// case must throw UsageError with a one-line message containing the expected words.
TEST(Options, ParAndItsFlags)
{
    const Options o = parseOptions({"par", "--json", "--plot", "out.svg", "--check", "--threads", "1"});
    EXPECT_EQ(o.command, Options::Command::Par);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.plot, "out.svg");
    EXPECT_TRUE(o.check);
    EXPECT_EQ(o.threads, 1);
}

TEST(Options, SimulateWithDefaults)
{
    const Options o = parseOptions({"simulate", "--level", "150", "--games", "1000"});
    EXPECT_EQ(o.command, Options::Command::Simulate);
    EXPECT_EQ(o.games, 1000u);
    EXPECT_EQ(o.level, 150);
    EXPECT_EQ(o.lines, 20);
    EXPECT_EQ(o.bet, 1);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_FALSE(o.json);
}

TEST(Options, SimulateWithEverything)
{
    const Options o = parseOptions({"simulate", "--games", "5", "--level", "180", "--lines", "15", "--bet", "4",
                                    "--seed", "18446744073709551615", "--json", "--plot", "s.svg"});
    EXPECT_EQ(o.lines, 15);
    EXPECT_EQ(o.bet, 4);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.plot, "s.svg");
}

TEST(Options, Help)
{
    EXPECT_EQ(parseOptions({"help"}).command, Options::Command::Help);
    EXPECT_EQ(parseOptions({"--help"}).command, Options::Command::Help);
}

struct Refusal {
    Args args;
    const char* says;
};

TEST(Options, RefusesWhatCannotRun)
{
    const Refusal cases[] = {
        {{}, "no command"},
        {{"spin"}, "unknown command 'spin'"},
        {{"par", "--games", "10"}, "unknown option '--games'"},
        {{"par", "--frobnicate"}, "unknown option"},
        {{"par", "--plot"}, "--plot needs a value"},
        {{"simulate", "--level", "100"}, "needs --games"},
        {{"simulate", "--games", "100"}, "needs --level"},
        {{"simulate", "--games", "ten", "--level", "100"}, "--games needs a whole number, not 'ten'"},
        {{"simulate", "--games", "-5", "--level", "100"}, "whole number"},
        {{"simulate", "--games", "10x", "--level", "100"}, "whole number"},
        {{"simulate", "--games", "0", "--level", "100"}, "--games must be from 1"},
        {{"simulate", "--games", "10", "--level", "120"}, "--level must be 100, 150 or 180"},
        {{"simulate", "--games", "10", "--level", "100", "--lines", "21"}, "--lines must be from 1 to 20"},
        {{"simulate", "--games", "10", "--level", "100", "--bet", "0"}, "--bet must be from 1"},
        {{"simulate", "--games", "10", "--level", "100", "--seed", "18446744073709551616"}, "--seed needs a whole"},
        {{"simulate", "--games", "10", "--level"}, "--level needs a value"},
        {{"simulate", "--games", "10", "--level", "100", "--check"}, "unknown option '--check'"},
    };
    // Accepting a case counts as a failure. A UsageError must contain `says` and no newline; any
    // other exception leaves the loop and fails the test.
    for (const auto& c : cases) {
        try {
            parseOptions(c.args);
            ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line: " << e.what();
        }
    }
}

} // namespace
