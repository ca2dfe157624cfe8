// The simulation: slots' outcomes in parallel batches, payout control in order.
#include "simulate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>


namespace vorelmath {

Stops slotStops(const machine::RandomStream& stream, std::uint64_t slot)
{
    Stops s{};
    for (int r = 0; r < kReels; ++r)
        s[static_cast<std::size_t>(r)] = static_cast<int>(stream.draw(5 * slot + static_cast<std::uint64_t>(r), kStops)) + 1;
    return s;
}

SlotOutcome slotOutcome(const LineMath& m, const machine::RandomStream& stream, std::uint64_t slot, int lines)
{
    const GameWins g = gameWins(m, slotStops(stream, slot), lines);
    return {g.paid, g.feature, g.trigger};
}

double SimulateResult::halfWidth95(int totalBet) const
{
    if (games < 2) return 0.0;
    const double n = static_cast<double>(games);
    const double mean = static_cast<double>(won) / n;
    const double var = std::max(sumWin2 / n - mean * mean, 0.0) * n / (n - 1);
    return 1.96 * std::sqrt(var / n) / totalBet;
}

namespace {

constexpr std::size_t kBatch = 1 << 16;
constexpr std::size_t kRing = 8;

// A ring of batches of slot outcomes, filled ahead by worker threads and
// consumed in order by the payout control.
class SlotPipeline {
public:
    SlotPipeline(std::uint64_t seed, int lines, int workers) : stream_(seed), lines_(lines)
    {
        for (auto& b : ring_) b.outcomes.resize(kBatch);
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
    }
    ~SlotPipeline()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (auto& t : threads_) t.join();
    }

    // The outcomes of batch `index`; the previous batches are released.
    const std::vector<SlotOutcome>& batch(std::uint64_t index)
    {
        std::unique_lock lock(mutex_);
        consumed_ = index; // every batch below index is free again
        changed_.notify_all();
        Batch& b = ring_[index % kRing];
        changed_.wait(lock, [&] { return b.ready && b.index == index; });
        return b.outcomes;
    }

private:
    struct Batch {
        std::uint64_t index = 0;
        bool ready = false;
        std::vector<SlotOutcome> outcomes;
    };

    void work()
    {
        const LineMath& m = LineMath::get();
        for (;;) {
            std::uint64_t index;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || next_ < consumed_ + kRing; });
                if (stopping_) return;
                index = next_++;
                ring_[index % kRing].ready = false;
            }
            Batch& b = ring_[index % kRing];
            const std::uint64_t first = index * kBatch;
            for (std::size_t i = 0; i < kBatch; ++i) b.outcomes[i] = slotOutcome(m, stream_, first + i, lines_);
            {
                std::lock_guard lock(mutex_);
                b.index = index;
                b.ready = true;
            }
            changed_.notify_all();
        }
    }

    const machine::RandomStream stream_;
    const int lines_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<Batch, kRing> ring_;
    std::uint64_t next_ = 0;     // next batch to hand to a worker
    std::uint64_t consumed_ = 0; // batches below this are done with
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace

SimulateResult simulate(const SimulateOptions& o)
{
    SimulateResult r;
    const std::int64_t bet = static_cast<std::int64_t>(o.betperline) * o.lines;
    const std::uint64_t every = std::max<std::uint64_t>(1, o.games / static_cast<std::uint64_t>(std::max(o.samples, 1)));
    SlotPipeline pipeline(o.seed, o.lines, std::max(o.threads, 1));
    std::uint64_t losing = 0;
    std::uint64_t slot = 0;
    const std::vector<SlotOutcome>* batch = nullptr;
    std::uint64_t batchIndex = ~std::uint64_t{0};
    auto nextSlot = [&]() -> const SlotOutcome& {
        const std::uint64_t index = slot / kBatch;
        if (index != batchIndex) {
            batch = &pipeline.batch(index);
            batchIndex = index;
            if (o.progress) o.progress(r.games);
        }
        return (*batch)[slot++ % kBatch];
    };
    while (r.games < o.games) {
        std::int64_t win = 0;
        for (;;) {
            const SlotOutcome& s = nextSlot();
            const std::int64_t paid = s.paid * o.betperline;
            // The payout control: the feature is withheld while the player's
            // return with this game, counting 800 credits per line of it,
            // would stand above the level; the game is then played again.
            if (s.trigger && withholdsFeature(r.won + paid, r.wagered + bet, o.betperline, o.level)) {
                ++r.withheld;
                continue;
            }
            r.won += paid;
            r.wagered += bet;
            if (s.trigger) {
                ++r.granted;
                const std::int64_t feature = s.feature * o.betperline;
                r.won += feature;
                win = paid + feature;
            } else {
                win = paid;
            }
            break;
        }
        ++r.games;
        r.hits += win > 0;
        losing = win > 0 ? 0 : losing + 1;
        r.longestLosingStreak = std::max(r.longestLosingStreak, losing);
        r.largestWin = std::max(r.largestWin, win);
        r.sumWin2 += static_cast<double>(win) * static_cast<double>(win);
        ++r.buckets[static_cast<std::size_t>(bucketOf(win, bet))];
        if (r.games % every == 0 || r.games == o.games) r.running.push_back({r.games, r.ret()});
    }
    r.slots = slot;
    if (o.progress) o.progress(r.games);
    return r;
}

} // namespace vorelmath
