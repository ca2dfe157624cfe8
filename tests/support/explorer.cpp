// The random-play explorer and its ledger.
#include "support/explorer.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "machine/vorel.h"
#include "reels/paylines.h"
#include "reels/symbols.h"
#include "support/game.h"
#include "support/oracle.h"
#include "support/witness.h"
#include "support/record.h"

namespace test {

namespace {

using machine::MessageAnswer;
using machine::TimerId;
using machine::WindowId;

// The explorer's own statement of the game, written again on purpose: what it
// pressed means what these say, whatever the machine thinks.
constexpr std::array<int, 6> kLadder{1, 2, 3, 5, 10, 20};   // BET 1 .. BET 20, credits per line
// Payline face i sets the line count at index i-1, so payline[3] means 10 lines; a press's
// expected effect is taken from here, not from the machine.
constexpr std::array<int, 5> kLineSettings{1, 5, 10, 15, 20}; // the line faces
// The payout level a game is judged against in gameDecided; options payout choice n (0..2) selects
// entry n.
constexpr std::array<int, 3> kLevels{100, 150, 180};         // the payout levels offered
// Player slots are 1..6; arrays indexed by slot carry one extra entry so slot numbers index them
// directly.
constexpr int kSlots = 6;
constexpr int kMarkers = 20; // the line markers down both sides
// A note credits 5000 and a coin 25; credit() tells them apart only by the amount equalling kCoin.
constexpr int kNote = 5000;
constexpr int kCoin = 25;
// Restored on every boot, since a restart does not keep the last bet or line count.
constexpr int kFreshLines = 20; // a start plays 20 lines at 1 credit
constexpr int kFreshBet = 1;
// Used whenever the record's machinepay is missing, unparseable or zero.
constexpr int kFreshLevel = 100; // a record without a level
// A gamble win whose multiplied stake would pass this leaves the stake as it was, in both the
// ledger and the meters.
constexpr std::int64_t kMaxCredit = std::numeric_limits<std::int32_t>::max();

// Sizes as int so they can feed pick() and 1-based loops without casts.
int ladderSize() { return static_cast<int>(kLadder.size()); }
int lineFaces() { return static_cast<int>(kLineSettings.size()); }

// What one player owns, as the ledger counts it: everything in play already
// settled, which is what a close puts in the record.
struct Account {
    // The first six fields mirror the record keys bank, amountinvested, wager, total, games and
    // howmanyspins, as stored() reads them back.
    std::int64_t bank = 0, invested = 0, wager = 0, total = 0, games = 0, spins = 0;
    machine::Meters meters;
    // Defaulted equality compares every field, meters included, so a record matches the ledger
    // only when all of it agrees.
    friend bool operator==(const Account&, const Account&) = default;
};

// Renders an account for failure messages; the meters are listed by their record keys.
std::string describe(const Account& a)
{
    std::ostringstream o;
    o << "bank " << a.bank << ", invested " << a.invested << ", wager " << a.wager << ", total " << a.total
      << ", games " << a.games << ", features " << a.spins << "; meters";
    machine::forEachMeter(a.meters, [&](std::string_view key, std::int64_t v) { o << " " << key << " " << v; });
    return o.str();
}

// The explorer's whole model of the money, copied by value into snapshots so that a kill can be
// matched against any moment of the event it hit.
struct Ledger {
    std::array<Account, kSlots + 1> accounts{}; // 1..6
    // The player in play; changed only by choosing a player in options, reset to 1 on each boot.
    int slot = 1;
    // The gamble: what entering it would stake, and a gamble going on after a
    // won card with its stake and the stake it started from.
    std::int64_t offer = 0;
    // True only after a won card, while its stake is still on the gamble.
    bool gambling = false;
    std::int64_t stake = 0;
    // The stake at the first card of the current gamble, so gains can be measured against what was
    // won in play.
    std::int64_t entry = 0;

