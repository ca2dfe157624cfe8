// The machine's mode, and the one gate that every input which could start a
// game, move money or leave the cabinet asks first. The controls' enabled
// flags say what the player sees; the mode decides what may run.
#pragma once

#include <cstdint>
#include <string_view>

namespace machine {

enum class Mode : std::uint8_t {
    Idle,       // nothing at stake: the next game, credit, the menus
    Game,       // a paid game, from its press to the end of its command
    WinOffered, // the last win is credited and offered to the gamble
    Gamble,     // the gamble panel is open, its stake out of the credit
    GambleBusy, // the gamble is opening, uncovering a drawn card or showing a loss
    Feature,    // a granted feature, from its grant to the credit of its winnings
    Review,     // the payline review screen
    Window,     // a secondary window (options, pay table, About) is open
};

enum class Action : std::uint8_t {
    Play,         // start a paid game: a BET face, the space bar, autoplay's press
    AutoOn,       // switch autoplay on
    AutoOff,      // switch autoplay off
    Lines,        // choose the lines played
    Note,         // put in a note
    Coin,         // drop a coin
    GambleEnter,  // take the offered win to the gamble
    GambleBet,    // bet on a colour or a suit, or collect
    Review,       // open the payline review screen
    Reviewing,    // point at the line markers, or leave the review
    Window,       // open the options window, the pay table or the About box
    Exit,         // close the window or choose Exit
};

// The rules: at most one game at a time; no paid game and no autoplay start
// while a gamble is open or a feature is granted; nothing leaves the cabinet
// while money is at stake; credit goes in at any time the cabinet takes
// input, but a note not during the free games.
constexpr bool permits(Mode mode, Action action)
{
    const bool settled = mode == Mode::Idle || mode == Mode::WinOffered;
    switch (action) {
    case Action::Play:
    case Action::Review:
    case Action::Window: return settled;
    case Action::AutoOn: return settled || mode == Mode::Game;
    case Action::Lines: return settled || mode == Mode::Review;
    case Action::Note: return mode != Mode::Feature && mode != Mode::Window;
    case Action::Coin: return mode != Mode::Window;
    case Action::GambleEnter: return mode == Mode::WinOffered;
    case Action::GambleBet: return mode == Mode::Gamble;
    case Action::Reviewing: return mode == Mode::Review;
    case Action::AutoOff:
    case Action::Exit: return true;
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
