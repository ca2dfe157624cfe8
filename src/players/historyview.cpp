// Building the history window's contents, and the credit chart.
#include "players/historyview.h"

#include <algorithm>
#include <cstdio>

namespace machine {

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string fixed(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

} // namespace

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
    v.unexplained = credit - meters.credit();
    v.runSeconds = runSeconds;
    v.runNet = runNet;
    v.credits.assign(history.credits.begin(), history.credits.end());
    for (const GameRecord& game : history.games) {
        HistoryGame h;
        h.game = game;
        for (int reel = 1; reel <= kReels; ++reel)
            for (int row = 1; row <= kRows; ++row) {
                const int stop = game.stops[static_cast<std::size_t>(reel - 1)];
                h.symbols[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row - 1)] =
                    windowSymbol(reel, stop, row);
                h.marked[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row - 1)] =
                    isMarked(reel, stop + row - 1);
            }
        for (std::size_t line = 0; line < game.linepay.size(); ++line)
            if (game.linepay[line] > 0) h.paidLines.push_back(static_cast<int>(line) + 1);
        v.games.push_back(std::move(h));
    }
    return v;
}

std::string creditChartSvg(const std::vector<std::int64_t>& credits, const std::string& title, int width, int height)
{
    const double left = 64, right = width - 16.0, top = 40, bottom = height - 36.0;
    // The credit's own range, so that swings show whatever the credit.
    std::int64_t low = 0, high = 1;
    if (!credits.empty()) {
        low = *std::min_element(credits.begin(), credits.end());
        high = std::max<std::int64_t>(low + 1, *std::max_element(credits.begin(), credits.end()));
    }
    const auto x = [&](std::size_t i) {
        return credits.size() < 2 ? left : left + (right - left) * static_cast<double>(i) / static_cast<double>(credits.size() - 1);
    };
    const auto y = [&](std::int64_t c) {
        return bottom - (bottom - top) * static_cast<double>(c - low) / static_cast<double>(high - low);
    };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\" font-family=\"sans-serif\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"#06264a\"/>\n";
    svg += "<text x=\"" + fixed(left) + "\" y=\"26\" fill=\"#f4d27a\" font-size=\"16\">" + escaped(title) + "</text>\n";
    // The axes: credit up the side, games along the bottom.
    svg += "<g stroke=\"#5b86b8\" stroke-width=\"1\"><line x1=\"" + fixed(left) + "\" y1=\"" + fixed(top) + "\" x2=\"" +
           fixed(left) + "\" y2=\"" + fixed(bottom) + "\"/><line x1=\"" + fixed(left) + "\" y1=\"" + fixed(bottom) +
           "\" x2=\"" + fixed(right) + "\" y2=\"" + fixed(bottom) + "\"/></g>\n";
    svg += "<g fill=\"#cfe3ff\" font-size=\"11\" text-anchor=\"end\">";
    svg += "<text x=\"" + fixed(left - 6) + "\" y=\"" + fixed(y(high) + 4) + "\">" + std::to_string(high) + "</text>";
    svg += "<text x=\"" + fixed(left - 6) + "\" y=\"" + fixed(y(low) + 4) + "\">" + std::to_string(low) + "</text>";
    svg += "</g>\n<text x=\"" + fixed(right) + "\" y=\"" + fixed(bottom + 24) +
           "\" fill=\"#cfe3ff\" font-size=\"11\" text-anchor=\"end\">" + std::to_string(credits.size()) +
           " games</text>\n";
    if (!credits.empty()) {
        svg += "<polyline fill=\"none\" stroke=\"#f4d27a\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"";
        for (std::size_t i = 0; i < credits.size(); ++i)
            svg += (i ? " " : "") + fixed(x(i)) + "," + fixed(y(credits[i]));
        svg += "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace machine
