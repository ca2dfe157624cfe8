// The cycle enumerations. The fast one evaluates each game from its stops'
// payline masks, once per lines setting, and tallies games that neither win
// nor trigger in bulk.
#include "par.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "reels/paytable.h"
#include "reels/reeltable.h"
#include "reels/stopmasks.h"

namespace vorelmath {

// Returns 0 for no win, else 1 plus the index of the first edge whose multiple of totalBet the win
// does not exceed, else the top bucket: at totalBet 20 a win of 30 is above 20 but not 40, so
// bucket 2; a win of 2500 passes every edge, bucket 7.
int bucketOf(std::int64_t win, std::int64_t totalBet)
{
    if (win <= 0) return 0;
    for (int i = 0; i < static_cast<int>(kBucketEdges.size()); ++i)
        if (win <= kBucketEdges[static_cast<std::size_t>(i)] * totalBet) return i + 1;
    return kBuckets - 1;
}

// paid holds the paid game's line and scatter wins and feature the free games' total, so a hit
// counts only a paid win while the sum, maximum and bucket use both; scatterWin is paid less line.
// The bucket takes lines as the total bet.
void Tally::add(std::int64_t paid, std::int64_t line, std::int64_t feature, bool trigger, int lines)
{
    ++games;
    const std::int64_t win = paid + feature;
    hits += paid > 0;
    triggers += trigger;
    lineWin += static_cast<std::uint64_t>(line);
    scatterWin += static_cast<std::uint64_t>(paid - line);
    featureWin += static_cast<std::uint64_t>(feature);
    sumWin += static_cast<std::uint64_t>(win);
    sumWin2 += static_cast<std::uint64_t>(win) * static_cast<std::uint64_t>(win);
    if (static_cast<std::uint64_t>(win) > maxWin) maxWin = static_cast<std::uint64_t>(win);
    ++buckets[static_cast<std::size_t>(bucketOf(win, lines))];
}

// Sums and a maximum do not depend on merge order, so the result is the same however tasks fell to
// threads.
void Tally::merge(const Tally& o)
{
    games += o.games;
    hits += o.hits;
    triggers += o.triggers;
    lineWin += o.lineWin;
    scatterWin += o.scatterWin;
    featureWin += o.featureWin;
    sumWin += o.sumWin;
    sumWin2 += o.sumWin2;
    maxWin = std::max(maxWin, o.maxWin);
    for (int i = 0; i < kBuckets; ++i) buckets[static_cast<std::size_t>(i)] += o.buckets[static_cast<std::size_t>(i)];
}

// Divides by games times lines, the credits wagered at one per line: 1,000 games at 20 lines
// winning 19,000 give 0.95. With no games only lines is set.
Figures figuresOf(const Tally& t, int lines)
{
    Figures f;
    f.lines = lines;
    if (t.games == 0) return f;
    const double n = static_cast<double>(t.games);
    const double bet = n * lines;
    f.lineRtp = static_cast<double>(t.lineWin) / bet;
    f.scatterRtp = static_cast<double>(t.scatterWin) / bet;
    f.baseRtp = f.lineRtp + f.scatterRtp;
    f.featureRtp = static_cast<double>(t.featureWin) / bet;
    f.totalRtp = static_cast<double>(t.sumWin) / bet;
    f.hitFrequency = static_cast<double>(t.hits) / n;
    f.triggerFrequency = static_cast<double>(t.triggers) / n;
    f.meanFeatureWin = t.triggers ? static_cast<double>(t.featureWin) / static_cast<double>(t.triggers) : 0.0;
    const double mean = static_cast<double>(t.sumWin) / n;
    // Mean square less squared mean, floored at 0 against rounding; the SD is divided by lines to
    // read in total bets.
    const double var = static_cast<double>(t.sumWin2) / n - mean * mean;
    f.sd = std::sqrt(std::max(var, 0.0)) / lines;
    f.maxWin = t.maxWin;
    for (int i = 0; i < kBuckets; ++i)
        f.buckets[static_cast<std::size_t>(i)] = static_cast<double>(t.buckets[static_cast<std::size_t>(i)]) / n;
    return f;
}

StopSet StopSet::all()
{
    StopSet s;
    for (auto& reel : s.stops)
        for (int stop = 1; stop <= kStops; ++stop) reel.push_back(stop);
    return s;
}

std::uint64_t StopSet::combinations() const
{
    std::uint64_t n = 1;
    for (const auto& reel : stops) n *= reel.size();
    return n;
}

namespace {

// Runs task(i, tallies) for i = 0..count-1 on `threads` threads, each with
// its own tallies, and merges them.
template <class Task>
ParTallies runParallel(std::size_t count, int threads, Task task)
{
    // Workers claim task indices from the shared counter, each filling its own ParTallies so no
    // lock is needed; threads below 1 leave one part, worked by the calling thread alone.
    std::atomic<std::size_t> next{0};
    std::vector<ParTallies> parts(static_cast<std::size_t>(std::max(threads, 1)));
    auto work = [&](ParTallies& mine) {
        for (std::size_t i = next++; i < count; i = next++) task(i, mine);
    };
    std::vector<std::thread> pool;
    for (std::size_t k = 1; k < parts.size(); ++k) pool.emplace_back(work, std::ref(parts[k]));
    // The calling thread works too, on part 0, and the joins come before the merge so every part
    // is complete.
    work(parts[0]);
    for (auto& t : pool) t.join();
    ParTallies total{};
    for (const auto& p : parts)
        for (std::size_t j = 0; j < total.size(); ++j) total[j].merge(p[j]);
    return total;
}

} // namespace

ParTallies parFast(const StopSet& set, int threads, const LineSettings& settings)
{
    namespace sm = machine::stopmasks;
    const auto& st = set.stops;
    // One task per pair of reel 1 and reel 2 stops; with 22 on each, task 45 takes reel 1's index
    // 2 (45 / 22) and reel 2's index 1 (45 % 22).
    const std::size_t tasks = st[0].size() * st[1].size();
    return runParallel(tasks, threads, [&](std::size_t task, ParTallies& tallies) {
        sm::Stops s;
        s[1] = st[0][task / st[1].size()];
        s[2] = st[1][task % st[1].size()];
        // Games that win nothing and do not trigger, tallied at the end.
        std::uint64_t blanks = 0;
        for (int s3 : st[2])
            for (int s4 : st[3])
                for (int s5 : st[4]) {
                    s[3] = s3, s[4] = s4, s[5] = s5;
                    const sm::Runs all = sm::paidRuns(s, kLines);
                    const int multiplier = machine::scatterMultiplier(sm::scattersAt(s));
                    const bool trigger = sm::triggersAt(s);
                    // A game with no paid run on all kLines lines, no scatter pay and no trigger
                    // is counted as blank for every setting and skips the per-setting evaluation.
                    if (!all.any() && multiplier == 0 && !trigger) {
                        ++blanks;
                        continue;
                    }
                    for (std::size_t g = 0; g < settings.size(); ++g) {
                        const int lines = settings[g];
                        const std::int64_t line = sm::runsPay(sm::paidRuns(s, lines), s3);
                        const std::int64_t feature = trigger ? sm::featurePay(s, lines) : 0;
                        // Scatter pay is the multiplier times lines, the total bet at one credit
                        // per line, added to the line win to make paid.
                        tallies[g].add(line + multiplier * lines, line, feature, trigger, lines);
                    }
                }
        // Blanks join each setting's games and bucket 0 once per task.
        for (auto& t : tallies) {
            t.games += blanks;
            t.buckets[0] += blanks;
        }
    });
}

// Same split of tasks as parFast, but each game is filled as a reel table and evaluated by the
// machine's routines: fill 0 for the paid game, fills 1 to 15 for the free games when it triggers.
ParTallies parPlain(const StopSet& set, int threads, const LineSettings& settings)
{
    const auto& st = set.stops;
    const std::size_t tasks = st[0].size() * st[1].size();
    return runParallel(tasks, threads, [&](std::size_t task, ParTallies& tallies) {
        machine::Array1<int, 5> stops;
        stops[1] = st[0][task / st[1].size()];
        stops[2] = st[1][task % st[1].size()];
        machine::ReelTable t, f;
        machine::LineWins w, fw;
        for (int s3 : st[2])
            for (int s4 : st[3])
                for (int s5 : st[4]) {
                    stops[3] = s3, stops[4] = s4, stops[5] = s5;
                    t.featurecount = 0;
                    t.featureonreel1 = 0;
                    machine::fillGame(t, stops, 0);
                    const bool trigger = t.featurecount > 1;
                    std::int64_t feature[5] = {};
                    if (trigger)
                        for (int n = 1; n <= 15; ++n) {
                            machine::fillGame(f, stops, n);
                            for (std::size_t g = 0; g < 5; ++g) {
                                machine::evaluateFree(f, settings[g], 1, fw);
                                feature[g] += fw.gamewin;
                            }
                        }
                    for (std::size_t g = 0; g < 5; ++g) {
                        const int lines = settings[g];
                        machine::evaluatePaid(t, lines, 1, w);
                        // Scatter pay is taken back out of the game win to give the line win, the
                        // same split parFast passes.
                        const std::int64_t scatter =
                            static_cast<std::int64_t>(machine::scatterMultiplier(t.scatters)) * lines;
                        tallies[g].add(w.gamewin, w.gamewin - scatter, feature[g], trigger, lines);
                    }
                }
    });
}

} // namespace vorelmath
