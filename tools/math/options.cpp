// Parsing and checking the command line.
#include "options.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "reels/payoutcontrol.h"

namespace vorelmath {

namespace {

// Reads text as one unsigned decimal number that must fill the whole string and lie in
// least..most, else throws UsageError naming the option. A sign, a space, trailing characters or a
// value beyond 64 bits all fail the parse; for example "12x" stops at 'x', so ptr is not end.
std::uint64_t number(const std::string& option, const std::string& text, std::uint64_t least, std::uint64_t most)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw UsageError(option + " needs a whole number, not '" + text + "'");
    // Bounds are checked only after a good parse, so "0" for --lines fails here on its range, not
    // as a malformed number.
    if (value < least || value > most)
        throw UsageError(option + " must be from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
                         text);
    return value;
}

} // namespace

const char* usageText()
{
    return "usage: vorel-math par [--json] [--plot FILE.svg] [--check] [--threads N]\n"
           "       vorel-math simulate --games N --level 100|150|180 [--lines L] [--bet B]\n"
           "                           [--seed S] [--json] [--plot FILE.svg] [--threads N]\n"
           "\n"
           "  par       exact return, hit and feature figures over the whole game cycle\n"
           "            for 1, 5, 10, 15 and 20 lines at one credit per line, without\n"
           "            the payout control; --check also plays every game the plain way\n"
           "            and compares\n"
           "  simulate  plays N paid games from a fresh player's statistics with the\n"
           "            payout control at the level given (lines 1..20, default 20;\n"
           "            bet per line 1..1000, default 1; seed default 1)\n";
}

Options parseOptions(const std::vector<std::string>& args)
{
    Options o;
    // hardware_concurrency may report 0 when it cannot tell, and two threads are used then; this
    // default is set before parsing so --threads can override it.
    const unsigned cores = std::thread::hardware_concurrency();
    o.threads = cores ? static_cast<int>(cores) : 2;
    if (args.empty()) throw UsageError("no command given");
    const std::string& command = args[0];
    // "help", "--help" or "-h" return at once with command left at its default, Help, so nothing
    // after it is checked; any other word throws.
    if (command == "par")
        o.command = Options::Command::Par;
    else if (command == "simulate")
        o.command = Options::Command::Simulate;
    else if (command == "help" || command == "--help" || command == "-h")
        return o;
    else
        throw UsageError("unknown command '" + command + "'");
    const bool simulate = o.command == Options::Command::Simulate;
    bool haveGames = false, haveLevel = false;
    // Each option is matched only for its own command, so --check under simulate or --games under
    // par falls through to the unknown-option error; a repeated option overwrites, the last one
    // winning.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the next argument as this option's value and advances i past it; with none left
        // it throws, e.g. [simulate, --games] stops at i + 1 = 2, the size.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--json") {
            o.json = true;
        } else if (a == "--plot") {
            o.plot = value();
            if (o.plot.empty()) throw UsageError("--plot needs a file name");
        } else if (a == "--threads") {
            o.threads = static_cast<int>(number(a, value(), 1, 64));
        } else if (a == "--check" && !simulate) {
            o.check = true;
        } else if (a == "--games" && simulate) {
            o.games = number(a, value(), 1, 1'000'000'000'000ULL);
            haveGames = true;
        } else if (a == "--level" && simulate) {
            const std::string& v = value();
            // Parsed as a number first so text gets the number message, then looked up in
            // machine::kPayoutLevels.
            o.level = static_cast<int>(number(a, v, 0, 1000));
            if (std::find(machine::kPayoutLevels.begin(), machine::kPayoutLevels.end(), o.level) ==
                machine::kPayoutLevels.end())
                throw UsageError("--level must be 100, 150 or 180, not " + v);
            haveLevel = true;
        } else if (a == "--lines" && simulate) {
            o.lines = static_cast<int>(number(a, value(), 1, 20));
        } else if (a == "--bet" && simulate) {
            o.bet = static_cast<int>(number(a, value(), 1, 1000));
        } else if (a == "--seed" && simulate) {
            o.seed = number(a, value(), 0, UINT64_MAX);
        } else {
            throw UsageError("unknown option '" + a + "' for " + command);
        }
    }
    // Required options are checked after the loop so they may come in any order.
    if (simulate && !haveGames) throw UsageError("simulate needs --games N");
    if (simulate && !haveLevel) throw UsageError("simulate needs --level 100, 150 or 180");
    return o;
}

} // namespace vorelmath
