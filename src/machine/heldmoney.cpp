// Every movement of the player's money, with its meters and statistics.
#include "machine/heldmoney.h"

#include <algorithm>

#include "base/checked.h"
#include "machine/machinestate.h"

namespace machine {

// Starts from the triggering win, already counted in `total`, and adds the first `freespin` free
// games' wins, with `freespin` clamped to 0..kFreeGames. Example: a triggering win of 50 and free
// games winning 10, 0 and 30 give 90 at `freespin` 3; 0 or a negative value gives 50.
std::int64_t Money::featureWonBy(int freespin) const
{
    std::int64_t won = featureCounted_;
    const int games = std::clamp(freespin, 0, kFreeGames);
    for (int n = 0; n < games; ++n) won += featureGames_[static_cast<std::size_t>(n)];
    return won;
}

void Money::holdCoin(std::int32_t credits)
{
    coin_ = credits;
}

// The coin stays held if the credit cannot take it, and a later `settle` tries again.
void Money::landCoin(MachineState& s)
{
    settleCoin(s);
}

bool Money::creditNote(MachineState& s, std::int32_t credits)
{
    // When the credit refuses the note, the invested total and the `innotes` meter are left
    // untouched as well.
    if (!checked::add(s.bank, credits)) return false;
    checked::add(s.amountinvested, credits);
    meters_.innotes += credits;
    return true;
}

void Money::stake(MachineState& s, std::int32_t bet)
{
    checked::add(s.wager, bet);
    checked::add(s.games, 1);
    checked::sub(s.bank, bet);
    meters_.totalbet += bet;
}

// The win enters `total` and the line and scatter meters as soon as it is decided; `bank` receives
// it only in `creditWin`.
void Money::holdWin(MachineState& s, std::int32_t linewin, std::int32_t scatterwin)
{
    const std::int32_t win = linewin + scatterwin;
    checked::add(s.total, win);
    meters_.linewins += linewin;
    meters_.scatterwins += scatterwin;
    win_ = win;
}

// Only the triggering win is counted now; the free games' part reaches `total` and `featurewins`
// in `settleFeature`. The sum is taken in 64 bits, so `checked::set` can test it against
// `feature_`'s range. Example: a win of 100 and games of 20, 0 and 40 give `feature_` 160 and
// `featureCounted_` 100.
void Money::grantFeature(MachineState& s, std::int32_t linewin, std::int32_t scatterwin, const FreeGameWins& games)
{
    const std::int32_t win = linewin + scatterwin;
    checked::add(s.total, win);
    meters_.linewins += linewin;
    meters_.scatterwins += scatterwin;
    std::int64_t whole = win;
    for (const std::int32_t game : games) whole += game;
    if (!checked::set(feature_, whole)) return;
    featureCounted_ = win;
    featureGames_ = games;
}

void Money::creditWin(MachineState& s)
{
    settleWin(s);
}

std::int32_t Money::creditFeature(MachineState& s)
{
    // Read before `settleFeature` zeroes `feature_`; `offered_` makes the next `stakeGamble` take
    // this amount instead of the game's win.
    const std::int32_t credited = feature_;
    offered_ = credited;
    settleFeature(s);
    return credited;
}

bool Money::stakeGamble(MachineState& s, std::int32_t win)
{
    const std::int32_t amount = offered_ > 0 ? offered_ : win;
    // The offer ends even when the debit below fails.
    offered_ = 0;
    if (!checked::sub(s.bank, amount)) return false;
    // The entry amount is already in `total`, so `settleStake` adds only what the cards add to it.
    stake_ = stakeCounted_ = amount;
    stakePlayed_ = false;
    return true;
}

// `gamblestaked` gains the stake once per gamble, at its first card. A stake of 50 doubled to 100
// does not add 100 more on the next card.
void Money::cardPlayed()
{
    if (stakePlayed_) return;
    stakePlayed_ = true;
    meters_.gamblestaked += stake_;
}

void Money::gambleWon(MachineState&, int factor)
{
    cardPlayed();
    const std::int32_t before = stake_;
    checked::mul(stake_, factor);
    // The meter takes only the gain: a stake of 50 at factor 4 becomes 200, and `gamblewon` grows
    // by 150.
    meters_.gamblewon += stake_ - before;
}

void Money::gambleLost(MachineState& s)
{
    cardPlayed();
    meters_.gamblelost += stake_;
    stake_ = 0;
    settleStake(s); // nothing comes back
}

void Money::collect(MachineState& s)
{
    settleStake(s);
}

void Money::settle(MachineState& s)
{
    // Each part stays held if the credit cannot take it.
    settleCoin(s);
    settleWin(s);
    settleFeature(s);
    settleStake(s);
}

void Money::settleCoin(MachineState& s)
{
    if (coin_ && checked::add(s.bank, coin_)) {
        checked::add(s.amountinvested, coin_);
        meters_.incoins += coin_;
        coin_ = 0;
    }
}

void Money::settleWin(MachineState& s)
{
    if (win_ && checked::add(s.bank, win_)) win_ = 0;
}

void Money::settleFeature(MachineState& s)
{
    if (checked::add(s.bank, feature_)) {
        // Only the free games' part is added, because the triggering win was counted at the grant:
        // 160 held with 100 counted adds 60.
        checked::add(s.total, std::int64_t{feature_} - featureCounted_);
        meters_.featurewins += std::int64_t{feature_} - featureCounted_;
        feature_ = featureCounted_ = 0;
        featureGames_ = {};
    }
}

// The stake comes back when the gamble is collected (or the machine closes);
// a lost stake is already 0 and leaves the statistic alone.
void Money::settleStake(MachineState& s)
{
    // A lost stake credits nothing and only clears the counters.
    if (stake_ == 0) {
        stakeCounted_ = 0;
        stakePlayed_ = false;
    } else if (checked::add(s.bank, stake_)) {
        // A stake of 50 doubled to 100 adds 50 to `total`; one collected without a card adds 0.
        checked::add(s.total, std::int64_t{stake_} - stakeCounted_);
        if (stakePlayed_) meters_.collected += stake_;
        stake_ = stakeCounted_ = 0;
        stakePlayed_ = false;
    }
}

} // namespace machine
