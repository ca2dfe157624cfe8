// The machine's mode, the transitions between modes, and the one gate that
// every input which could start a game, move money or leave the cabinet asks
// first. What a control looks like is drawn from the same gate, so a control
// looks live exactly when a press on it would run.
#pragma once

#include <cstdint>
#include <string_view>

namespace machine {

enum class Mode : std::uint8_t {
    Idle,       // nothing at stake: the next game, credit, the menus
    Game,       // a paid game, from its press to its credited win
    WinOffered, // the last win is credited and offered to the gamble
    Gamble,     // the gamble panel is open, its stake out of the credit
    GambleBusy, // the gamble is uncovering a drawn card or showing a loss
    Feature,    // a granted feature, from its grant to the credit of its winnings
    Review,     // the payline review screen
    Window,     // a secondary window (options, pay table, History, About) is open
};
inline constexpr int kModeCount = 8;

enum class Action : std::uint8_t {
    Play,        // the player starts a paid game: a BET face or the space bar
    AutoPress,   // autoplay starts the next paid game
    AutoOn,      // switch autoplay on
    AutoOff,     // switch autoplay off
    Lines,       // choose the lines played
    Note,        // put in a note
    Coin,        // drop a coin
    GambleEnter, // take the offered win to the gamble
    GambleBet,   // bet the stake on a colour or a suit
    Collect,     // take the stake home
    Review,      // open the payline review screen
    Reviewing,   // point at the line markers, or leave the review
    Window,      // open the options window, the pay table, History or About
    Exit,        // close the window or choose Exit
    Mute,        // switch the sound on or off (the M key)
};
inline constexpr int kActionCount = 15;

// The rules: at most one game at a time; while autoplay runs, it alone
// starts games and everything but credit and AUTO OFF waits; no paid game
// while a gamble is open or a feature is granted; nothing leaves the cabinet
// while money is at stake; credit goes in whenever the cabinet is on view,
// but a note not during the free games; the way out is always open; the
// sound may be switched whenever the cabinet has the keyboard.
constexpr bool permits(Mode mode, Action action, bool autoplay)
{
    const bool settled = mode == Mode::Idle || mode == Mode::WinOffered;
    const bool onView = mode != Mode::Review && mode != Mode::Window;
    switch (action) {
    case Action::Play:
    case Action::Lines:
    case Action::Review:
    case Action::Window: return settled && !autoplay;
    case Action::AutoPress: return settled && autoplay;
    case Action::AutoOn: return (settled || mode == Mode::Game) && !autoplay;
    case Action::AutoOff: return autoplay;
    case Action::Note: return onView && mode != Mode::Feature;
    case Action::Coin: return onView;
    case Action::GambleEnter: return mode == Mode::WinOffered && !autoplay;
    case Action::GambleBet:
    case Action::Collect: return mode == Mode::Gamble;
    case Action::Reviewing: return mode == Mode::Review;
    case Action::Exit: return true;
    case Action::Mute: return mode != Mode::Window;
    }
    return false;
}

// Where each mode may go next. A paid game ends idle, with its win offered or
// with its feature granted; a feature ends idle or with its winnings offered;
// the review screen and the secondary windows return to where they were
// opened from (a secondary window may also withdraw the offer).
constexpr bool allowedTransition(Mode from, Mode to)
{
    switch (from) {
    case Mode::Idle:
        return to == Mode::Game || to == Mode::WinOffered || to == Mode::Review || to == Mode::Window;
    case Mode::Game: return to == Mode::Idle || to == Mode::WinOffered || to == Mode::Feature;
    case Mode::WinOffered:
        return to == Mode::Idle || to == Mode::Game || to == Mode::Gamble || to == Mode::Review ||
               to == Mode::Window;
    case Mode::Gamble: return to == Mode::GambleBusy || to == Mode::Idle;
    case Mode::GambleBusy: return to == Mode::Gamble || to == Mode::Idle;
    case Mode::Feature: return to == Mode::Idle || to == Mode::WinOffered;
    case Mode::Review:
    case Mode::Window: return to == Mode::Idle || to == Mode::WinOffered;
    }
    return false;
}

constexpr std::string_view modeName(Mode mode)
{
    switch (mode) {
    case Mode::Idle: return "idle";
    case Mode::Game: return "game";
    case Mode::WinOffered: return "win offered";
    case Mode::Gamble: return "gamble";
    case Mode::GambleBusy: return "gamble busy";
    case Mode::Feature: return "feature";
    case Mode::Review: return "payline review";
    case Mode::Window: return "secondary window";
    }
    return "?";
}

} // namespace machine
