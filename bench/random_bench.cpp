// Speed of the random draws: a reel stop in order, and out of order by index.
#include <benchmark/benchmark.h>

#include "base/random.h"

using namespace machine;

namespace {

void BM_ReelStopDraw(benchmark::State& state)
{
    Random r(1);
    for (auto _ : state) benchmark::DoNotOptimize(r.below(22) + 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReelStopDraw);

// Five stops of game slot k, as the tools compute them in parallel.
void BM_GameSlotStops(benchmark::State& state)
{
    const RandomStream stream(1);
    std::uint64_t k = 0;
    for (auto _ : state) {
        for (std::uint64_t j = 0; j < 5; ++j) benchmark::DoNotOptimize(stream.draw(5 * k + j, 22));
        ++k;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSlotStops);

} // namespace
