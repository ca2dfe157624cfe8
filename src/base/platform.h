// The machine's one door to the outside world: time, sound, the per-user
// settings store, message boxes, randomness, the screen and the process.
// The Qt window implements it for play; a scripted platform with a virtual
// clock implements it for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/sounds.h"

namespace machine {

// The main window's ten timers.
enum class TimerId : std::uint8_t {
    Timer1,          // 200 ms, winning-line flasher
    Timer2,          // 200 ms, scatter animation
    Timer4,          // 100 ms, feature symbol animation
    tmrtick,         // 100 ms, autoplay's tick counter
    Timerwincounter, // 10 ms, win count-up
    Timerfeature,    // 1000 ms, free-game pacing
    tmrautospin,     // 100 ms, autoplay press
    tmrcoins,        // 100 ms, coin drop
    tmrshowbuttons,  // 200 ms, face restorer, always running
    tmrmovefish,     // 100 ms, swimming fish during the feature
};
inline constexpr int kTimerCount = 10;

enum class MessageIcon : std::uint8_t { Information, Critical, Exclamation, Question };
enum class MessageButtons : std::uint8_t { Ok, YesNo };
enum class MessageAnswer : std::uint8_t { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text; // lines separated by "\r"
    std::string title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultButton = MessageAnswer::Ok;
    // What the Yes and No buttons say they do ("Try again", "Quit without
    // saving"); empty: Yes and No.
    std::string yesCaption;
    std::string noCaption;
};

// The secondary windows that hang off the main one.
enum class WindowId : std::uint8_t { Options, PayTable, About, History };
inline constexpr int kWindowCount = 4;

struct ScreenSize {
    int width = 0; // pixels
    int height = 0;
};

// What the platform calls back into, on the user-interface thread: a timer
// tick, and the machine's next step coming due.
class TimerSink {
public:
    virtual void timerTick(TimerId id) = 0;
    virtual void stepDue() = 0;

protected:
    ~TimerSink() = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The sink that receives timer ticks; set once, by the main window.
    virtual void attach(TimerSink& sink) = 0;

    // Time. A running timer fires at most once per interval; when the window
    // was busy an overdue timer fires once, not once per missed interval, and
    // a timer's handler is never re-entered by its own timer.
    virtual void startTimer(TimerId id, int intervalMs) = 0;
    virtual void stopTimer(TimerId id) = 0;
    // The machine never sleeps: where its rules wait (a spin frame, a card
    // being uncovered, the feature's opening) it asks for its next step
    // instead, and the window goes on taking input, drawing and playing
    // meanwhile. The sink's stepDue runs `ms` after the previous step's
    // deadline while the steps keep up, so a run of waits takes the sum of
    // its lengths; a step that comes late counts its wait from now. At most
    // one step is pending: a new one replaces it.
    virtual void scheduleStep(int ms) = 0;
    // A frame of an animation is complete (a spin frame, a card frame).
    virtual void present() = 0;

    // Sound: one voice; a new sound replaces the one playing.
    virtual bool loadSound(SoundId id) = 0;
    virtual void playSound(SoundId id, bool looped) = 0;
    virtual void stopSound() = 0;
    // The master volume, in percent (0..100), for every sound from now on and
    // the one playing.
    virtual void setSoundVolume(int percent) = 0;

    // The per-user settings store: text values by application, section and
    // key; a missing key reads as "". Writes may be gathered until
    // flushSettings, which puts everything written so far safely in the store
    // (a process killed at any moment leaves the old record or the new one)
    // and reports whether it got there.
    virtual std::string readSetting(std::string_view app, std::string_view section, std::string_view key) = 0;
    virtual bool writeSetting(std::string_view app, std::string_view section, std::string_view key,
                              std::string_view value) = 0;
    virtual bool flushSettings() = 0;
    // Why the last flushSettings failed, for the player: the store's folder
    // and the reason ("" when it did not fail).
    virtual std::string storeProblem() = 0;
    // flushSettings for one application's values only, so that one file's
    // trouble is not another's.
    virtual bool flushSettingsOf(std::string_view) { return flushSettings(); }
    // What was wrong with an application's stored file when it was read, for
    // the player, one finding a line; "" when it read cleanly.
    virtual std::string storeFindings(std::string_view) { return {}; }
    // Keeps an application's stored file as it was read in a dated copy
    // beside it, before anything replaces it; returns where the copy is, or
    // "" when it could not be made (storeProblem says why).
    virtual std::string keepStoreCopy(std::string_view) { return {}; }

    // A modal message box; returns the button chosen.
    virtual MessageAnswer messageBox(const MessageBoxRequest& request) = 0;

    // A uniform integer in [0, n), n >= 1.
    virtual int random(int n) = 0;

    // The time of day, in seconds since 1970 (UTC): when a game settled.
    virtual std::int64_t clockSeconds() = 0;

    virtual ScreenSize screenSize() = 0;

    // Secondary windows: created and shown at the screen's top-left corner
    // (the main window disables itself meanwhile), and destroyed. Their
    // contents are the machine's models, reached through the main window.
    virtual void showWindow(WindowId id) = 0;
    virtual void unloadWindow(WindowId id) = 0;

    // Ends the process at once: nothing of the machine runs after it.
    [[noreturn]] virtual void endProcess() = 0;
};

} // namespace machine
