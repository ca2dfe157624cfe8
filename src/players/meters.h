// The player's meters: where every credit came from and went, kept with the
// record. They balance: the credit equals what was carried in, plus what was
// put in, less the bets, plus the game, feature and gamble wins, less the
// gamble losses.
#pragma once

#include <cstdint>

namespace machine {

struct Meters {
    std::int64_t carried = 0;      // credit the record held when its meters began
    std::int64_t innotes = 0;      // credits put in by notes
    std::int64_t incoins = 0;      // credits put in by coins
    std::int64_t totalbet = 0;     // credits bet on paid games
    std::int64_t linewins = 0;     // paid games' line wins
    std::int64_t scatterwins = 0;  // paid games' scatter wins
    std::int64_t featurewins = 0;  // the free games' wins
    std::int64_t gamblestaked = 0; // wins taken to the gamble and played
    std::int64_t gamblewon = 0;    // what won cards added to the stakes
    std::int64_t gamblelost = 0;   // stakes lost on the card
    std::int64_t collected = 0;    // played stakes collected

    // The credit the meters account for.
    std::int64_t credit() const
    {
        return carried + innotes + incoins - totalbet + linewins + scatterwins + featurewins + gamblewon -
               gamblelost;
    }
    bool balance(std::int64_t bank) const { return credit() == bank; }

    friend bool operator==(const Meters&, const Meters&) = default;
};

// The meters' store keys in order, with their fields.
template <class M, class Fn>
void forEachMeter(M& m, Fn&& fn)
{
    fn("carried", m.carried);
    fn("innotes", m.innotes);
    fn("incoins", m.incoins);
    fn("totalbet", m.totalbet);
    fn("linewins", m.linewins);
    fn("scatterwins", m.scatterwins);
    fn("featurewins", m.featurewins);
    fn("gamblestaked", m.gamblestaked);
    fn("gamblewon", m.gamblewon);
    fn("gamblelost", m.gamblelost);
    fn("collected", m.collected);
}

} // namespace machine
