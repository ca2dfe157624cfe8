// Speed of the reels' hot path: the fill of five reels plus the paid or free
// evaluation, over a fixed spread of stop combinations.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/random.h"
#include "reels/reeltable.h"
#include "reels/symbols.h"

using namespace machine;

namespace {

std::vector<Array1<int, 5>> sampleStops(std::size_t count)
{
    Random r(99);
    std::vector<Array1<int, 5>> stops(count);
    for (auto& s : stops)
        for (int reel = 1; reel <= kReels; ++reel) s[reel] = static_cast<int>(r.below(kStops)) + 1;
    return stops;
}

// One paid game: fill of five reels and the paid evaluation at `lines`.
void BM_PaidGame(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const auto stops = sampleStops(4096);
    ReelTable t;
    LineWins w;
    std::size_t i = 0;
    for (auto _ : state) {
        t.featurecount = 0;
        fillGame(t, stops[i], 0);
        evaluatePaid(t, lines, 1, w);
        benchmark::DoNotOptimize(w.gamewin);
        benchmark::DoNotOptimize(t.featurecount);
        i = (i + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidGame)->Arg(1)->Arg(20);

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

// The evaluation alone, on tables filled beforehand.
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
