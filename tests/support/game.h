// A machine on the scripted platform, driven the way a player drives it:
// press a face, let time run, read the meters.
#pragma once

#include <string>

#include "machine/vorel.h"
#include "support/scriptedplatform.h"
#include "support/record.h"

namespace test {

struct Game {
    ScriptedPlatform platform;
    machine::vorel m{platform};

    machine::MachineState& s() { return m.s; }

    // Puts a player record into the store before start-up.
    void storePlayer(int slot, std::string_view key, std::string_view value)
    {
        platform.set(test::kRecordApp, "player" + std::to_string(slot), key, value);
    }

    void start() { platform.perform([this] { m.Form_Load(); }); }

    // Mouse on a control: the press, the release, the click.
    void press(machine::Control& c) { platform.post([this, &c] { m.mouseDown(c); }, "press " + label(c)); }
    void release(machine::Control& c) { platform.post([this, &c] { m.mouseUp(c); }, "release " + label(c)); }
    void click(machine::Control& c) { platform.post([this, &c] { m.click(c); }, "click " + label(c)); }
    // Press and release, as a quick click on a face.
    void tap(machine::Control& c)
    {
        press(c);
        release(c);
    }
    void key(int ascii)
    {
        platform.post(
            [this, ascii] {
                int k = ascii;
                m.keyPress(k);
            },
            "key " + std::to_string(ascii));
    }
    void menu(machine::MenuItem& item) { platform.post([this, &item] { m.menuClick(item); }, item.name); }
    void closeWindow() { platform.post([this] { m.closeRequest(); }, "close"); }

    void run(std::int64_t ms) { platform.run(ms); }
    // Lets what the machine is in the middle of run to its end: a game's
    // spin and its feature's opening, a card being uncovered, a loss shown.
    bool settle(std::int64_t maxMs = 60000)
    {
        platform.run(0); // what was pressed first
        return platform.runUntil(
            [this] { return m.waiting() == machine::Wait::None && m.mode() != machine::Mode::Game; }, maxMs);
    }

    static std::string label(const machine::Control& c)
    {
        return c.index() ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
    }
};

} // namespace test