    Account& current() { return accounts[static_cast<std::size_t>(slot)]; }
};

// Stops whose paid game has a property, found once with the plain evaluator.
struct StopLists {
    // A stop set goes into at most one list: triggers first, then a win of 100 or more at 20 lines
    // of 1 credit, then three or more scatters.
    std::vector<OracleStops> triggers, bigWins, scatters;
    StopLists()
    {
        // A fixed seed, so the lists are identical in every run whatever the explorer's seed.
        std::mt19937_64 rng(97);
        std::uniform_int_distribution<int> stop(1, machine::kStops);
        // Draws stop after 400000 sets or once all three lists hold 64 entries.
        for (int i = 0; i < 400000 && (triggers.size() < 64 || bigWins.size() < 64 || scatters.size() < 64); ++i) {
            OracleStops st;
            for (int k = 1; k <= 5; ++k) st[k] = stop(rng);
            const OracleGame g = oraclePaid(st);
            if (g.triggers() && triggers.size() < 64) triggers.push_back(st);
            else if (g.win(20, 1) >= 100 && bigWins.size() < 64) bigWins.push_back(st);
            else if (g.scatters >= 3 && scatters.size() < 64) scatters.push_back(st);
        }
    }
};

const StopLists& stopLists()
{
    // Built on the first call and shared by every explorer in the process.
    static const StopLists lists;
    return lists;
}

// True when a is the leading part of b, e.g. {3,7} against {3,7,9}; an empty a is a prefix of
// anything.
bool isPrefix(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b)
{
    return a.size() <= b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Drives one seeded sequence of inputs against a fresh machine and checks, after each event, the
// machine and its store against its own ledger of what the presses and draws should have done.
class Explorer {
public:
    // The seed is kept for failure messages as well as seeding the input generator.
    Explorer(std::uint64_t seed) : seed_(seed), rng_(seed) {}

    // Runs `events` inputs; returns false with `failure_` on the first fault.
    bool run(int events);
    const std::string& failure() const { return failure_; }
    int eventsMade() const { return made_; }
    ExploreReport counts; // games, features, cards, credits, closes, kills

private:
    // ---- the machine under test -------------------------------------------
    ScriptedPlatform& p() { return game_->platform; }
    machine::vorel& m() { return game_->m; }
    void boot(const std::map<ScriptedPlatform::Key, std::string>& store);
    void seedStore(std::map<ScriptedPlatform::Key, std::string>& store);
    // Answers every random draw the machine makes, so each stop and card also passes through the
    // ledger.
    int draw(int n);

    // ---- the ledger ----------------------------------------------------------
    void stopDrawn(int stop);
    void gameDecided(const OracleStops& stops);
    void cardDrawn(int card);
    void credit(std::int64_t amount);
    void snapshot() { snapshots_.push_back(ledger_); }
    bool storeHolds(const Ledger& l, std::string* why = nullptr) const;
    Account stored(int slot) const;

    // ---- checks --------------------------------------------------------------
    void fault(const std::string& what);
    void checkAlive();
    void afterEnd();

    // ---- inputs --------------------------------------------------------------
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // Logs the label with the current time for the replay, then queues the input on the platform.
    void post(std::string label, std::function<void()> fn);
    void postRandomInput();
    // An input that does something in the present mode (the explorer looks
    // at the mode only to choose; the ledger never reads it).
    void postFittingInput();
    void postTap(machine::Control& c);
    void postClick(machine::Control& c);
    // A press judged as it lands: a control drawn live must do something a
    // player can notice, a control drawn dead nothing (`handler` runs even
    // when it is drawn dead, as a stray event would); `ran` learns what the
    // press did from what was pressed.
    void pressChecked(const std::string& label, std::function<bool()> live, std::function<void()> handler,
                      std::function<void()> ran, std::function<bool()> mustShow = nullptr);
    void postForced();
    int storedLevel(int slot);
    void postOptions();
    void event();

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    std::unique_ptr<Game> game_;
    Ledger ledger_;
    // Reset to the current ledger after each check; afterEnd searches it newest first after a
    // kill.
    std::vector<Ledger> snapshots_; // the ledger since the last check, oldest first
    std::vector<int> group_;        // the stops of the game being drawn
    // Five stops are planned together so that one game's reels come from the chosen lists.
    std::deque<int> planned_;       // stops chosen for the draws to come
    // The dispatch ids active when the last game drew its first stop; compared with the next
    // game's to spot a repeated or nested draw.
    std::vector<std::uint64_t> gameOwner_;
    // Set when a triggering game is withheld; the next draw must come from the same dispatch, and
    // any check before that faults.
    bool replayExpected_ = false;
    // Every input and pause, in order, replayed in the failure text.
    std::vector<std::string> log_;
    std::string failure_;
    // Counts events, not inputs; an event may post several inputs or none.
    int made_ = 0;
    // What the explorer's own presses have set: the bet per line, the lines,
    // the payout level, and whether autoplay may be running.
    int bet_ = kFreshBet;
    int lines_ = kFreshLines;
    int level_ = kFreshLevel;
    bool autoplayOn_ = false;
};

// ---------------------------------------------------------------- machine ----

void Explorer::seedStore(std::map<ScriptedPlatform::Key, std::string>& store)
{
    // Slot 1 always has a record; each other slot has one half the time.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (slot > 1 && chance(0.5)) continue;
        const std::string section = "player" + std::to_string(slot);
        Account& a = ledger_.accounts[static_cast<std::size_t>(slot)];
        // A zero credit one time in three, otherwise 0..19999.
        a.bank = pick(3) == 0 ? 0 : pick(20000);
        a.invested = pick(50000);
        // Well down on the machine more often than not, so that the payout
        // control grants features.
        a.wager = pick(200000);
        // The total returned is 30..109% of the wager, e.g. wager 100000 with pick 40 gives 70000;
        // a low ratio keeps the feature test in gameDecided under the level.
        a.total = a.wager * (30 + pick(80)) / 100;
        // Derived so the record looks like 20-credit games were played.
        a.games = a.wager / 20;
        a.spins = pick(50);
        // A record from before the meters carries its credit into them.
        a.meters = machine::Meters{};
        // Matches stored()'s rule for a record without a totalbet key.
        a.meters.carried = a.bank;
        // Every value is written as decimal text under the player's section.
        const auto put = [&](const char* key, std::int64_t v) { store[{test::kRecordApp, section, key}] = std::to_string(v); };
        put("bank", a.bank);
        put("amountinvested", a.invested);
        put("wager", a.wager);
        put("total", a.total);
        put("games", a.games);
        put("howmanyspins", a.spins);
        put("machinepay", kLevels[static_cast<std::size_t>(pick(static_cast<int>(kLevels.size())))]);
        put("reelspeed", pick(2) ? 1 : 10);
        put("soundonoff", pick(2) ? -1 : 0);
        put("winroll", pick(2));
        store[{test::kRecordApp, section, "currentplayer"}] = "P" + std::to_string(slot);
        // Half the records also carry meters; innotes is set to the credit plus totalbet so that
        // they balance.
        if (chance(0.5)) {
            // Meters already kept: some put in and played, balancing.
            a.meters.carried = 0;
            a.meters.innotes = a.bank + a.meters.totalbet;
            machine::forEachMeter(a.meters, [&](std::string_view key, std::int64_t v) { put(key.data(), v); });
        }
    }
    // Half the time the autoplay notice is marked as already given.
    if (chance(0.5)) store[{"lerov", "notice", "autoplay"}] = "-1";
}

void Explorer::boot(const std::map<ScriptedPlatform::Key, std::string>& store)
{
    // A fresh machine each boot, so a restart sees only what the store kept.
    game_ = std::make_unique<Game>();
    // Assigned after the new Game exists; afterEnd passes a copy because the old Game, which owned
    // the old store, is gone by this point.
    p().store = store;
    // Routes every draw through the explorer, so the ledger learns stops and cards as they happen.
    p().drawSource = [this](int n) { return draw(n); };
    // The transient gamble and draw state is reset, but the accounts are kept: they are what the
    // store should hold.
    ledger_.slot = 1;
    ledger_.gambling = false;
    ledger_.offer = 0;
    group_.clear();
    planned_.clear();
    gameOwner_.clear();
    replayExpected_ = false;
    game_->start();
    bet_ = kFreshBet;
    lines_ = kFreshLines;
    // Read after start, from slot 1's record as the store holds it then.
    level_ = storedLevel(1);
    autoplayOn_ = false;
}

int Explorer::storedLevel(int slot)
{
    // The level in the player's record, as the store holds it now.
    const std::string text = p().readSetting(test::kRecordApp, "player" + std::to_string(slot), "machinepay");
    try {
        // std::stoi throws on empty or non-numeric text, which falls back to the fresh level, as
        // does a stored 0.
        const int level = std::stoi(text);
        return level == 0 ? kFreshLevel : level;
    } catch (...) {
        return kFreshLevel;
    }
}

int Explorer::draw(int n)
{
    // A draw of four is the gamble card: the machine gets 0..3, the ledger 1..4.
    if (n == 4) {
        const int card = pick(4);
        cardDrawn(card + 1);
        return card;
    }
    // When nothing is planned, five stops are chosen: 3 in 10 from triggers, 2 in 10 from big
    // wins, 1 in 10 from scatters, and otherwise uniform over all stops.
    if (planned_.empty()) {
        const StopLists& lists = stopLists();
        const std::vector<OracleStops>* list = nullptr;
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: list = &lists.triggers; break;
        case 3:
        case 4: list = &lists.bigWins; break;
        case 5: list = &lists.scatters; break;
        default: break;
        }
        // Each reel takes its stop from its own randomly picked entry of the list.
        for (int k = 1; k <= 5; ++k)
            planned_.push_back(list ? (*list)[static_cast<std::size_t>(pick(static_cast<int>(list->size())))][k]
                                    : pick(machine::kStops) + 1);
    }
    // Planned stops are 1-based; the machine is given them 0-based.
    const int stop = planned_.front();
    planned_.pop_front();
    stopDrawn(stop);
    return stop - 1;
}

// ----------------------------------------------------------------- ledger ----

void Explorer::stopDrawn(int stop)
{
    // The credit is checked at every draw, mid-game included.
    if (m().s.bank < 0) fault("the credit is below zero");
    // On a game's first stop the dispatch chain identifies the game: the same chain as last time
    // is a redraw, allowed only after a withheld feature; a chain that extends the last one means
    // a game began inside another.
    if (group_.empty()) {
        const std::vector<std::uint64_t>& now = p().dispatchIds;
        if (now == gameOwner_) {
            if (!replayExpected_) fault("a game drew its stops twice without a withheld feature");
        } else {
            if (replayExpected_) fault("a withheld feature's game was not played again");
            if (!gameOwner_.empty() && isPrefix(gameOwner_, now))
                fault("a second game started inside a running game");
        }
        gameOwner_ = now;
        replayExpected_ = false;
    }
    group_.push_back(stop);
    // The game is settled only when all five stops are in.
    if (group_.size() < 5) return;
    OracleStops st;
    for (int k = 1; k <= 5; ++k) st[k] = group_[static_cast<std::size_t>(k - 1)];
    group_.clear();
    gameDecided(st);
}

void Explorer::gameDecided(const OracleStops& stops)
{
    // The bet in force is what the explorer last pressed; the money is the
    // ledger's. Autoplay presses only while it is on.
    const std::string autoplayTick = "timer " + std::to_string(static_cast<int>(TimerId::tmrautospin));
    // A game started by the autoplay timer while the explorer last pressed AUTO OFF is a fault.
    if (!autoplayOn_ && !p().dispatching.empty() && p().dispatching.front() == autoplayTick)
        fault("autoplay started a game after AUTO OFF");
    // Bet and lines come from the explorer's presses, not from the machine's state.
    const int lines = lines_;
    const int bet = bet_;
    const int level = level_;
    const std::int64_t totalBet = std::int64_t{lines} * bet;
    const OracleGame g = oraclePaid(stops);
    const std::int64_t win = g.win(lines, bet);
    Account& a = ledger_.current();
    // A triggering game is withheld when (total + win + 800 x bet) / (wager + totalBet) x 100
    // passes the level: total 99500, win 0, bet 1, wager 100000 and 20 lines give about 100.3,
    // over 100, so it is withheld and must be played again; a total of 50000 gives about 50.8 and
    // is granted.
    if (g.triggers()) {
        const std::int64_t wagered = a.wager + totalBet;
        const double ratio = (static_cast<double>(a.total + win) + 800.0 * bet) / static_cast<double>(wagered) * 100.0;
        if (wagered <= 0 || ratio > level) {
            // Nothing is settled for a withheld game; the replay is settled in its place.
            replayExpected_ = true;
            return;
        }
    }
    ++counts.games;
    a.wager += totalBet;
    a.games += 1;
    a.total += win;
    a.bank += win - totalBet;
    // The scatter part is whatever of the win is not paid on lines.
    const std::int64_t scatter = win - g.lineWin(lines, bet);
    a.meters.totalbet += totalBet;
    a.meters.scatterwins += scatter;
    a.meters.linewins += win - scatter;
    std::int64_t feature = 0;
    if (g.triggers()) {
        // The feature pays the sum of free games 1..kCells on the same stops, bet and lines.
        for (int n = 1; n <= machine::kCells; ++n) feature += oracleFreeWin(stops, n, lines, bet);
        ++counts.features;
        a.spins += 1;
        a.bank += feature;
        a.total += feature;
        a.meters.featurewins += feature;
    }
    // The whole amount won, feature included, is what a gamble would stake.
    ledger_.offer = win + feature;
    ledger_.gambling = false;
    snapshot();
}

void Explorer::cardDrawn(int card)
{
    if (m().s.bank < 0) fault("the credit is below zero");
    // The innermost dispatching input decides the bet: red wins on cards 1 or 3, black on 2 or 4,
    // each paying twice; a suit bet wins when the card equals the digit after "suitbet(" and pays
    // four times.
    const std::string& label = p().dispatching.empty() ? std::string() : p().dispatching.back();
    int factor = 0;
    bool won = false;
    if (label.find("betred") != std::string::npos) factor = 2, won = card == 1 || card == 3;
    else if (label.find("betblack") != std::string::npos) factor = 2, won = card == 2 || card == 4;
    else if (const auto at = label.find("suitbet("); at != std::string::npos)
        factor = 4, won = card == label[at + 8] - '0';
    if (factor == 0) {
        fault("a card was drawn outside a gamble bet (" + label + ")");
        return;
    }
    ++counts.cards;
    Ledger& l = ledger_;
    Account& a = l.current();
    // The first card stakes the offer; later cards stake the running stake.
    const std::int64_t stakeBefore = l.gambling ? l.stake : l.offer;
    if (!l.gambling) l.entry = stakeBefore;
    // For a gamble already running, the gain over the entry stake has been counted into total and
    // is taken back before the new result is added.
    const std::int64_t counted = l.gambling && stakeBefore > 0 ? stakeBefore - l.entry : 0;
    std::int64_t after = 0;
    if (won) after = stakeBefore * factor <= kMaxCredit ? stakeBefore * factor : stakeBefore;
    a.bank += after - stakeBefore;
    // With offer 10 and red won twice then lost: total moves +10, +20, then -30, and the bank +10,
    // +20, then -40, ending 10 down on the offer.
    a.total += (after > 0 ? after - l.entry : 0) - counted;
    // In the record a stake still on the gamble counts as collected.
    if (!l.gambling) a.meters.gamblestaked += stakeBefore;
    if (won) a.meters.gamblewon += after - stakeBefore;
    else a.meters.gamblelost += stakeBefore;
    // For the same example collected moves +20, +20, then -40: the running stake counts as
    // collected until it is lost.
    a.meters.collected += after - (l.gambling ? stakeBefore : 0);
    l.gambling = won;
    l.stake = after;
    if (!won) l.offer = 0;
    snapshot();
}

void Explorer::credit(std::int64_t amount)
{
    ++counts.credits;
    Account& a = ledger_.current();
    a.bank += amount;
    a.invested += amount;
    (amount == kCoin ? a.meters.incoins : a.meters.innotes) += amount;
    snapshot();
}

Account Explorer::stored(int slot) const
{
    const std::string section = "player" + std::to_string(slot);
    const auto read = [&](const char* key) -> std::int64_t {
        const std::string text = game_->platform.get(test::kRecordApp, section, key);
        // A missing key reads as 0; non-empty text must parse, as std::stoll throws otherwise.
        return text.empty() ? 0 : std::stoll(text);
    };
    Account a;
    a.bank = read("bank");
    a.invested = read("amountinvested");
    a.wager = read("wager");
    a.total = read("total");
    a.games = read("games");
    a.spins = read("howmanyspins");
    // The machine's rule for a record without meters: its credit carried in.
    if (game_->platform.get(test::kRecordApp, section, "totalbet").empty()) a.meters.carried = a.bank;
    else machine::forEachMeter(a.meters, [&](std::string_view key, std::int64_t& v) { v = read(key.data()); });
    return a;
}

bool Explorer::storeHolds(const Ledger& l, std::string* why) const
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Account want = l.accounts[static_cast<std::size_t>(slot)];
        const Account got = stored(slot);
        // Meters must balance against the stored credit before the record is compared with the
        // ledger at all.
        if (!got.meters.balance(got.bank)) {
            if (why) *why = "player " + std::to_string(slot) + "'s meters do not balance: " + describe(got);
            return false;
        }
        // Stops at the first slot that disagrees; the reason is filled only when a pointer was
        // given.
        if (got != want) {
            if (why) *why = "player " + std::to_string(slot) + "'s record holds " + describe(got) + "; the ledger says " +
                            describe(want);
            return false;
        }
    }
    return true;
}

