// A small SVG writer and the two charts built with it.
#include "svgchart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vorelmath {

namespace {

// Builds SVG documents as text and draws two charts with them. The Svg class appends element
// markup to one body string, and str() wraps that body in a full-size white background. Small
// helpers format coordinates, group thousands, escape text and choose tick steps. parChart draws
// one stacked bar of base and feature return per lines setting, plus the win distribution of every
// setting. simulateChart draws a run's running return against the exact cycle return, plus the
// run's own distribution. Both charts use a 960 by 820 picture with a top panel at y 110 and the
// shared distributionPanel at y 450.
constexpr const char* kInk = "#1b2a38";
constexpr const char* kGrid = "#d7e0e8";
constexpr const char* kFont = "font-family=\"Helvetica, Arial, sans-serif\"";
constexpr std::array<const char*, 5> kSettingColours = {"#0b3c5d", "#328cc1", "#1d8a72", "#d9a310", "#c0392b"};

// Every coordinate and width passes through this, so positions are written with one decimal, e.g.
// 12.345 becomes "12.3".
std::string fmt(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// 1234567 -> "1,234,567"
std::string grouped(std::uint64_t v)
{
    // Commas are inserted from the right end leftward, so each insertion leaves the positions
    // still to come unshifted: "1234567" takes commas at 4 and then 1. Requiring i > 0 keeps
    // "123456" from getting a leading comma.
    std::string s = std::to_string(v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

// Only &, < and > are replaced and quotes pass through, so the result fits element content such as
// text and titles, not attribute values.
std::string escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The element methods append to body_ in call order, which is also painting order, so later
// elements cover earlier ones. Width and height are read only when str() wraps the body.
class Svg {
public:
    Svg(int width, int height) : width_(width), height_(height) {}

    // `tip`: text shown when the pointer rests on the bar.
    void rect(double x, double y, double w, double h, const std::string& fill, const std::string& tip = "")
    {
        body_ += "<rect x=\"" + fmt(x) + "\" y=\"" + fmt(y) + "\" width=\"" + fmt(w) + "\" height=\"" + fmt(h) +
                 "\" fill=\"" + fill + "\"";
        // With a tip, the rect gets a title child, which viewers show on hover; without one, it
        // closes as an empty element.
        body_ += tip.empty() ? "/>\n" : "><title>" + escape(tip) + "</title></rect>\n";
    }
    void line(double x1, double y1, double x2, double y2, const std::string& stroke, double width = 1,
              const std::string& dash = "")
    {
        body_ += "<line x1=\"" + fmt(x1) + "\" y1=\"" + fmt(y1) + "\" x2=\"" + fmt(x2) + "\" y2=\"" + fmt(y2) +
                 "\" stroke=\"" + stroke + "\" stroke-width=\"" + fmt(width) + "\"" +
                 (dash.empty() ? "" : " stroke-dasharray=\"" + dash + "\"") + "/>\n";
    }
    // A fill is added only when `extra` sets none, so callers can recolour text through `extra`.
    // `extra` is appended raw after the font.
    void text(double x, double y, const std::string& s, int size = 12, const std::string& anchor = "middle",
              const std::string& extra = "")
    {
        body_ += "<text x=\"" + fmt(x) + "\" y=\"" + fmt(y) + "\" font-size=\"" + std::to_string(size) +
                 "\" text-anchor=\"" + anchor + "\" " +
                 (extra.find("fill=") == std::string::npos ? std::string("fill=\"") + kInk + "\" " : "") + kFont + " " +
                 extra + ">" + escape(s) +
                 "</text>\n";
    }
    void polyline(const std::vector<std::pair<double, double>>& pts, const std::string& stroke, double width)
    {
        body_ += "<polyline fill=\"none\" stroke=\"" + stroke + "\" stroke-width=\"" + fmt(width) +
                 "\" stroke-linejoin=\"round\" points=\"";
        // Points are written as "x,y " pairs; an empty vector gives an empty points attribute.
        for (const auto& [x, y] : pts) body_ += fmt(x) + "," + fmt(y) + " ";
        body_ += "\"/>\n";
    }
    // The background rect comes before body_ so that it lies under every drawn element.
    std::string str() const
    {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) + "\" height=\"" +
               std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) +
               "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n" + body_ + "</svg>\n";
    }

private:
    int width_, height_;
    std::string body_;
};

// A plotting area inside the picture.
struct Frame {
    // left and top are the upper-left corner in SVG coordinates, where y grows downward, so
    // bottom() is the larger y and values are plotted upward from it.
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A tick step of 1, 2 or 5 times a power of ten giving about `count` ticks.
double niceStep(double span, int count)
{
    // Example: span 1.05 with count 6 gives raw 0.175 and p 0.1. The first multiple at or above
    // raw is 2, so the step is 0.2. The span must be positive for log10 to have a value.
    const double raw = span / count;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10 * p;
}

std::string percent(double v, int decimals)
{
    char buf[32];
    // v is a fraction: 0.9612 with two decimals prints "96.12 %".
    std::snprintf(buf, sizeof buf, "%.*f %%", decimals, v * 100);
    return buf;
}

std::string shareLabel(double v)
{
    // Shares of 1 % or more round to whole percents; smaller shares use %g, so 0.0001 prints "0.01
    // %" rather than "0 %".
    if (v >= 0.01) return percent(v, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g %%", v * 100);
    return buf;
}

// Win distribution as grouped bars on a log scale of shares: one group per
// bucket, one bar per series.
void distributionPanel(Svg& svg, const Frame& f, const std::vector<std::array<double, kBuckets>>& series,
                       const std::vector<std::string>& names, const std::string& title)
{
    // least starts at 1, so the axis always reaches the 100 % decade (d = 0). The smallest
    // positive share sets the bottom decade, e.g. 0.0003 gives lowDecade -4. Zero shares are
    // skipped because they have no logarithm.
    double least = 1.0;
    for (const auto& s : series)
        for (double v : s)
            if (v > 0) least = std::min(least, v);
    const int lowDecade = static_cast<int>(std::floor(std::log10(least)));
    // Maps log10 of a share linearly, so 10^lowDecade lands on the bottom edge and a share of 1
    // lands on the top edge.
    auto yOf = [&](double v) { return f.bottom() - (std::log10(v) - lowDecade) / (0 - lowDecade) * f.height; };

    svg.text(f.left, f.top - 14, title, 15, "start", "font-weight=\"bold\"");
    for (int d = lowDecade; d <= 0; ++d) {
        const double y = yOf(std::pow(10.0, d));
        svg.line(f.left, y, f.right(), y, kGrid);
        svg.text(f.left - 8, y + 4, shareLabel(std::pow(10.0, d)), 11, "end");
    }
    // Each bucket gets an equal group width. The bars fill the middle 80 % of the group, split
    // evenly among the series, starting 10 % in from the group's left edge.
    const double group = f.width / kBuckets;
    const double bar = group * 0.8 / static_cast<double>(series.size());
    for (int b = 0; b < kBuckets; ++b) {
        const double x0 = f.left + b * group + group * 0.1;
        for (std::size_t k = 0; k < series.size(); ++k) {
            const double v = series[k][static_cast<std::size_t>(b)];
            // A zero share cannot be placed on the log scale, so it leaves a gap rather than a
            // bar.
            if (v <= 0) continue;
            const double y = yOf(v);
            // Bars take 92 % of their slot so that neighbouring series stay apart. Colours repeat
            // after five series.
            svg.rect(x0 + static_cast<double>(k) * bar, y, bar * 0.92, f.bottom() - y, kSettingColours[k % 5],
                     names[k] + ", " + kBucketLabels[static_cast<std::size_t>(b)] + ": " + shareLabel(v));
        }
        svg.text(f.left + b * group + group / 2, f.bottom() + 18, kBucketLabels[static_cast<std::size_t>(b)], 12);
    }
    svg.line(f.left, f.bottom(), f.right(), f.bottom(), kInk, 1.2);
    svg.line(f.left, f.top, f.left, f.bottom(), kInk, 1.2);
    svg.text(f.left + f.width / 2, f.bottom() + 40, "Win per game, in multiples of the total bet", 13);
    // The label is rotated -90 degrees about its own anchor, 62 units left of the frame, so it
    // reads from bottom to top.
    svg.text(f.left - 62, f.top + f.height / 2, "Share of games (log scale)", 13, "middle",
             "transform=\"rotate(-90 " + fmt(f.left - 62) + " " + fmt(f.top + f.height / 2) + ")\"");
    // The legend is drawn only for several series; a lone series is named in its bars' tips.
    if (series.size() > 1)
        for (std::size_t k = 0; k < series.size(); ++k) {
            const double x = f.right() - 100, y = f.top + 6 + static_cast<double>(k) * 18;
            svg.rect(x, y - 10, 12, 12, kSettingColours[k % 5]);
            svg.text(x + 18, y, names[k], 12, "start");
        }
}

} // namespace

// Expects figures in kLineSettings order. Each entry supplies lines, baseRtp, featureRtp, totalRtp
// and buckets.
std::string parChart(const std::array<Figures, kLineSettings.size()>& figures)
{
    Svg svg(960, 820);
    svg.text(480, 34, "Vorel: the whole game cycle, one credit per line", 20, "middle", "font-weight=\"bold\"");
    // Five reels of 22 stops give 22^5 combinations, which prints as "5,153,632".
    svg.text(480, 56, "exact, over all " + grouped(22ull * 22 * 22 * 22 * 22) + " stop combinations; without the payout control",
             13, "middle", "fill-opacity=\"0.8\"");

    // Return by lines played: base game and feature stacked.
    const Frame r{110, 110, 780, 250};
    double top = 0;
    for (const auto& f : figures) top = std::max(top, f.totalRtp);
    // The axis top is the highest total return plus half a tenth, rounded up to a tenth, and never
    // below 105 %. For example, 0.96 gives ceil(10.1) / 10 = 1.1.
    top = std::max(1.05, std::ceil(top * 10 + 0.5) / 10);
    auto yOf = [&](double v) { return r.bottom() - v / top * r.height; };
    svg.text(r.left, r.top - 14, "Return to player by lines played", 15, "start", "font-weight=\"bold\"");
    const double step = niceStep(top, 6);
    // The 1e-9 tolerance lets the accumulated step reach top despite rounding, so the top grid
    // line is still drawn.
    for (double v = 0; v <= top + 1e-9; v += step) {
        svg.line(r.left, yOf(v), r.right(), yOf(v), kGrid);
        svg.text(r.left - 8, yOf(v) + 4, percent(v, 0), 11, "end");
    }
    // The dashed line marks a return of 100 %.
    svg.line(r.left, yOf(1.0), r.right(), yOf(1.0), kInk, 1, "6 4");
    const double slot = r.width / static_cast<double>(figures.size());
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const Figures& f = figures[k];
        const double x = r.left + static_cast<double>(k) * slot + slot * 0.25, w = slot * 0.5;
        // The base bar rises from the axis to baseRtp. The second bar is stacked on it from
        // baseRtp up to totalRtp, so its height is the gap between the two.
        svg.rect(x, yOf(f.baseRtp), w, r.bottom() - yOf(f.baseRtp), "#328cc1",
                 "base game " + percent(f.baseRtp, 2));
        svg.rect(x, yOf(f.totalRtp), w, yOf(f.baseRtp) - yOf(f.totalRtp), "#d9a310",
                 "feature " + percent(f.featureRtp, 2));
        svg.text(x + w / 2, yOf(f.totalRtp) - 6, percent(f.totalRtp, 2), 12, "middle", "font-weight=\"bold\"");
        // The base figure is written inside its bar, 16 units below the bar's top, with a fill
        // override. The feature figure sits just above that edge.
        svg.text(x + w / 2, yOf(f.baseRtp) + 16, percent(f.baseRtp, 1), 11, "middle", "fill=\"#ffffff\"");
        svg.text(x + w / 2, yOf(f.baseRtp) - 8, percent(f.featureRtp, 1), 11, "middle");
        svg.text(x + w / 2, r.bottom() + 18, std::to_string(f.lines) + (f.lines == 1 ? " line" : " lines"), 12);
    }
    svg.line(r.left, r.bottom(), r.right(), r.bottom(), kInk, 1.2);
    svg.line(r.left, r.top, r.left, r.bottom(), kInk, 1.2);
    // Legend beside the panel's title.
    svg.rect(r.right() - 270, r.top - 25, 12, 12, "#328cc1");
    svg.text(r.right() - 252, r.top - 15, "base game", 12, "start");
    svg.rect(r.right() - 160, r.top - 25, 12, 12, "#d9a310");
    svg.text(r.right() - 142, r.top - 15, "free-game feature", 12, "start");

    // Each lines setting becomes one series of the distribution panel, named by its line count.
    std::vector<std::array<double, kBuckets>> series;
    std::vector<std::string> names;
    for (const auto& f : figures) {
        series.push_back(f.buckets);
        names.push_back(std::to_string(f.lines) + (f.lines == 1 ? " line" : " lines"));
    }
    distributionPanel(svg, Frame{110, 450, 780, 290}, series, names, "How often each size of win comes");
    return svg.str();
}

std::string simulateChart(const SimulateResult& res, const SimulateOptions& o, double parReturn)
{
    Svg svg(960, 820);
    svg.text(480, 34,
             "Vorel: " + grouped(res.games) + " games, " + std::to_string(o.lines) + (o.lines == 1 ? " line" : " lines") +
                 " x " + std::to_string(o.betperline) + ", payout control at " + std::to_string(o.level),
             20, "middle", "font-weight=\"bold\"");
    svg.text(480, 56,
             "seed " + std::to_string(o.seed) + "  ·  features granted " + grouped(res.granted) + ", withheld " +
                 grouped(res.withheld) + "  ·  largest win " + grouped(static_cast<std::uint64_t>(res.largestWin)) +
                 " credits",
             13, "middle", "fill-opacity=\"0.8\"");

    // Running return.
    const Frame r{110, 110, 780, 250};
    svg.text(r.left, r.top - 14, "Return so far, game by game", 15, "start", "font-weight=\"bold\"");
    // The range starts from parReturn and 100 %, so both reference levels stay in view whatever
    // the run did.
    double lo = std::min(parReturn, 1.0), hi = std::max(parReturn, 1.0);
    // Skip the first few hundred games, whose swings would flatten the rest.
    const std::uint64_t settle = std::min<std::uint64_t>(res.games / 50, 500);
    for (const auto& p : res.running)
        if (p.games >= settle) lo = std::min(lo, p.ret), hi = std::max(hi, p.ret);
    // Padding is 10 % of the span, at least half a percent, before the ends are widened to whole
    // steps. Example: lo 0.93 and hi 1.02 pad to 0.921 and 1.029, the step becomes 0.02, and the
    // axis runs from 0.92 to 1.04.
    const double pad = std::max((hi - lo) * 0.1, 0.005);
    lo -= pad, hi += pad;
    const double step = niceStep(hi - lo, 6);
    lo = std::floor(lo / step) * step, hi = std::ceil(hi / step) * step;
    // clamp keeps out-of-range points on the frame's edge. xOf divides by at least 1, so a run of
    // zero games does not divide by zero.
    auto yOf = [&](double v) { return r.bottom() - (std::clamp(v, lo, hi) - lo) / (hi - lo) * r.height; };
    auto xOf = [&](double g) { return r.left + g / static_cast<double>(std::max<std::uint64_t>(res.games, 1)) * r.width; };
    for (double v = lo; v <= hi + 1e-9; v += step) {
        svg.line(r.left, yOf(v), r.right(), yOf(v), kGrid);
        // Steps under 1 % get one decimal, so neighbouring ticks do not print the same whole
        // percent.
        svg.text(r.left - 8, yOf(v) + 4, percent(v, step < 0.01 ? 1 : 0), 11, "end");
    }
    const double xstep = niceStep(static_cast<double>(res.games), 5);
    // Tick labels get an M or k suffix chosen by the step size, not by the value: a step of
    // 200,000 labels ticks "200k", "400k" and so on.
    for (double g = 0; g <= static_cast<double>(res.games) + 1e-9; g += xstep) {
        svg.line(xOf(g), r.bottom(), xOf(g), r.bottom() + 5, kInk);
        char buf[32];
        if (g == 0)
            std::snprintf(buf, sizeof buf, "0");
        else if (xstep >= 1e6)
            std::snprintf(buf, sizeof buf, "%gM", g / 1e6);
        else if (xstep >= 1e3)
            std::snprintf(buf, sizeof buf, "%gk", g / 1e3);
        else
            std::snprintf(buf, sizeof buf, "%g", g);
        svg.text(xOf(g), r.bottom() + 18, buf, 11);
    }
    svg.line(r.left, yOf(parReturn), r.right(), yOf(parReturn), "#d9a310", 1.5, "6 4");
    svg.text(r.right() - 4, yOf(parReturn) - 6, "cycle return without control " + percent(parReturn, 2), 11, "end");
    std::vector<std::pair<double, double>> pts;
    for (const auto& p : res.running)
        if (p.games >= settle) pts.emplace_back(xOf(static_cast<double>(p.games)), yOf(p.ret));
    svg.polyline(pts, "#0b3c5d", 1.8);
    // This label sits just below the final return level of the running line.
    svg.text(r.right() - 4, yOf(res.ret()) + 16, "this run " + percent(res.ret(), 2), 12, "end", "font-weight=\"bold\"");
    svg.line(r.left, r.bottom(), r.right(), r.bottom(), kInk, 1.2);
    svg.line(r.left, r.top, r.left, r.bottom(), kInk, 1.2);
    svg.text(r.left + r.width / 2, r.bottom() + 40, "Games played", 13);
    svg.text(r.left - 62, r.top + r.height / 2, "Won / wagered", 13, "middle",
             "transform=\"rotate(-90 " + fmt(r.left - 62) + " " + fmt(r.top + r.height / 2) + ")\"");

    // Bucket counts become shares of the games played; a run of zero games gives all-zero shares,
    // which draw no bars.
    std::array<double, kBuckets> shares{};
    for (int b = 0; b < kBuckets; ++b)
        shares[static_cast<std::size_t>(b)] =
            res.games ? static_cast<double>(res.buckets[static_cast<std::size_t>(b)]) / static_cast<double>(res.games) : 0;
    distributionPanel(svg, Frame{110, 450, 780, 290}, {shares}, {"this run"}, "How often each size of win came");
    return svg.str();
}

} // namespace vorelmath
