// Speed of the reels' hot path. A paid game is five stops drawn from the
// game's generator and their evaluation: from the stops' payline masks
// (BM_PaidGame, BM_PaidPay), and, for comparison in the same run, through the
// line-sum fill and its evaluation as the machine plays it
// (BM_PaidGameLineSums). The feature's fifteen free games likewise.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/random.h"
#include "reels/reeltable.h"
#include "reels/stopmasks.h"
#include "reels/symbols.h"

using namespace machine;

namespace {

void drawStops(Random& r, Array1<int, 5>& stops)
{
    for (int reel = 1; reel <= kReels; ++reel) stops[reel] = static_cast<int>(r.below(kStops)) + 1;
}

std::vector<Array1<int, 5>> sampleStops(std::size_t count)
{
    Random r(99);
    std::vector<Array1<int, 5>> stops(count);
    for (auto& s : stops) drawStops(r, s);
    return stops;
}

// The paid games that trigger the feature, from a fixed sample.
std::vector<Array1<int, 5>> triggeringStops(std::size_t count)
{
    Random r(7);
    std::vector<Array1<int, 5>> stops;
    Array1<int, 5> s;
    while (stops.size() < count) {
        drawStops(r, s);
        if (stopmasks::paidPay(s, 20).trigger) stops.push_back(s);
    }
    return stops;
}

// A paid game the machine's way: draws, the line-sum fill and the paid
// evaluation at `lines`.
void BM_PaidGameLineSums(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    Random r(1);
    Array1<int, 5> stops;
    ReelTable t;
    LineWins w;
    for (auto _ : state) {
        drawStops(r, stops);
        t.featurecount = 0;
        fillGame(t, stops, 0);
        evaluatePaid(t, lines, 1, w);
        benchmark::DoNotOptimize(w.gamewin);
        benchmark::DoNotOptimize(t.featurecount);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidGameLineSums)->Arg(1)->Arg(20);

// The same game from the stops' masks, with the same results: the window's
// scatter and feature fields and the line wins.
void BM_PaidGame(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    Random r(1);
    Array1<int, 5> stops;
    ReelTable t;
    LineWins w;
    for (auto _ : state) {
        drawStops(r, stops);
        t.featurecount = 0;
        stopmasks::fillWindow(t, stops);
        stopmasks::evaluatePaidAt(stops, lines, 1, w);
        benchmark::DoNotOptimize(w.gamewin);
        benchmark::DoNotOptimize(t.featurecount);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidGame)->Arg(1)->Arg(20);

// What the simulation needs of a paid game: its pay per credit and whether
// it triggers the feature.
void BM_PaidPay(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    Random r(1);
    Array1<int, 5> stops;
    for (auto _ : state) {
        drawStops(r, stops);
        const stopmasks::PaidPay p = stopmasks::paidPay(stops, lines);
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidPay)->Arg(20);

// The five draws alone.
void BM_PaidGameDraws(benchmark::State& state)
{
    Random r(1);
    Array1<int, 5> stops;
    for (auto _ : state) {
        drawStops(r, stops);
        benchmark::DoNotOptimize(stops);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidGameDraws);

// One free game: fill with the feature symbol on cell n and the free evaluation.
void BM_FreeGame(benchmark::State& state)
{
    const auto stops = sampleStops(4096);
    ReelTable t;
    LineWins w;
    std::size_t i = 0;
    int n = 1;
    for (auto _ : state) {
        fillGame(t, stops[i], n);
        evaluateFree(t, 20, 1, w);
        benchmark::DoNotOptimize(w.gamewin);
        i = (i + 1) & 4095;
        n = n == kCells ? 1 : n + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FreeGame);

// A whole feature, fifteen free games on triggering stops: through the line
// sums, and from the stops' masks.
void BM_FeatureLineSums(benchmark::State& state)
{
    const auto stops = triggeringStops(1024);
    ReelTable t;
    LineWins w;
    std::size_t i = 0;
    for (auto _ : state) {
        std::int32_t total = 0;
        for (int n = 1; n <= kCells; ++n) {
            fillGame(t, stops[i], n);
            evaluateFree(t, 20, 1, w);
            total += w.gamewin;
        }
        benchmark::DoNotOptimize(total);
        i = (i + 1) & 1023;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FeatureLineSums);

void BM_FeaturePay(benchmark::State& state)
{
    const auto stops = triggeringStops(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stopmasks::featurePay(stops[i], 20));
        i = (i + 1) & 1023;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FeaturePay);

// The line-sum evaluation alone, on tables filled beforehand.
void BM_EvaluatePaidOnly(benchmark::State& state)
{
    const auto stops = sampleStops(1024);
    std::vector<ReelTable> tables(stops.size());
    for (std::size_t k = 0; k < stops.size(); ++k) fillGame(tables[k], stops[k], 0);
    LineWins w;
    std::size_t i = 0;
    for (auto _ : state) {
        evaluatePaid(tables[i], 20, 1, w);
        benchmark::DoNotOptimize(w.gamewin);
        i = (i + 1) & 1023;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluatePaidOnly);

} // namespace