// ----------------------------------------------------------------- checks ----

void Explorer::fault(const std::string& what)
{
    // Only the first fault is kept; later ones in the same event are ignored.
    if (!failure_.empty()) return;
    std::ostringstream o;
    o << "seed " << seed_ << ": " << what << " (after event " << made_ << ", t = " << game_->platform.now()
      << " ms, mode " << machine::modeName(game_->m.mode()) << ")\nreplay:\n";
    // The last 60 log entries, numbered by their place in the whole log.
    const std::size_t from = log_.size() > 60 ? log_.size() - 60 : 0;
    if (from > 0) o << "  ... " << from << " earlier events\n";
    for (std::size_t i = from; i < log_.size(); ++i) o << "  " << i + 1 << ". " << log_[i] << "\n";
    failure_ = o.str();
}

void Explorer::checkAlive()
{
    const auto& s = m().s;
    if (s.bank < 0) fault("the credit is below zero");
    if (m().strayTransitions() != 0) fault("the mode changed along a transition its table does not list");
    if (replayExpected_) fault("a withheld feature's game was not played again");
    // The ledger settles everything in play, so the shown credit plus what the machine holds must
    // equal the ledger's bank.
    const std::int64_t holds = std::int64_t{s.bank} + m().held().sum();
    if (holds != ledger_.current().bank)
        fault("credit " + std::to_string(s.bank) + " plus " + std::to_string(m().held().sum()) +
              " held is not the ledger's " + std::to_string(ledger_.current().bank));
    std::string why;
    if (!storeHolds(ledger_, &why)) fault("the store does not hold what a kill must keep: " + why);
    // The store is now known to match, so earlier moments are no longer candidates for a kill.
    snapshots_.assign(1, ledger_);
}

