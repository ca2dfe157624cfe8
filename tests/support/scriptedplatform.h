// A platform for tests: a virtual clock with an event queue, so the machine
// runs headless, fast and deterministically. It keeps the store in memory,
// records sounds, message boxes and presented frames, answers message boxes
// from a script and serves chosen random draws.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/platform.h"

namespace test {

using machine::MessageAnswer;
using machine::MessageBoxRequest;
using machine::SoundId;
using machine::TimerId;

// Thrown by endProcess: the process is gone, nothing more of it runs.
struct ProcessEnded {};

class ScriptedPlatform : public machine::Platform {
public:
    // ---- the clock -----------------------------------------------------
    std::int64_t now() const { return now_; }

    // Lets `ms` milliseconds pass, dispatching queued input and timer ticks
    // in time order. Returns early if the process ends.
    void run(std::int64_t ms);
    // Runs until `done()` holds (checked after each dispatch) or `maxMs` has
    // passed; returns whether it held.
    bool runUntil(const std::function<bool()>& done, std::int64_t maxMs);

    // Queues input to be handled at the current time (at the next dispatch).
    // `label` names it in `dispatching` while it runs.
    void post(std::function<void()> input, std::string label = "input");
    // Runs `fn` now, as the window would for an event; absorbs the end of the
    // process.
    void perform(const std::function<void()>& fn);

    bool timerRunning(TimerId id) const { return timers_[index(id)].running; }
    bool ended() const { return ended_; }

    // What is being handled now, outermost first: the labels of the inputs
    // "timer <n>" for the ticks and "step" for the machine's steps, nested
    // where a message box runs the clock inside a handler; and a
    // number that tells each dispatch apart.
    std::vector<std::string> dispatching;
    std::vector<std::uint64_t> dispatchIds;

    // A kill: after this many more calls into the platform (a step asked
    // for, a frame presented, a store write or flush, a draw) the process is
    // gone at once,
    // whatever it was doing; negative: never.
    int killAfterCalls = -1;
    bool killed() const { return killed_; }
    // A kill now, between two events: what was written but not flushed is lost.
    void kill();

    // ---- what the machine did -----------------------------------------
    // Every outward effect in order: "play RESOURCE_ID_117", "loop ...",
    // "stop", "write zovev/player3/bank=25", "box <title>", "end".
    std::vector<std::string> trace;
    struct SoundEvent {
        std::int64_t at;
        std::optional<SoundId> id; // empty: stop
        bool looped;
    };
    std::vector<SoundEvent> sounds;
    std::optional<SoundId> playing; // the one voice
    int volume = -1;                // the master volume last set; -1 before any
    std::set<SoundId> failingSounds; // these fail to load

    std::vector<MessageBoxRequest> boxes;
    std::deque<MessageAnswer> answers; // consumed in order; default Ok / the box's default
    // Runs while a box waits for its answer, as a desktop's modal box runs
    // the window's loop (e.g. `run(ms)`: the timers tick behind the box).
    std::function<void(const MessageBoxRequest&)> whileBoxOpen;

    int frames = 0;                        // present() calls
    std::function<void()> onPresent;       // e.g. to sample the reels per frame
    std::vector<std::pair<std::int64_t, int>> pauses; // the steps asked for: (time, ms)
    bool stepPending() const { return step_.has_value(); }

    // ---- the store -------------------------------------------------------
    // Writes are gathered until flushSettings puts them all in `store` at
    // once, as the desktop store does; a kill in between loses them.
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, std::string> store;
    std::map<Key, std::string> unflushed;
    int failNextWrites = 0; // this many writes fail, then the store works
    // This many flushes fail, with `brokenReason`, then the store works;
    // what was written meanwhile waits for a flush that works.
    int failNextFlushes = 0;
    std::string brokenReason = "/home/player/.config/vorel: the folder is read-only";
    std::string get(std::string_view app, std::string_view section, std::string_view key) const;
    void set(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    std::set<std::string> sectionsWritten;

    // ---- randomness --------------------------------------------------------
    std::deque<int> draws; // served first, in order; then a fixed-seed generator
    std::function<int(int)> drawSource; // if set, used after `draws` runs out

    machine::ScreenSize screen{1024, 768};

    // ---- Platform ----------------------------------------------------------
    void attach(machine::TimerSink& sink) override { sink_ = &sink; }
    void startTimer(TimerId id, int intervalMs) override;
    void stopTimer(TimerId id) override;
    void scheduleStep(int ms) override;
    void present() override;
    bool loadSound(SoundId id) override;
    void playSound(SoundId id, bool looped) override;
    void stopSound() override;
    void setSoundVolume(int percent) override;
    std::string readSetting(std::string_view app, std::string_view section, std::string_view key) override;
    bool writeSetting(std::string_view app, std::string_view section, std::string_view key,
                      std::string_view value) override;
    bool flushSettings() override;
    std::string storeProblem() override { return lastFlushFailed_ ? brokenReason : std::string{}; }
    MessageAnswer messageBox(const MessageBoxRequest& request) override;
    int random(int n) override;
    // The virtual clock on a fixed day.
    std::int64_t clockSeconds() override { return kEpoch + now_ / 1000; }
    static constexpr std::int64_t kEpoch = 1765000000;
    machine::ScreenSize screenSize() override { return screen; }
    void showWindow(machine::WindowId id) override
    {
        openWindows.insert(id);
        trace.push_back("show window " + std::to_string(static_cast<int>(id)));
    }
    void unloadWindow(machine::WindowId id) override
    {
        openWindows.erase(id);
        trace.push_back("unload window " + std::to_string(static_cast<int>(id)));
    }
    std::set<machine::WindowId> openWindows;
    [[noreturn]] void endProcess() override;

private:
    struct Timer {
        bool running = false;
        int interval = 0;
        std::int64_t due = 0;
        bool inHandler = false;
    };
    struct Input {
        std::int64_t at;
        std::uint64_t seq;
        std::function<void()> fn;
        std::string label;
    };
    void handle(Input& in);
    // Counts down to a kill; throws when it comes.
    void call();
    static std::size_t index(TimerId id) { return static_cast<std::size_t>(id); }
    // The earliest pending item at or before `limit`: an input (first) or a
    // timer; returns its time.
    std::optional<std::int64_t> nextTime(std::int64_t limit) const;
    bool dispatchOne(std::int64_t limit);
    void fire(TimerId id);

    machine::TimerSink* sink_ = nullptr;
    std::int64_t now_ = 0;
    std::array<Timer, machine::kTimerCount> timers_{};
    std::optional<std::int64_t> step_; // when the machine's next step is due
    std::deque<Input> inputs_;
    std::uint64_t seq_ = 0;
    bool ended_ = false;
    bool killed_ = false;
    std::mt19937_64 rng_{12345};
    bool lastFlushFailed_ = false;
};

} // namespace test
