// vorel-math: the game's exact cycle figures (par) and long simulated runs
// with the payout control (simulate). See usageText() for the command line.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "options.h"
#include "par.h"
#include "report.h"
#include "simulate.h"
#include "svgchart.h"

using namespace vorelmath;

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed seconds on the steady clock, which changes in the system time do not affect.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
    // The stream is closed before its state is checked, so an error while flushing also leads to
    // the failure message.
    f.close();
    if (!f) {
        std::cerr << "vorel-math: cannot write " << path << "\n";
        return false;
    }
    return true;
}

// Turns one tally set per lines setting into figures, pairing entry k with kLineSettings[k]; the
// qualified call reaches the per-entry function in vorelmath instead of this one.
ParFigures figuresOf(const ParTallies& tallies)
{
    ParFigures f;
    for (std::size_t k = 0; k < f.size(); ++k) f[k] = vorelmath::figuresOf(tallies[k], kLineSettings[k]);
    return f;
}

int runPar(const Options& o)
{
    const StopSet cycle = StopSet::all();
    const auto start = Clock::now();
    const ParTallies tallies = parFast(cycle, o.threads);
    // The timing covers only parFast; turning tallies into figures and printing happen after it.
    const double seconds = secondsSince(start);
    const ParFigures figures = figuresOf(tallies);
    if (o.json)
        printParJson(std::cout, figures, cycle.combinations());
    else {
        printParTable(std::cout, figures, cycle.combinations());
        std::printf("\nComputed in %.3f s on %d thread%s.\n", seconds, o.threads, o.threads == 1 ? "" : "s");
    }
    // A chart that cannot be written gives exit status 1 even though the table has already been
    // printed.
    if (!o.plot.empty() && !writeFile(o.plot, parChart(figures))) return 1;
    if (o.check) {
        const auto plainStart = Clock::now();
        const ParTallies plain = parPlain(cycle, o.threads);
        // Checks exact equality of the tallies from the fast path and the game-by-game path; any
        // difference gives exit status 1.
        const bool same = plain == tallies;
        std::fprintf(stderr, "check: every game filled and evaluated in %.1f s: %s\n", secondsSince(plainStart),
                     same ? "all figures agree exactly" : "FIGURES DIFFER");
        if (!same) return 1;
    }
    return 0;
}

int runSimulate(const Options& o)
{
    SimulateOptions so;
    so.games = o.games;
    so.level = o.level;
    so.lines = o.lines;
    so.betperline = o.bet;
    so.seed = o.seed;
    so.threads = o.threads;
    // The bar appears only when stderr is a terminal and the run has at least 2,000,000 games, so
    // redirected output gets no carriage-return lines.
    const bool bar = isatty(STDERR_FILENO) && o.games >= 2'000'000;
    if (bar)
        so.progress = [&](std::uint64_t done) {
            const int width = 40;
            // For example, 500,000 done of 2,000,000 fills 10 of the 40 places and shows 25 %.
            const int filled = static_cast<int>(static_cast<double>(done) / static_cast<double>(o.games) * width);
            std::fprintf(stderr, "\r  [%s%s] %3d %%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                         std::string(static_cast<std::size_t>(width - filled), '.').c_str(),
                         static_cast<int>(100.0 * static_cast<double>(done) / static_cast<double>(o.games)));
            std::fflush(stderr);
        };
    const auto start = Clock::now();
    const SimulateResult r = simulate(so);
    const double seconds = secondsSince(start);
    // Overwrites the bar with 60 spaces before the results are printed.
    if (bar) std::fprintf(stderr, "\r%60s\r", "");
    if (o.json)
        printSimulateJson(std::cout, r, so);
    else {
        printSimulateTable(std::cout, r, so);
        std::printf("\n%llu games in %.3f s: %.1f million games per second on %d thread%s.\n",
                    static_cast<unsigned long long>(r.games), seconds, static_cast<double>(r.games) / seconds / 1e6,
                    o.threads, o.threads == 1 ? "" : "s");
    }
    if (!o.plot.empty()) {
        // The exact return of the lines setting played, for reference.
        const LineSettings played = {o.lines, o.lines, o.lines, o.lines, o.lines};
        // Runs a full-cycle par with all five settings equal to the lines played and takes entry 0
        // as the reference return for the chart.
        const double parReturn = vorelmath::figuresOf(parFast(StopSet::all(), o.threads, played)[0], o.lines).totalRtp;
        if (!writeFile(o.plot, simulateChart(r, so, parReturn))) return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    try {
        o = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "vorel-math: " << e.what() << "\n" << usageText();
        // Usage errors exit with status 2, apart from the status 1 used for failed runs.
        return 2;
    }
    switch (o.command) {
    case Options::Command::Par: return runPar(o);
    case Options::Command::Simulate: return runSimulate(o);
    case Options::Command::Help: std::cout << usageText(); return 0;
    }
    // Reached only by a command value outside the three handled cases.
    return 0;
}