void Explorer::afterEnd()
{
    const bool killed = p().killed();
    ++(killed ? counts.kills : counts.closes);
    std::string why;
    if (!killed) {
        // A close must leave the store matching the ledger exactly.
        if (!storeHolds(ledger_, &why)) fault("after a close, " + why);
    } else {
        // Killed inside an event: the record is the one of some moment of it.
        bool found = false;
        // Newest first; a matching snapshot becomes the ledger, since the machine restarts from
        // that record.
        for (auto it = snapshots_.rbegin(); it != snapshots_.rend(); ++it)
            if (storeHolds(*it)) {
                ledger_ = *it;
                found = true;
                break;
            }
        if (!found) {
            // Called again only to fill the reason from the current ledger.
            storeHolds(ledger_, &why);
            fault("after a kill, " + why);
        }
    }
    log_.push_back(killed ? "(killed; restart)" : "(closed; restart)");
    // Copied because boot replaces the Game that owns this store.
    const auto store = p().store;
    boot(store);
    snapshots_.assign(1, ledger_);
}

// ----------------------------------------------------------------- inputs ----

void Explorer::post(std::string label, std::function<void()> fn)
{
    log_.push_back("t=" + std::to_string(p().now()) + " " + label);
    p().post(std::move(fn), std::move(label));
}

