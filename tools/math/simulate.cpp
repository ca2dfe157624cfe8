// The simulation: slots' outcomes in parallel batches, payout control in order.
#include "simulate.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "reels/stopmasks.h"

namespace vorelmath {

namespace {

// Slot k's outcome, inlined into the workers' loop.
[[gnu::always_inline]] inline SlotOutcome outcomeOf(const machine::RandomStream& stream, std::uint64_t slot, int lines)
{
    namespace sm = machine::stopmasks;
    sm::Stops st;
    for (int r = 1; r <= kReels; ++r)
        st[r] = static_cast<int>(stream.draw(5 * slot + static_cast<std::uint64_t>(r - 1), kStops)) + 1;
    const sm::PaidPay p = sm::paidPay(st, lines);
    return {p.total(), __builtin_expect(p.trigger, 0) ? sm::featurePay(st, lines) : 0, p.trigger};
}

} // namespace

Stops slotStops(const machine::RandomStream& stream, std::uint64_t slot)
{
    Stops s{};
    for (int r = 0; r < kReels; ++r)
        s[static_cast<std::size_t>(r)] = static_cast<int>(stream.draw(5 * slot + static_cast<std::uint64_t>(r), kStops)) + 1;
    return s;
}

SlotOutcome slotOutcome(const machine::RandomStream& stream, std::uint64_t slot, int lines)
{
    return outcomeOf(stream, slot, lines);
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

constexpr std::size_t kBatch = 1 << 14;
constexpr std::size_t kRing = 8;

// A slot as the ledger reads it, in credits at the bet played. Wins stay
// below 2^32: a paid game with its fifteen free games pays at most 120,200
// times the bet per line (20 lines of 1000 and five scatters, then 1000 per
// line for each of the five reels the feature symbol stands on), and the bet
// per line is at most 1000.
struct Slot {
    static constexpr std::uint32_t kNoFeature = UINT32_MAX;
    std::uint32_t win = 0;                // the paid game
    std::uint32_t feature = kNoFeature;   // the fifteen free games, when triggered
};

// Slots first .. first + kBatch - 1. Compiled also for processors with the
// x86-64-v3 instructions (BMI2 shifts and multiplies without fixed
// registers), which the loader picks where it can.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("arch=x86-64-v3", "default")))
#endif
void fill(Slot* slots, std::uint64_t first, const machine::RandomStream& stream, int lines, std::uint32_t betperline)
{
    for (std::size_t i = 0; i < kBatch; ++i) {
        const SlotOutcome o = outcomeOf(stream, first + i, lines);
        slots[i].win = static_cast<std::uint32_t>(o.paid) * betperline;
        slots[i].feature = o.trigger ? static_cast<std::uint32_t>(o.feature) * betperline : Slot::kNoFeature;
    }
}

// A ring of batches of slots, filled ahead by worker threads and consumed in
// order by the payout control.
class SlotPipeline {
public:
    SlotPipeline(std::uint64_t seed, int lines, int betperline, int workers)
        : stream_(seed), lines_(lines), betperline_(static_cast<std::uint32_t>(betperline))
    {
        for (auto& b : ring_) b.slots.resize(kBatch);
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

    // The slots of batch `index`; the previous batches are released.
    const std::vector<Slot>& batch(std::uint64_t index)
    {
        std::unique_lock lock(mutex_);
        consumed_ = index; // every batch below index is free again
        changed_.notify_all();
        Batch& b = ring_[index % kRing];
        changed_.wait(lock, [&] { return b.ready && b.index == index; });
        return b.slots;
    }

private:
    struct Batch {
        std::uint64_t index = 0;
        bool ready = false;
        std::vector<Slot> slots;
    };

    void work()
    {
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
            fill(b.slots.data(), index * kBatch, stream_, lines_, betperline_);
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
    const std::uint32_t betperline_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<Batch, kRing> ring_;
    std::uint64_t next_ = 0;     // next batch to hand to a worker
    std::uint64_t consumed_ = 0; // batches below this are done with
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// What a list of wins adds to the tallies.
struct Tallies {
    std::uint32_t above[kBuckets - 1] = {}; // wins above each bucket threshold
    std::uint32_t largest = 0;
    unsigned __int128 squares = 0;
};

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("arch=x86-64-v3", "default")))
#endif
void tallyWins(const std::uint32_t* wins, std::size_t n, const std::uint32_t (&threshold)[kBuckets - 1], Tallies& t)
{
    std::uint32_t above[kBuckets - 1] = {};
    std::uint32_t largest = 0;
    for (std::size_t begin = 0; begin < n; begin += 256) {
        // 256 squares below 2^64 / 256 each add up within 64 bits.
        const std::size_t stop = std::min(n, begin + 256);
        std::uint64_t squares = 0;
        for (std::size_t i = begin; i < stop; ++i) {
            const std::uint32_t w = wins[i];
            squares += static_cast<std::uint64_t>(w) * w;
            largest = std::max(largest, w);
            for (int k = 0; k < kBuckets - 1; ++k) above[k] += w > threshold[k];
        }
        t.squares += squares;
    }
    for (int k = 0; k < kBuckets - 1; ++k) t.above[k] += above[k];
    t.largest = std::max(t.largest, largest);
}

// The player's side of a run: the slots walked in order, the payout control
// deciding on each trigger, and the tallies of the games that stand. A walk
// first lists the wins of the games in order, keeping only what depends on
// the order (the amount won for the payout control, the losing streak), and
// then tallies the list in one plain loop the compiler can vectorise.
class Ledger {
public:
    explicit Ledger(const SimulateOptions& o)
        : o_(o), bet_(static_cast<std::int64_t>(o.betperline) * o.lines),
          every_(std::max<std::uint64_t>(1, o.games / static_cast<std::uint64_t>(std::max(o.samples, 1)))),
          nextSample_(every_), wins_(kBatch)
    {
        // A game's bucket is the number of these its win stands above.
        threshold_[0] = 0;
        for (int i = 1; i < kBuckets - 1; ++i)
            threshold_[i] = static_cast<std::uint32_t>(kBucketEdges[static_cast<std::size_t>(i - 1)] * bet_);
    }

    bool done() const { return r_.games >= o_.games; }
    std::uint64_t games() const { return r_.games; }

    // Walks slots from `next` until `end`, the next point of the running
    // return or the last game; returns the first slot not walked.
    const Slot* walk(const Slot* next, const Slot* end)
    {
        std::int64_t won = r_.won;
        std::uint64_t losing = losing_, longest = r_.longestLosingStreak;
        const std::uint64_t games = r_.games;
        const std::uint64_t stopAt = std::min(nextSample_, o_.games);
        std::uint32_t* wins = wins_.data();
        std::size_t n = 0;
        while (next != end && games + n < stopAt) {
            const Slot& s = *next++;
            std::uint32_t win = s.win;
            if (__builtin_expect(s.feature != Slot::kNoFeature, 0)) {
                if (withholds(won + win, games + n + 1)) continue;
                win += s.feature;
            }
            won += win;
            wins[n++] = win;
            // Without a branch: four games in ten win something.
            losing = (losing + 1) & (std::uint64_t{0} - (win == 0));
            longest = std::max(longest, losing);
        }
        r_.games = games + n;
        r_.won = won;
        r_.wagered = static_cast<std::int64_t>(r_.games) * bet_;
        losing_ = losing;
        r_.longestLosingStreak = longest;
        tally(wins, n);
        if (r_.games == stopAt) {
            r_.running.push_back({r_.games, r_.ret()});
            if (r_.games == nextSample_) nextSample_ += every_;
        }
        return next;
    }

    SimulateResult result(std::uint64_t slots)
    {
        r_.slots = slots;
        r_.hits = above_[0];
        r_.sumWin2 = static_cast<double>(sumWin2_);
        r_.buckets[0] = r_.games - above_[0];
        for (int b = 1; b < kBuckets; ++b) r_.buckets[static_cast<std::size_t>(b)] = above_[b - 1] - above_[b];
        return r_;
    }

private:
    // The payout control on a triggering game, with the game counted: the
    // feature is withheld while the player's return, counting 800 credits
    // per line of it, would stand above the level; the game is then played
    // again with the next slot.
    [[gnu::noinline]] bool withholds(std::int64_t won, std::uint64_t games)
    {
        if (withholdsFeature(won, static_cast<std::int64_t>(games) * bet_, o_.betperline, o_.level)) {
            ++r_.withheld;
            return true;
        }
        ++r_.granted;
        return false;
    }

    // Hits, buckets, the largest win and the sum of the squared wins.
    void tally(const std::uint32_t* wins, std::size_t n)
    {
        Tallies t;
        tallyWins(wins, n, threshold_, t);
        for (int i = 0; i < kBuckets - 1; ++i) above_[i] += t.above[i];
        sumWin2_ += t.squares;
        r_.largestWin = std::max<std::int64_t>(r_.largestWin, t.largest);
    }

    const SimulateOptions& o_;
    const std::int64_t bet_;
    const std::uint64_t every_;
    std::uint64_t nextSample_;
    std::uint32_t threshold_[kBuckets - 1];
    std::vector<std::uint32_t> wins_; // the games of the walk in hand
    SimulateResult r_;
    std::uint64_t losing_ = 0;
    std::uint64_t above_[kBuckets] = {}; // games whose win stands above threshold i (none above the last)
    unsigned __int128 sumWin2_ = 0;
};

} // namespace

SimulateResult simulate(const SimulateOptions& o)
{
    Ledger ledger(o);
    SlotPipeline pipeline(o.seed, o.lines, o.betperline, std::max(o.threads, 1));
    std::uint64_t batchIndex = 0;
    const Slot* next = nullptr; // the next slot of the batch in hand
    const Slot* end = nullptr;
    while (!ledger.done()) {
        if (next == end) {
            const std::vector<Slot>& batch = pipeline.batch(batchIndex++);
            next = batch.data();
            end = next + batch.size();
            if (o.progress) o.progress(ledger.games());
        }
        next = ledger.walk(next, end);
    }
    if (o.progress) o.progress(ledger.games());
    return ledger.result(batchIndex * kBatch - static_cast<std::uint64_t>(end - next));
}

} // namespace vorelmath
