// The scripted platform's virtual clock, queue and records.
#include "support/scriptedplatform.h"

#include <algorithm>
#include <stdexcept>

namespace test {

void ScriptedPlatform::startTimer(TimerId id, int intervalMs)
{
    Timer& t = timers_[index(id)];
    t.running = true;
    t.interval = intervalMs;
    t.due = now_ + intervalMs;
}

void ScriptedPlatform::stopTimer(TimerId id)
{
    timers_[index(id)].running = false;
}

std::optional<std::int64_t> ScriptedPlatform::nextTime(std::int64_t limit) const
{
    std::optional<std::int64_t> best;
    if (!inputs_.empty() && inputs_.front().at <= limit) best = inputs_.front().at;
    for (const Timer& t : timers_) {
        if (!t.running || t.inHandler || t.due > limit) continue;
        if (!best || t.due < *best) best = t.due;
    }
    return best;
}

void ScriptedPlatform::fire(TimerId id)
{
    Timer& t = timers_[index(id)];
    // Like a window system's timer: the next tick keeps the rhythm when it is
    // on time, and after a long block an overdue timer fires once, then
    // counts a whole interval from now.
    t.due = (t.due + t.interval > now_) ? t.due + t.interval : now_ + t.interval;
    t.inHandler = true;
    try {
        if (sink_) sink_->timerTick(id);
    } catch (...) {
        timers_[index(id)].inHandler = false;
        throw;
    }
    t.inHandler = false;
}

bool ScriptedPlatform::dispatchOne(std::int64_t limit)
{
    const auto at = nextTime(limit);
    if (!at) return false;
    now_ = std::max(now_, *at);
    if (!inputs_.empty() && inputs_.front().at <= *at) {
        Input in = std::move(inputs_.front());
        inputs_.pop_front();
        in.fn();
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
            if (done()) return true;
            if (!dispatchOne(end)) break;
        }
    } catch (const ProcessEnded&) {
        return done();
    }
    if (!ended_) now_ = std::max(now_, end);
    return done();
}

void ScriptedPlatform::post(std::function<void()> input)
{
    inputs_.push_back({now_, seq_++, std::move(input)});
}

void ScriptedPlatform::perform(const std::function<void()>& fn)
{
    if (ended_) return;
    try {
        fn();
    } catch (const ProcessEnded&) {
    }
}

void ScriptedPlatform::yield()
{
    if (ended_) throw ProcessEnded{};
    // What is pending now, once each: the input queued so far and the timers
    // already due. Whatever those handlers cause waits for the next dispatch.
    std::vector<Input> pending;
    while (!inputs_.empty() && inputs_.front().at <= now_) {
        pending.push_back(std::move(inputs_.front()));
        inputs_.pop_front();
    }
    std::vector<TimerId> due;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (t.running && !t.inHandler && t.due <= now_) due.push_back(static_cast<TimerId>(i));
    }
    std::sort(due.begin(), due.end(),
              [this](TimerId a, TimerId b) { return timers_[index(a)].due < timers_[index(b)].due; });
    for (Input& in : pending) in.fn();
    for (TimerId id : due) {
        const Timer& t = timers_[index(id)];
        if (t.running && !t.inHandler && t.due <= now_) fire(id);
    }
}

void ScriptedPlatform::pause(int ms)
{
    pauses.emplace_back(now_, ms);
    now_ += ms;
}

void ScriptedPlatform::present()
{
    ++frames;
    if (onPresent) onPresent();
}

bool ScriptedPlatform::loadSound(SoundId id)
{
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

std::string ScriptedPlatform::get(std::string_view app, std::string_view section, std::string_view key) const
{
    const auto it = store.find(Key{app, section, key});
    return it == store.end() ? std::string{} : it->second;
}

void ScriptedPlatform::set(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value)
{
    store[Key{app, section, key}] = std::string(value);
}

std::string ScriptedPlatform::readSetting(std::string_view app, std::string_view section, std::string_view key)
{
    const auto it = unflushed_.find(Key{app, section, key});
    return it != unflushed_.end() ? it->second : get(app, section, key);
}

bool ScriptedPlatform::flushSettings()
{
    lastFlushFailed_ = failNextFlushes > 0;
    if (lastFlushFailed_) {
        --failNextFlushes;
        trace.push_back("flush failed");
        return false;
    }
    trace.push_back("flush");
    for (auto& [key, value] : unflushed_) store[key] = std::move(value);
    unflushed_.clear();
    return true;
}

bool ScriptedPlatform::writeSetting(std::string_view app, std::string_view section, std::string_view key,
                                    std::string_view value)
{
    if (ended_) throw std::logic_error("store written after the process ended");
    if (failNextWrites > 0) {
        --failNextWrites;
        return false;
    }
    unflushed_[Key{app, section, key}] = std::string(value);
    trace.push_back("write " + std::string(app) + "/" + std::string(section) + "/" + std::string(key) + "=" +
                    std::string(value));
    sectionsWritten.insert(std::string(app) + "/" + std::string(section));
    return true;
}

MessageAnswer ScriptedPlatform::messageBox(const MessageBoxRequest& request)
{
    boxes.push_back(request);
    trace.push_back("box " + request.title);
    if (!answers.empty()) {
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return request.defaultButton;
}

int ScriptedPlatform::random(int n)
{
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
    ended_ = true;
    trace.push_back("end");
    throw ProcessEnded{};
}

} // namespace test