void Explorer::pressChecked(const std::string& label, std::function<bool()> live, std::function<void()> handler,
                            std::function<void()> ran, std::function<bool()> mustShow)
{
    // The closure runs when the platform dispatches it, so liveness is judged then, not when
    // posted.
    post(label, [this, label, live, handler, ran, mustShow] {
        const bool looksLive = live();
        const bool shows = !mustShow || mustShow();
        const int bet = bet_, lines = lines_;
        const bool autoplay = autoplayOn_;
        // What a press that runs sets, it sets before its game is decided.
        if (ran) ran();
        const std::string before = fingerprint(*game_);
        handler();
        // A handler called directly skips the window's dispatch, which ends
        // every input by drawing the controls from the gate.
        m().showcontrols();
        const std::string after = fingerprint(*game_);
        // A press also counts as noticed when pannomoney is shown, even if the fingerprint is
        // unchanged.
        const bool noticed = after != before || m().pannomoney.visible();
        // An unchanged fingerprint means the press was refused, so whatever ran set is undone.
        if (after == before) {
            bet_ = bet;
            lines_ = lines;
            autoplayOn_ = autoplay;
        }
        if (!looksLive && after != before) fault(label + ": drawn dead, but it ran (" + before + " -> " + after + ")");
        if (looksLive && shows && !noticed) fault(label + ": drawn live, but nothing happened (" + before + ")");
    });
}

void Explorer::postClick(machine::Control& c)
{
    // The control is captured by address, so the closure reaches the same control when it runs.
    machine::Control* control = &c;
    pressChecked("click " + Game::label(c), [this, control] { return drawnLive(*game_, *control); },
                 [this, control] { m().click(*control); }, nullptr);
}

void Explorer::postTap(machine::Control& c)
{
    const std::string name = Game::label(c);
    machine::Control* control = &c;
    auto& w = m();
    std::function<void()> ran;
    std::function<bool()> mustShow;
    for (int i = 1; i <= ladderSize(); ++i)
        if (control == &w.pplay[i]) ran = [this, i] { bet_ = kLadder[static_cast<std::size_t>(i - 1)]; };
    for (int i = 1; i <= lineFaces(); ++i)
        if (control == &w.payline[i]) {
            const int setting = kLineSettings[static_cast<std::size_t>(i - 1)];
            ran = [this, setting] { lines_ = setting; };
            // Pressing the line count already in play changes nothing visible, so it is not
            // required to be noticed.
            mustShow = [this, setting] { return setting != lines_; }; // the lines already played: nothing to notice
        }
    if (control == &w.autoplayon) ran = [this] { autoplayOn_ = true; };
    if (control == &w.autoplayoff) ran = [this] { autoplayOn_ = false; };
    const bool coin = control == &w.coinsin;
    const bool note = control == &w.notes;
    pressChecked(
        "press " + name, [this, control] { return drawnLive(*game_, *control); },
        [this, control, coin, note] {
            // Liveness is read before mouseDown, so the credit is booked only for a press the
            // machine accepts by its drawn state.
            const bool live = drawnLive(*game_, *control);
            m().mouseDown(*control);
            // A coin is the player's from its drop, a note at once.
            if (live && coin) credit(kCoin);
            if (live && note) credit(kNote);
        },
        ran, mustShow);
    // The release is queued as its own input, after the press.
    post("release " + name, [this, control] { m().mouseUp(*control); });
}

