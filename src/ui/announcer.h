// What a screen reader is told as the machine plays: a game's result, a
// card's, the free games' start and end, a refusal, autoplay switched, credit
// put in, the sound switched on or off. Read from what the cabinet shows (and
// the sound, which the player hears) and the machine's mode after each event,
// comparing it with what was shown before; it never asks the machine anything
// the player could not see or hear.
#pragma once

#include <QString>
#include <string>

#include "machine/machinemode.h"

namespace machine {
class vorel;
}

namespace ui {

class Announcer {
public:
    // What changed since the last call, as one sentence or more; "" when
    // there is nothing to tell. The first call only takes the state in.
    QString follow(const machine::vorel& m);

private:
    struct Seen {
        machine::Mode mode = machine::Mode::Idle;
        bool autoplay = false;
        bool notice = false;
        bool sound = false;
        std::string credit;
    };
    bool started_ = false;
    Seen seen_;
};

} // namespace ui
