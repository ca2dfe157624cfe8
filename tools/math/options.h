// The command line of vorel-math: what each command takes, parsed and checked.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorelmath {

// A command line that cannot be run: the message names what is wrong.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    enum class Command { Par, Simulate, Help } command = Command::Help;
    bool json = false;
    std::string plot;  // SVG file to write, if any
    bool check = false; // par: also enumerate plainly and compare
    int threads = 2;
    // simulate
    std::uint64_t games = 0;
    int level = 0;
    int lines = 20;
    int bet = 1;
    std::uint64_t seed = 1;
};

// Parses argv[1..]; throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

const char* usageText();

} // namespace vorelmath