void Explorer::postForced()
{
    // Handlers called directly, as a stray event would reach them: what the
    // control looks like (its enabled state, the window's) still decides.
    const int i = pick(ladderSize()) + 1;
    // The line face and suit follow from i, e.g. i 5 gives line face 1 and suit 2.
    const int line = i % lineFaces() + 1;
    const int suit = i % 4 + 1;
    // A forced handler is expected to act only when the form is enabled and the control is live.
    auto enabled = [this](machine::Control machine::vorel::*c) {
        return [this, c] { return m().form.enabled && (m().*c).live(); };
    };
    auto enabledAt = [this](auto pickControl) { return [this, pickControl] { return m().form.enabled && pickControl().live(); }; };
    auto menuLive = [this](machine::MenuItem machine::vorel::*item) {
        return [this, item] { return m().form.enabled && (m().*item).enabled; };
    };
    const auto bet = [this, i] { bet_ = kLadder[static_cast<std::size_t>(i - 1)]; };
    switch (pick(20)) {
    case 0:
        pressChecked("force pplay(" + std::to_string(i) + ")", enabledAt([this, i]() -> machine::Control& { return m().pplay[i]; }),
                     [this, i] { m().pplay_MouseDown(i); }, bet);
        break;
    case 1:
        // The hidden play button, pressed from code as autoplay presses it:
        // no face of the player's, so only the money is watched.
        post("force play(" + std::to_string(i) + ")", [this, i, bet] {
            const int was = bet_;
            const std::string before = fingerprint(*game_);
            bet();
            m().play_Click(i);
            m().showcontrols();
            if (fingerprint(*game_) == before) bet_ = was; // refused: nothing changed
        });
        break;
    case 2: {
        const int setting = kLineSettings[static_cast<std::size_t>(line - 1)];
        pressChecked("force payline(" + std::to_string(line) + ")",
                     enabledAt([this, line]() -> machine::Control& { return m().payline[line]; }),
                     [this, line] { m().payline_MouseDown(line); }, [this, setting] { lines_ = setting; },
                     [this, setting] { return setting != lines_; });
        break;
    }
    case 3:
        pressChecked("force coinsin", enabled(&machine::vorel::coinsin), [this] {
            const bool live = m().form.enabled && m().coinsin.live();
            m().coinsin_MouseDown();
            if (live) credit(kCoin);
        }, nullptr);
        break;
    case 4:
        pressChecked("force notes", enabled(&machine::vorel::notes), [this] {
            const bool live = m().form.enabled && m().notes.live();
            m().notes_MouseDown();
            if (live) credit(kNote);
        }, nullptr);
        break;
    case 5:
        pressChecked("force autoplayon", enabled(&machine::vorel::autoplayon), [this] { m().autoplayon_MouseDown(); },
                     [this] { autoplayOn_ = true; });
        break;
    case 6:
        pressChecked("force autoplayoff", enabled(&machine::vorel::autoplayoff), [this] { m().autoplayoff_MouseDown(); },
                     [this] { autoplayOn_ = false; });
        break;
    case 7:
        pressChecked("force doublebutton", enabled(&machine::vorel::doublebutton),
                     [this] { m().doublebutton_MouseDown(); }, nullptr);
        break;
    case 8:
        pressChecked("force btnoptions", enabled(&machine::vorel::btnoptions), [this] { m().btnoptions_MouseDown(); },
                     nullptr);
        break;
    case 9:
        pressChecked("force betred", enabled(&machine::vorel::betred), [this] { m().betred_Click(); }, nullptr);
        break;
    case 10:
        pressChecked("force betblack", enabled(&machine::vorel::betblack), [this] { m().betblack_Click(); }, nullptr);
        break;
    case 11:
        pressChecked("force suitbet(" + std::to_string(suit) + ")",
                     enabledAt([this, suit]() -> machine::Control& { return m().suitbet[suit]; }),
                     [this, suit] { m().suitbet_Click(suit); }, nullptr);
        break;
    case 12:
        pressChecked("force cancelbet", enabled(&machine::vorel::cancelbet), [this] { m().cancelbet_Click(); }, nullptr);
        break;
    case 13:
        pressChecked("force mnupaylines", menuLive(&machine::vorel::mnupaylines), [this] { m().mnupaylines_Click(); },
                     nullptr);
        break;
    case 14:
        pressChecked("force Btnreturn2game", enabled(&machine::vorel::Btnreturn2game),
                     [this] { m().Btnreturn2game_Click(); }, nullptr);
        break;
    case 15:
        pressChecked("force mnuptble", menuLive(&machine::vorel::mnuptble), [this] { m().mnuptble_Click(); }, nullptr);
        break;
    case 16:
        if (pick(2)) pressChecked("force mnuabout", menuLive(&machine::vorel::mnuabout), [this] { m().mnuabout_Click(); }, nullptr);
        else pressChecked("force mnuhistory", menuLive(&machine::vorel::mnuhistory), [this] { m().mnuhistory_Click(); }, nullptr);
        break;
    case 17:
        pressChecked("force space", [this] { return keysLive(*game_); },
                     [this] {
                         int key = ' ';
                         m().Form_KeyPress(key);
                     },
                     nullptr);
        break;
    case 18: {
        const int marker = pick(kMarkers) + 1;
        pressChecked("force l(" + std::to_string(marker) + ")",
                     enabledAt([this, marker]() -> machine::Control& { return m().l[marker]; }),
                     [this, marker] { m().l_MouseMove(marker); }, nullptr, [] { return false; });
        break;
    }
    // Five cases in 100 are left to this default.
    default: post("force Timerfeature", [this] { m().Timerfeature_Timer(); }); break;
    }
}

