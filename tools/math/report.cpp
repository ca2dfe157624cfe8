// Tables and JSON.
#include "report.h"

#include <cstdio>
#include <string>

namespace vorelmath {

namespace {

// Formats one double with printf pattern f; output past 63 characters is cut off by snprintf.
std::string format(const char* f, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// Takes a fraction: 0.95 prints as "95.000 %".
std::string pct(double v) { return format("%.3f %%", v * 100); }
// Up to 12 significant digits, the form every JSON number here is written in.
std::string num(double v) { return format("%.12g", v); }

// 1234567 -> "1,234,567"
std::string grouped(std::uint64_t v)
{
    std::string s = std::to_string(v);
    // Inserts a comma every three digits from the right: "1234567" gets one at 4, then at 1;
    // stopping above 0 keeps "123456" from starting with a comma.
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

// One table line: the label left-aligned in 22 columns, then cell's text for each setting
// right-aligned in 13, in the order of f.
void row(std::ostream& out, const char* label, const ParFigures& f, std::string (*cell)(const Figures&))
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%-22s", label);
    out << buf;
    for (const auto& x : f) {
        std::snprintf(buf, sizeof buf, "%13s", cell(x).c_str());
        out << buf;
    }
    out << "\n";
}

void bucketsJson(std::ostream& out, const std::array<double, kBuckets>& shares)
{
    out << "{";
    // Keys are the bucket labels in order, with a comma before each pair but the first.
    for (int b = 0; b < kBuckets; ++b)
        out << (b ? ", " : "") << "\"" << kBucketLabels[static_cast<std::size_t>(b)] << "\": "
            << num(shares[static_cast<std::size_t>(b)]);
    out << "}";
}

} // namespace

void printParTable(std::ostream& out, const ParFigures& f, std::uint64_t combinations)
{
    out << "Vorel game cycle: " << grouped(combinations)
        << " stop combinations, one credit per line, no payout control\n\n";
    // One column header per setting, "1 line" or "N lines", padded to match the rows below.
    char head[40];
    std::snprintf(head, sizeof head, "%-22s", "");
    out << head;
    for (const auto& x : f) {
        std::snprintf(head, sizeof head, "%13s", (std::to_string(x.lines) + (x.lines == 1 ? " line" : " lines")).c_str());
        out << head;
    }
    out << "\n";
    // Each row passes a lambda that picks and formats one figure of a setting; rows indented by
    // two spaces break down the row above.
    row(out, "Base game return", f, [](const Figures& x) { return pct(x.baseRtp); });
    row(out, "  lines", f, [](const Figures& x) { return pct(x.lineRtp); });
    row(out, "  scatters", f, [](const Figures& x) { return pct(x.scatterRtp); });
    row(out, "Feature return", f, [](const Figures& x) { return pct(x.featureRtp); });
    row(out, "Total return", f, [](const Figures& x) { return pct(x.totalRtp); });
    row(out, "Hit frequency", f, [](const Figures& x) { return pct(x.hitFrequency); });
    row(out, "Feature triggers", f, [](const Figures& x) { return pct(x.triggerFrequency); });
    // Trigger frequency turned round: 0.005 reads as one in 200.00.
    row(out, "  one in", f, [](const Figures& x) { return format("%.2f", 1 / x.triggerFrequency); });
    row(out, "Mean feature win (cr)", f, [](const Figures& x) { return format("%.3f", x.meanFeatureWin); });
    // The mean feature win in credits over lines, the total bet at one credit per line.
    row(out, "  x total bet", f, [](const Figures& x) { return format("%.3f", x.meanFeatureWin / x.lines); });
    row(out, "SD per game (x bet)", f, [](const Figures& x) { return format("%.4f", x.sd); });
    row(out, "Largest win (cr)", f, [](const Figures& x) { return grouped(x.maxWin); });
    out << "\nWin per game in multiples of the total bet (share of games)\n";
    for (int b = 0; b < kBuckets; ++b) {
        char label[40];
        std::snprintf(label, sizeof label, "  %s", kBucketLabels[static_cast<std::size_t>(b)]);
        std::snprintf(head, sizeof head, "%-22s", label);
        out << head;
        for (const auto& x : f) {
            // Bucket shares are shown as percentages to five decimals.
            std::snprintf(head, sizeof head, "%13s", format("%.5f %%", x.buckets[static_cast<std::size_t>(b)] * 100).c_str());
            out << head;
        }
        out << "\n";
    }
}

void printParJson(std::ostream& out, const ParFigures& f, std::uint64_t combinations)
{
    // Each setting becomes an entry keyed by its lines count as a string, on its own line; first
    // keeps the comma off the first entry.
    out << "{\"combinations\": " << combinations << ", \"lines\": {";
    bool first = true;
    for (const auto& x : f) {
        out << (first ? "" : ", ") << "\n  \"" << x.lines << "\": {"
            << "\"base_rtp\": " << num(x.baseRtp) << ", \"line_rtp\": " << num(x.lineRtp)
            << ", \"scatter_rtp\": " << num(x.scatterRtp) << ", \"feature_rtp\": " << num(x.featureRtp)
            << ", \"total_rtp\": " << num(x.totalRtp) << ", \"hit_frequency\": " << num(x.hitFrequency)
            << ", \"trigger_frequency\": " << num(x.triggerFrequency)
            << ", \"mean_feature_win\": " << num(x.meanFeatureWin) << ", \"sd\": " << num(x.sd)
            << ", \"max_win\": " << x.maxWin << ", \"buckets\": ";
        bucketsJson(out, x.buckets);
        out << "}";
        first = false;
    }
    out << "\n}}\n";
}

void printSimulateTable(std::ostream& out, const SimulateResult& r, const SimulateOptions& o)
{
    // The half width of the 95 % interval comes as a fraction of the total bet, so the interval is
    // the return plus or minus it: a return of 0.95 with 0.002 prints 94.800 % .. 95.200 %.
    const int totalBet = o.lines * o.betperline;
    const double hw = r.halfWidth95(totalBet);
    out << "Vorel simulation: " << grouped(r.games) << " games, " << o.lines << (o.lines == 1 ? " line" : " lines")
        << " x " << o.betperline << " credit" << (o.betperline == 1 ? "" : "s") << ", payout control level "
        << o.level << ", seed " << o.seed << "\n\n";
    char buf[200];
    auto line = [&](const char* label, const std::string& value) {
        std::snprintf(buf, sizeof buf, "%-24s%s\n", label, value.c_str());
        out << buf;
    };
    line("Return", pct(r.ret()) + "  (95 % interval " + pct(r.ret() - hw) + " .. " + pct(r.ret() + hw) + ")");
    line("Won / wagered", grouped(static_cast<std::uint64_t>(r.won)) + " / " +
                              grouped(static_cast<std::uint64_t>(r.wagered)) + " credits");
    line("Features granted", grouped(r.granted));
    // A withheld feature's slot is skipped and the next slot stands as that game, so withheld
    // features are not counted among games.
    line("Features withheld", grouped(r.withheld) + "  (each game played again)");
    // Hit frequency and bucket shares fall back to 0 when no games were played, to avoid dividing
    // by zero.
    line("Hit frequency", pct(r.games ? static_cast<double>(r.hits) / static_cast<double>(r.games) : 0));
    line("Longest losing streak", grouped(r.longestLosingStreak) + " games in a row without a win");
    line("Largest win", grouped(static_cast<std::uint64_t>(r.largestWin)) + " credits (" +
                            format("%.1f", static_cast<double>(r.largestWin) / totalBet) + " x total bet)");
    // Each slot takes five draws of the stream, one per reel, whether or not its game stood.
    line("Game slots used", grouped(r.slots) + " (" + grouped(5 * r.slots) + " draws)");
    out << "\nWin per game in multiples of the total bet (share of games)\n";
    for (int b = 0; b < kBuckets; ++b) {
        const double share =
            r.games ? static_cast<double>(r.buckets[static_cast<std::size_t>(b)]) / static_cast<double>(r.games) : 0;
        std::snprintf(buf, sizeof buf, "  %-20s%12s\n", kBucketLabels[static_cast<std::size_t>(b)],
                      format("%.5f %%", share * 100).c_str());
        out << buf;
    }
}

void printSimulateJson(std::ostream& out, const SimulateResult& r, const SimulateOptions& o)
{
    // The same figures as the table, with integers unformatted and the interval as a two-element
    // array.
    const double hw = r.halfWidth95(o.lines * o.betperline);
    out << "{\"games\": " << r.games << ", \"level\": " << o.level << ", \"lines\": " << o.lines
        << ", \"bet\": " << o.betperline << ", \"seed\": " << o.seed << ", \"slots\": " << r.slots
        << ", \"wagered\": " << r.wagered << ", \"won\": " << r.won << ", \"return\": " << num(r.ret())
        << ", \"ci95\": [" << num(r.ret() - hw) << ", " << num(r.ret() + hw) << "]"
        << ", \"features_granted\": " << r.granted << ", \"features_withheld\": " << r.withheld
        << ", \"hit_frequency\": " << num(r.games ? static_cast<double>(r.hits) / static_cast<double>(r.games) : 0)
        << ", \"longest_losing_streak\": " << r.longestLosingStreak << ", \"largest_win\": " << r.largestWin
        << ", \"buckets\": ";
    // SimulateResult keeps bucket counts, so they become shares of games here for bucketsJson.
    std::array<double, kBuckets> shares{};
    for (int b = 0; b < kBuckets; ++b)
        shares[static_cast<std::size_t>(b)] =
            r.games ? static_cast<double>(r.buckets[static_cast<std::size_t>(b)]) / static_cast<double>(r.games) : 0;
    bucketsJson(out, shares);
    out << "}\n";
}

} // namespace vorelmath
