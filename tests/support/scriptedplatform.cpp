// The scripted platform's virtual clock, queue and records.
#include "support/scriptedplatform.h"

#include <algorithm>
#include <stdexcept>

namespace test {

// Starting a running timer restarts it, counting a full interval from the current virtual time.
void ScriptedPlatform::startTimer(TimerId id, int intervalMs)
{
    Timer& t = timers_[index(id)];
    t.running = true;
    t.interval = intervalMs;
    t.due = now_ + intervalMs;
}

void ScriptedPlatform::stopTimer(TimerId id)
{
    // Only the running flag is cleared; the interval and due time stay as they were.
    timers_[index(id)].running = false;
}

// Finds the earliest due event no later than limit among the queued inputs, the pending step and
// the running timers; the inputs are in post order, so only the front one can be earliest.
std::optional<std::int64_t> ScriptedPlatform::nextTime(std::int64_t limit) const
{
    std::optional<std::int64_t> best;
    if (!inputs_.empty() && inputs_.front().at <= limit) best = inputs_.front().at;
    if (step_ && *step_ <= limit && (!best || *step_ < *best)) best = *step_;
    for (const Timer& t : timers_) {
        // A timer whose handler is still running is not offered again, so a nested dispatch cannot
        // re-enter its tick.
        if (!t.running || t.inHandler || t.due > limit) continue;
        if (!best || t.due < *best) best = t.due;
    }
    return best;
}

namespace {

// Names what runs in `dispatching` for as long as it runs.
struct Dispatching {
    std::vector<std::string>& labels;
    std::vector<std::uint64_t>& ids;
    // Pushes the label and a fresh id and pops both on leaving, even by exception, so dispatching
    // always shows the nesting of handlers now running; the id counter is shared by every
    // platform.
    Dispatching(ScriptedPlatform& p, std::string label) : labels(p.dispatching), ids(p.dispatchIds)
    {
        static std::uint64_t next = 0;
        labels.push_back(std::move(label));
        ids.push_back(++next);
    }
    ~Dispatching()
    {
        labels.pop_back();
        ids.pop_back();
    }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
};

} // namespace

void ScriptedPlatform::fire(TimerId id)
{
    Timer& t = timers_[index(id)];
    // Like a window system's timer: the next tick keeps the rhythm when it is
    // on time, and after a long block an overdue timer fires once, then
    // counts a whole interval from now.
    t.due = (t.due + t.interval > now_) ? t.due + t.interval : now_ + t.interval;
    t.inHandler = true;
    try {
        Dispatching scope(*this, "timer " + std::to_string(index(id)));
        if (sink_) sink_->timerTick(id);
    } catch (...) {
        // The handler flag is cleared before rethrowing, so a kill thrown from the tick does not
        // leave the timer unable to fire.
        timers_[index(id)].inHandler = false;
        throw;
    }
    t.inHandler = false;
}

void ScriptedPlatform::handle(Input& in)
{
    Dispatching scope(*this, std::move(in.label));
    in.fn();
}

void ScriptedPlatform::call()
{
    if (killAfterCalls < 0) return;
    // A negative count never kills; otherwise the calls pass while the count is above zero and the
    // next one kills: a count of 2 lets two calls through and kills on the third.
    if (killAfterCalls-- > 0) return;
    kill();
    throw ProcessEnded{};
}

void ScriptedPlatform::kill()
{
    ended_ = true;
    killed_ = true;
    // A kill drops the writes that were never flushed, so the store keeps only what was flushed.
    unflushed.clear();
    trace.push_back("killed");
}

bool ScriptedPlatform::dispatchOne(std::int64_t limit)
{
    const auto at = nextTime(limit);
    if (!at) return false;
    // Time never runs backwards; at the same moment inputs go first, then the step, then timers in
    // index order.
    now_ = std::max(now_, *at);
    if (!inputs_.empty() && inputs_.front().at <= *at) {
        Input in = std::move(inputs_.front());
        inputs_.pop_front();
        handle(in);
        return true;
    }
    if (step_ && *step_ <= *at) {
        step_.reset();
        Dispatching scope(*this, "step");
        if (sink_) sink_->stepDue();
        return true;
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (t.running && !t.inHandler && t.due <= *at) {
            fire(static_cast<TimerId>(i));
            return true;
        }
    }
    return true;
}

void ScriptedPlatform::run(std::int64_t ms)
{
    const std::int64_t end = now_ + ms;
    try {
        // A ProcessEnded leaves the clock where the kill happened; otherwise it is moved on to the
        // end even when nothing was due.
        while (!ended_ && dispatchOne(end)) {}
    } catch (const ProcessEnded&) {
        return;
    }
    if (!ended_) now_ = std::max(now_, end);
}

bool ScriptedPlatform::runUntil(const std::function<bool()>& done, std::int64_t maxMs)
{
    const std::int64_t end = now_ + maxMs;
    try {
        while (!ended_) {
            // The condition is checked before each dispatch, so it stops as soon as it holds.
            if (done()) return true;
            if (!dispatchOne(end)) break;
        }
    } catch (const ProcessEnded&) {
        return done();
    }
    if (!ended_) now_ = std::max(now_, end);
    return done();
}

void ScriptedPlatform::post(std::function<void()> input, std::string label)
{
    // Inputs are stamped with the current time, so they run in the order they were posted.
    inputs_.push_back({now_, seq_++, std::move(input), std::move(label)});
}

void ScriptedPlatform::perform(const std::function<void()>& fn)
{
    // Once the process has ended nothing more runs, and an end inside fn is absorbed here.
    if (ended_) return;
    try {
        fn();
    } catch (const ProcessEnded&) {
    }
}

void ScriptedPlatform::scheduleStep(int ms)
{
    // A step is a platform call and so may kill; a negative delay counts as zero, and a new step
    // replaces one that was pending.
    if (ended_) throw ProcessEnded{};
    call();
    pauses.emplace_back(now_, ms);
    step_ = now_ + std::max(ms, 0);
}

void ScriptedPlatform::present()
{
    // The frame is counted and the hook runs only if the call did not kill.
    call();
    ++frames;
    if (onPresent) onPresent();
}

bool ScriptedPlatform::loadSound(SoundId id)
{
    // Loading fails only for ids listed in failingSounds.
    return failingSounds.count(id) == 0;
}

void ScriptedPlatform::playSound(SoundId id, bool looped)
{
    sounds.push_back({now_, id, looped});
    playing = id;
    trace.push_back(std::string(looped ? "loop " : "play ") + std::string(machine::soundName(id)));
}

void ScriptedPlatform::stopSound()
{
    sounds.push_back({now_, std::nullopt, false});
    playing.reset();
    trace.push_back("stop");
}

void ScriptedPlatform::setSoundVolume(int percent)
{
    volume = percent;
    trace.push_back("volume " + std::to_string(percent));
}

std::string ScriptedPlatform::get(std::string_view app, std::string_view section, std::string_view key) const
{
    const auto it = store.find(Key{app, section, key});
    // Reads the flushed store only; a missing key reads as an empty string.
    return it == store.end() ? std::string{} : it->second;
}

void ScriptedPlatform::set(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value)
{
    // Writes straight into the flushed store, with no call counted and no trace, as the tests do
    // to set things up.
    store[Key{app, section, key}] = std::string(value);
}

std::string ScriptedPlatform::readSetting(std::string_view app, std::string_view section, std::string_view key)
{
    const auto it = unflushed.find(Key{app, section, key});
    // A write not yet flushed is read back before the store.
    return it != unflushed.end() ? it->second : get(app, section, key);
}

bool ScriptedPlatform::writeSetting(std::string_view app, std::string_view section, std::string_view key,
                                    std::string_view value)
{
    if (ended_) throw std::logic_error("store written after the process ended");
    call();
    // A failed write stores and traces nothing, but it has still counted as a call.
    if (failNextWrites > 0) {
        --failNextWrites;
        return false;
    }
    unflushed[Key{app, section, key}] = std::string(value);
    trace.push_back("write " + std::string(app) + "/" + std::string(section) + "/" + std::string(key) + "=" +
                    std::string(value));
    sectionsWritten.insert(std::string(app) + "/" + std::string(section));
    return true;
}

bool ScriptedPlatform::flushSettings()
{
    call();
    lastFlushFailed_ = failNextFlushes > 0;
    // A failed flush keeps the unflushed writes for a later flush.
    if (lastFlushFailed_) {
        --failNextFlushes;
        trace.push_back("flush failed");
        return false;
    }
    for (auto& [key, value] : unflushed) store[key] = std::move(value);
    unflushed.clear();
    trace.push_back("flush");
    return true;
}

MessageAnswer ScriptedPlatform::messageBox(const MessageBoxRequest& request)
{
    boxes.push_back(request);
    trace.push_back("box " + request.title);
    if (whileBoxOpen) {
        // The hook may end the process while the box is open, and then the box gives no answer.
        whileBoxOpen(request);
        if (ended_) throw ProcessEnded{};
    }
    // Scripted answers are used in order, and once they run out the default button is returned; a
    // box does not count as a call.
    if (!answers.empty()) {
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return request.defaultButton;
}

int ScriptedPlatform::random(int n)
{
    call();
    // Scripted draws go first and must lie in 0..n-1, then drawSource, then the seeded generator.
    if (!draws.empty()) {
        const int d = draws.front();
        draws.pop_front();
        if (d < 0 || d >= n) throw std::logic_error("scripted draw out of range");
        return d;
    }
    if (drawSource) return drawSource(n);
    return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_));
}

void ScriptedPlatform::endProcess()
{
    // Unlike a kill, ending keeps the unflushed writes.
    ended_ = true;
    trace.push_back("end");
    throw ProcessEnded{};
}

} // namespace test