void Explorer::postOptions()
{
    // i is both the player slot for a machine choice and, by remainder, the choice within the
    // other option groups.
    const int i = pick(kSlots) + 1; // a player slot, and a choice within each option group
    switch (pick(12)) {
    case 0:
    case 1:
    case 2:
        post("options machine(" + std::to_string(i) + ")", [this, i] {
            machine::frmvoreloptions* w = m().options();
            if (!w || !w->loaded) return;
            // The ledger switches player before the click so that anything the click settles goes
            // to the new account.
            ledger_.slot = i;
            w->machine_Click(i);
            level_ = storedLevel(i);
        });
        break;
    case 3: {
        const bool yes = chance(0.6);
        post(std::string("options delete, answered ") + (yes ? "Yes" : "No"), [this, yes] {
            machine::frmvoreloptions* w = m().options();
            if (!w || !w->loaded) return;
            // The queued answer is taken by the delete's message box; cleared afterwards so no
            // other box consumes it.
            p().answers.assign(1, yes ? MessageAnswer::Yes : MessageAnswer::No);
            if (yes) {
                // The cleared account is snapshotted before the delete so a kill during it can
                // match either record.
                ledger_.current() = Account{};
                level_ = kFreshLevel;
                snapshot();
            }
            w->Btndeletedetails_Click();
            p().answers.clear();
        });
        break;
    }
    case 4:
        post("options payout " + std::to_string(i % 3), [this, i] {
            machine::frmvoreloptions* w = m().options();
            if (!w || !w->loaded) return;
            // i % 3 gives 0..2, indexing the same level table as the explorer's own.
            w->Amtpayout_Click(i % 3);
            level_ = kLevels[static_cast<std::size_t>(i % 3)];
        });
        break;
    case 5:
        post("options speed " + std::to_string(i % 5), [this, i] {
            if (auto* w = m().options()) w->setspeed_Click(i % 5);
        });
        break;
    case 6:
        post("options sound " + std::to_string(i % 2 + 1), [this, i] {
            if (auto* w = m().options()) w->sounds_Click(i % 2 + 1);
        });
        break;
    case 7:
        post("options count-up " + std::to_string(i % 2 + 1), [this, i] {
            if (auto* w = m().options()) w->wincounter_Click(i % 2 + 1);
        });
        break;
    case 8:
        post("options name", [this, i] {
            machine::frmvoreloptions* w = m().options();
            if (!w || !w->loaded) return;
            // Names of 1, 4, .. 16 characters, confirmed with key 13.
            w->player1 = std::string(static_cast<std::size_t>(i * 3 - 2), 'x');
            p().answers.clear();
            w->player1_KeyPress(13);
        });
        break;
    case 9: post("options OK", [this] {
            if (auto* w = m().options()) w->btnokplayer_Click();
        });
        break;
    case 10:
        post(i % 2 ? "options large screen" : "options original size", [this, i] {
            machine::frmvoreloptions* w = m().options();
            if (!w) return;
            if (i % 2) w->cmdlargescreen_Click();
            else w->cmdorigonal_Click();
        });
        break;
    default: post("options close box", [this] { m().closeWindow(WindowId::Options); }); break;
    }
}

void Explorer::postRandomInput()
{
    auto& w = m();
    const int i = pick(ladderSize()) + 1;
    // Out of 100: 14 ladder taps, 6 spaces, then paylines, coins, notes, autoplay, double, gamble
    // bets, cancel, menus, return, markers, options button, options, window closes, 15 forced
    // handlers, and 2 close requests.
    const int kind = pick(100);
    if (kind < 14) return postTap(w.pplay[i]);
    if (kind < 20) {
        pressChecked("space", [this] { return keysLive(*game_); },
                     [this] {
                         int key = ' ';
                         m().keyPress(key);
                     },
                     nullptr);
        return;
    }
    if (kind < 24) return postTap(w.payline[i % lineFaces() + 1]);
    if (kind < 29) return postTap(w.coinsin);
    if (kind < 32) return postTap(w.notes);
    if (kind < 35) return postTap(w.autoplayon);
    if (kind < 38) return postTap(w.autoplayoff);
    if (kind < 46) return postTap(w.doublebutton);
    if (kind < 56) {
        machine::Control* bets[] = {&w.betred, &w.betblack, &w.suitbet[i % 4 + 1]};
        machine::Control* c = bets[pick(3)];
        postClick(*c);
        return;
    }
    if (kind < 60) {
        postClick(w.cancelbet);
        return;
    }
    if (kind < 64) {
        machine::MenuItem* items[] = {&w.mnupaylines, &w.mnuptble, &w.mnuabout, &w.mnuhistory};
        machine::MenuItem* item = items[pick(4)];
        pressChecked("menu " + item->name, [this, item] { return drawnLive(*game_, *item); },
                     [this, item] { m().menuClick(*item); }, nullptr);
        return;
    }
    if (kind < 67) {
        postClick(w.Btnreturn2game);
        return;
    }
    if (kind < 69) {
        const int marker = pick(kMarkers) + 1;
        pressChecked("over l(" + std::to_string(marker) + ")", [this, marker] { return drawnLive(*game_, m().l[marker]); },
                     [this, marker] { m().mouseMove(m().l[marker]); }, nullptr, [] { return false; });
        return;
    }
    if (kind < 72) return postTap(w.btnoptions);
    if (kind < 80) return postOptions();
    if (kind < 83) {
        const WindowId ids[] = {WindowId::PayTable, WindowId::About, WindowId::History};
        const WindowId id = ids[pick(3)];
        post("close window " + std::to_string(static_cast<int>(id)), [this, id] {
            if (p().openWindows.count(id)) m().closeWindow(id);
        });
        return;
    }
    if (kind < 98) return postForced();
    // A close that may land in the middle of a game, a reveal or a feature.
    post("close box", [this] { m().closeRequest(); });
}

