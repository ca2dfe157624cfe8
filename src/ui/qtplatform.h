// The machine's platform in the Qt window: the ten timers on QTimer, the
// machine's next step on a precise deadline, the store on disk, sound through
// the game's own mixer, message boxes, one random generator for the run, the
// screen and the end of the process.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>
#include <functional>

#include "base/platform.h"
#include "base/random.h"
#include "ui/settingsstore.h"
#include "ui/soundoutput.h"

class QWidget;

namespace ui {

class QtPlatform final : public QObject, public machine::Platform {
    Q_OBJECT
public:
    // The store keeps its files in `storeFolder`.
    explicit QtPlatform(const QString& storeFolder, QObject* parent = nullptr);

    // What the window does after each event the platform dispatches (a
    // timer tick): show what changed. And how it puts a frame on screen now.
    void setFrameHooks(std::function<void()> afterEvent, std::function<void()> presentNow);
    // What showing and unloading a secondary window does.
    void setWindowHooks(std::function<void(machine::WindowId)> show, std::function<void(machine::WindowId)> unload)
    {
        showWindow_ = std::move(show);
        unloadWindow_ = std::move(unload);
    }
    // The window that message boxes belong to.
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

    // How many times a timer has ticked into the machine.
    int ticks(machine::TimerId id) const { return ticks_[index(id)]; }
    bool timerRunning(machine::TimerId id) const { return timers_[index(id)].isActive(); }
    SettingsStore& store() { return store_; }

    void attach(machine::TimerSink& sink) override { sink_ = &sink; }
    void startTimer(machine::TimerId id, int intervalMs) override;
    void stopTimer(machine::TimerId id) override;
    void scheduleStep(int ms) override;
    void present() override;
    // When the pending step is due; none when no step is pending.
    std::optional<std::chrono::steady_clock::time_point> stepDeadline() const;
    bool loadSound(machine::SoundId id) override { return sound_.load(id); }
    void playSound(machine::SoundId id, bool looped) override { sound_.play(id, looped); }
    void stopSound() override { sound_.stop(); }
    void setSoundVolume(int percent) override { sound_.setVolume(percent); }
    std::string readSetting(std::string_view app, std::string_view section, std::string_view key) override
    {
        return store_.read(app, section, key);
    }
    bool writeSetting(std::string_view app, std::string_view section, std::string_view key,
                      std::string_view value) override
    {
        return store_.write(app, section, key, value);
    }
    bool flushSettings() override;
    bool flushSettingsOf(std::string_view app) override;
    std::string storeProblem() override { return store_.problem(); }
    std::string storeFindings(std::string_view app) override;
    std::string keepStoreCopy(std::string_view app) override { return store_.keepCopy(app); }
    // What is called around each flush of the store (the kill test journals
    // the records it expects from them): before, and after with its outcome.
    void setStoreHooks(std::function<void()> before, std::function<void(bool)> after)
    {
        beforeFlush_ = std::move(before);
        afterFlush_ = std::move(after);
    }
    machine::MessageAnswer messageBox(const machine::MessageBoxRequest& request) override;
    int random(int n) override;
    // The run's draws from `seed` instead of the device's: the window's
    // tests play the same games every time.
    void seedRandom(std::uint64_t seed) { random_ = machine::Random(seed); }
    std::int64_t clockSeconds() override;
    machine::ScreenSize screenSize() override;
    void showWindow(machine::WindowId id) override
    {
        if (showWindow_) showWindow_(id);
    }
    void unloadWindow(machine::WindowId id) override
    {
        if (unloadWindow_) unloadWindow_(id);
    }
    [[noreturn]] void endProcess() override;
    // What runs last, just before the process ends (the game lets go of its
    // one-copy lock there).
    void setBeforeEnd(std::function<void()> beforeEnd) { beforeEnd_ = std::move(beforeEnd); }

private:
    static std::size_t index(machine::TimerId id) { return static_cast<std::size_t>(id); }
    void tick(machine::TimerId id);
    void step();

    machine::TimerSink* sink_ = nullptr;
    std::array<QTimer, machine::kTimerCount> timers_;
    std::array<int, machine::kTimerCount> ticks_{};
    std::function<void()> afterEvent_;
    std::function<void()> presentNow_;
    QPointer<QWidget> dialogParent_;
    SettingsStore store_;
    SoundOutput sound_;
    std::function<void(machine::WindowId)> showWindow_;
    std::function<void(machine::WindowId)> unloadWindow_;
    std::function<void()> beforeFlush_;
    std::function<void(bool)> afterFlush_;
    std::function<void()> beforeEnd_;
    machine::Random random_{machine::Random::deviceSeed()};
    QTimer step_;
    std::optional<std::chrono::steady_clock::time_point> stepDeadline_;
    // When the last step that came was due: the next one counts from there.
    std::optional<std::chrono::steady_clock::time_point> lastStep_;
};

} // namespace ui
