// The gate, mode by mode, as a player would state the rules: what each press
// may do while the machine is idle, playing, offering a win, gambling,
// uncovering a card, running the free games, showing the paylines or behind a
// secondary window, with autoplay off and on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "machine/machinemode.h"

namespace {

using machine::Action;
using machine::Mode;

struct GateCase {
    Mode mode;
    bool autoplay;
    std::set<Action> allowed; // everything else is refused
};

void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << machine::modeName(c.mode) << (c.autoplay ? ", autoplay on" : ", autoplay off");
}

// Credit, the sound switch and the way out are open whenever the cabinet is
// on view (a note not during the free games); AUTO OFF whenever autoplay runs.
const std::set<Action> kAlwaysOnView{Action::Note, Action::Coin, Action::Exit, Action::Mute};

std::set<Action> with(std::set<Action> base, std::initializer_list<Action> more)
{
    base.insert(more);
    return base;
}

const GateCase kCases[] = {
    // Nothing at stake: play, choose lines, start autoplay, look at the
    // paylines or a window.
    {Mode::Idle, false,
     with(kAlwaysOnView, {Action::Play, Action::Lines, Action::AutoOn, Action::Review, Action::Window})},
    // Autoplay alone presses; the player may only stop it and put in credit.
    {Mode::Idle, true, with(kAlwaysOnView, {Action::AutoPress, Action::AutoOff})},
    // During a game: credit, and autoplay may be switched on for after it.
    {Mode::Game, false, with(kAlwaysOnView, {Action::AutoOn})},
    {Mode::Game, true, with(kAlwaysOnView, {Action::AutoOff})},
    // A win offered: everything idle allows, and the gamble.
    {Mode::WinOffered, false,
     with(kAlwaysOnView,
          {Action::Play, Action::Lines, Action::AutoOn, Action::Review, Action::Window, Action::GambleEnter})},
    {Mode::WinOffered, true, with(kAlwaysOnView, {Action::AutoPress, Action::AutoOff})},
    // The gamble open: bet or collect, nothing else that moves money.
    {Mode::Gamble, false, with(kAlwaysOnView, {Action::GambleBet, Action::Collect})},
    {Mode::Gamble, true, with(kAlwaysOnView, {Action::GambleBet, Action::Collect, Action::AutoOff})},
    // A card being uncovered: no bet and no collect until it shows.
    {Mode::GambleBusy, false, kAlwaysOnView},
    {Mode::GambleBusy, true, with(kAlwaysOnView, {Action::AutoOff})},
    // The free games: a coin, but no note; AUTO OFF for after the feature.
    {Mode::Feature, false, {Action::Coin, Action::Exit, Action::Mute}},
    {Mode::Feature, true, {Action::Coin, Action::Exit, Action::Mute, Action::AutoOff}},
    // The payline screen: the markers, the sound switch and the way back.
    {Mode::Review, false, {Action::Reviewing, Action::Exit, Action::Mute}},
    {Mode::Review, true, {Action::Reviewing, Action::Exit, Action::Mute, Action::AutoOff}},
    // Behind a secondary window (it has the keyboard): only the way out.
    {Mode::Window, false, {Action::Exit}},
    {Mode::Window, true, {Action::Exit, Action::AutoOff}},
};

class Gate : public ::testing::TestWithParam<GateCase> {};

TEST_P(Gate, PermitsExactlyWhatThePlayerMayDo)
{
    const GateCase& c = GetParam();
    for (int a = 0; a < machine::kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        EXPECT_EQ(machine::permits(c.mode, action, c.autoplay), c.allowed.count(action) == 1) << "action " << a;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Gate, ::testing::ValuesIn(kCases));

TEST(Gate, EveryModeIsInTheTable)
{
    std::set<std::pair<int, bool>> seen;
    for (const GateCase& c : kCases) seen.insert({static_cast<int>(c.mode), c.autoplay});
    EXPECT_EQ(seen.size(), 2U * machine::kModeCount);
}

// The transitions a player goes through, each allowed; and a few that would
// skip a step, each refused.
TEST(Gate, TransitionsFollowThePlay)
{
    const std::vector<std::pair<Mode, Mode>> played = {
        {Mode::Idle, Mode::Game},           {Mode::Game, Mode::WinOffered},    {Mode::WinOffered, Mode::Gamble},
        {Mode::Gamble, Mode::GambleBusy},   {Mode::GambleBusy, Mode::Gamble},  {Mode::Gamble, Mode::Idle},
        {Mode::GambleBusy, Mode::Idle},     {Mode::Game, Mode::Feature},       {Mode::Feature, Mode::WinOffered},
        {Mode::Feature, Mode::Idle},        {Mode::Idle, Mode::Review},        {Mode::Review, Mode::Idle},
        {Mode::WinOffered, Mode::Window},   {Mode::Window, Mode::WinOffered},  {Mode::Game, Mode::Idle},
        {Mode::WinOffered, Mode::Game},     {Mode::Idle, Mode::WinOffered},
    };
    for (const auto& [from, to] : played)
        EXPECT_TRUE(machine::allowedTransition(from, to)) << machine::modeName(from) << " -> " << machine::modeName(to);
    const std::vector<std::pair<Mode, Mode>> skipping = {
        {Mode::Idle, Mode::Gamble},   {Mode::Idle, Mode::Feature},      {Mode::Game, Mode::Gamble},
        {Mode::Gamble, Mode::Game},   {Mode::Feature, Mode::Game},      {Mode::Review, Mode::Window},
        {Mode::Window, Mode::Gamble}, {Mode::GambleBusy, Mode::Window},
    };
    for (const auto& [from, to] : skipping)
        EXPECT_FALSE(machine::allowedTransition(from, to)) << machine::modeName(from) << " -> " << machine::modeName(to);
}

} // namespace
