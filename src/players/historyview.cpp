// Building the history window's contents.
#include "players/historyview.h"

#include <algorithm>

namespace machine {

// Counts only game outcomes: carried, notes and coins are left out, so putting money in does not
// change it; betting 20 and winning 15 on lines gives -5.
std::int64_t playedNet(const Meters& from, const Meters& to)
{
    const auto played = [](const Meters& m) {
        return m.linewins + m.scatterwins + m.featurewins + m.gamblewon - m.gamblelost - m.totalbet;
    };
    return played(to) - played(from);
}

HistoryView historyView(const std::string& player, std::int64_t credit, const Meters& meters, const History& history,
                        std::int64_t runSeconds, std::int64_t runNet)
{
    HistoryView v;
    v.player = player;
    v.meters = meters;
    v.credit = credit;
    // Nonzero when the credit differs from what the meters account for.
    v.unexplained = credit - meters.credit();
    v.runSeconds = runSeconds;
    v.runNet = runNet;
    v.credits.assign(history.credits.begin(), history.credits.end());
    for (const GameRecord& game : history.games) {
        HistoryGame h;
        h.game = game;
        for (int reel = 1; reel <= kReels; ++reel)
            for (int row = 1; row <= kRows; ++row) {
                // Each game stores one stop per reel; isMarked is asked about stop + row - 1, the
                // stop the row shows.
                const int stop = game.stops[static_cast<std::size_t>(reel - 1)];
                h.symbols[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row - 1)] =
                    windowSymbol(reel, stop, row);
                h.marked[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row - 1)] =
                    isMarked(reel, stop + row - 1);
            }
        // Scanned in ascending order, so paidLines comes out ascending, with payline numbers from
        // 1.
        for (std::size_t line = 0; line < game.linepay.size(); ++line)
            if (game.linepay[line] > 0) h.paidLines.push_back(static_cast<int>(line) + 1);
        v.games.push_back(std::move(h));
    }
    return v;
}

} // namespace machine