void Explorer::postFittingInput()
{
    auto& w = m();
    const int i = pick(ladderSize()) + 1;
    // Inputs that fit the mode are chosen first; any mode whose case does not return falls through
    // to betting.
    switch (w.mode()) {
    case machine::Mode::WinOffered:
        if (chance(0.7)) return postTap(w.doublebutton);
        break;
    case machine::Mode::Gamble:
        if (chance(0.2)) {
            postClick(w.cancelbet);
        } else {
            machine::Control* bets[] = {&w.betred, &w.betblack, &w.suitbet[i % 4 + 1]};
            machine::Control* c = bets[pick(3)];
            postClick(*c);
        }
        return;
    case machine::Mode::Review:
        if (chance(0.5)) {
            postClick(w.Btnreturn2game);
            return;
        }
        break;
    case machine::Mode::Window:
        if (m().options()) return postOptions();
        for (const WindowId id : {WindowId::PayTable, WindowId::About, WindowId::History})
            if (p().openWindows.count(id)) {
                post("close window", [this, id] { m().closeWindow(id); });
                return;
            }
        break;
    default: break;
    }
    // Short of a full bet, half the time a coin or note goes in.
    if (ledger_.current().bank < std::int64_t{bet_} * lines_ && chance(0.5))
        return postTap(chance(0.5) ? w.notes : w.coinsin);
    if (chance(0.6)) return postTap(w.pplay[i]);
    postRandomInput();
}

void Explorer::event()
{
    ++made_;
    // Out of 100: 1 close or exit, 1 kill between events, 2 kills armed inside inputs, 3 inputs
    // with a close behind, 5 bursts, 18 waits, 35 fitting inputs and 35 random ones.
    const int kind = pick(100);
    std::int64_t wait = 0;
    if (kind < 1) {
        if (pick(2)) post("close box", [this] { m().closeRequest(); });
        else post("menu mnuexit", [this] { m().menuClick(m().mnuexit); });
    } else if (kind < 2) {
        log_.push_back("t=" + std::to_string(p().now()) + " (killed between events)");
        p().kill();
    } else if (kind < 4) {
        const int calls = pick(400);
        log_.push_back("t=" + std::to_string(p().now()) + " (a kill after " + std::to_string(calls) + " calls)");
        // The platform kills itself after this many calls while running the queued inputs.
        p().killAfterCalls = calls;
        for (int n = pick(4) + 1; n > 0; --n) postRandomInput();
        wait = 5000;
    } else if (kind < 7) {
        // An input with a close queued right behind it.
        postFittingInput();
        post("close box", [this] { m().closeRequest(); });
    } else if (kind < 12) {
        for (int n = pick(3) + 2; n > 0; --n) postRandomInput();
    } else if (kind < 30) {
        const std::int64_t waits[] = {50, 300, 1000, 3000, 10000, 40000};
        wait = waits[pick(6)];
        log_.push_back("t=" + std::to_string(p().now()) + " wait " + std::to_string(wait) + " ms");
    } else if (kind < 65) {
        postFittingInput();
    } else {
        postRandomInput();
    }
    // Dispatches everything queued, then lets the clock run the given wait.
    p().run(wait);
    if (p().ended()) {
        afterEnd();
        return;
    }
    // Disarms the call-counting kill when it did not fire.
    p().killAfterCalls = -1;
    checkAlive();
}

bool Explorer::run(int events)
{
    std::map<ScriptedPlatform::Key, std::string> store;
    seedStore(store);
    boot(store);
    // The starting ledger is the first moment a kill may match.
    snapshots_.assign(1, ledger_);
    checkAlive();
    while (made_ < events && failure_.empty()) event();
    return failure_.empty();
}

} // namespace

ExploreReport exploreSequence(std::uint64_t seed, int events)
{
    Explorer e(seed);
    ExploreReport r;
    const bool clean = e.run(events);
    // The explorer's counts are copied first; the other fields are set here.
    r = e.counts;
    r.sequences = 1;
    if (!clean) {
        r.violations = 1;
        r.failures.push_back(e.failure());
    }
    r.events = e.eventsMade();
    return r;
}

ExploreReport explore(std::uint64_t firstSeed, std::int64_t totalEvents, int eventsPerSequence)
{
    ExploreReport r;
    // Seeds run consecutively from firstSeed until the events add up; the last sequence is
    // shortened, e.g. 2500 in sequences of 1000 gives 1000, 1000, 500, and a sequence that fails
    // early adds fewer events, so more seeds run.
    for (std::uint64_t seed = firstSeed; r.events < totalEvents; ++seed) {
        const int events = static_cast<int>(std::min<std::int64_t>(eventsPerSequence, totalEvents - r.events));
        const ExploreReport one = exploreSequence(seed, events);
        r.sequences += one.sequences;
        r.events += one.events;
        r.violations += one.violations;
        r.games += one.games;
        r.features += one.features;
        r.cards += one.cards;
        r.credits += one.credits;
        r.closes += one.closes;
        r.kills += one.kills;
        r.failures.insert(r.failures.end(), one.failures.begin(), one.failures.end());
    }
    return r;
}

} // namespace test
