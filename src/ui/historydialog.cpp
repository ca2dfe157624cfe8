// Painting the history window: its games, meters, run and chart, in the
// cabinet's blues and gold; saving the chart.
#include "ui/historydialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QBuffer>
#include <QKeyEvent>
#include <QSvgGenerator>
#include <QSaveFile>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <functional>

#include "machine/vorel.h"
#include "paylineview/paylinedrawing.h"
#include "reels/paylines.h"
#include "ui/fonts.h"
#include "ui/gamebox.h"
#include "ui/picturecache.h"
#include "ui/piecewidgets.h"

namespace ui {

namespace {

// The cabinet's sea and brass.
constexpr QColor kSeaBottom(2, 14, 36);
constexpr QColor kGold(215, 170, 60);
constexpr QColor kPaleGold(244, 210, 122);
// The panel fill is slightly translucent, so the sea shows faintly through; panel() drops the
// alpha when it is asked to be opaque.
constexpr QColor kPanel(3, 24, 52, 225);
constexpr QColor kPanelEdge(91, 134, 184);
constexpr QColor kText(207, 227, 255);
constexpr QColor kDim(196, 214, 236);
constexpr QColor kGain(120, 230, 140);
constexpr QColor kLoss(255, 120, 110);
constexpr QColor kWarning(255, 150, 90);

// The window's layout, in pixels.
constexpr int kWidth = 780;
constexpr int kHeight = 540;
// The games fill the left column, the meters and the chart share the right column, and the two
// buttons sit in the right column's bottom row.
constexpr QRect kGamesArea(10, 54, 452, 476);
constexpr QRect kMetersArea(472, 54, 298, 272);
constexpr QRect kChartArea(472, 334, 298, 156);
constexpr QRect kExportButton(472, 498, 150, 32);
constexpr QRect kCloseButton(670, 498, 100, 32);

// A game's card: a 5 x 3 window of small cells and its figures beside it.
constexpr double kPad = 8;
// Each symbol cell of a card's reel window is 28 px square.
constexpr double kCell = 28;
constexpr double kGap = 12;
// The height of one line of a card's figures, as Flow lays them out.
constexpr double kLine = 17;
constexpr double kCardGap = 6;

QFont lettering(int pixels, bool bold = false)
{
    // The size is never allowed below kSmallestLettering, however small the size asked for.
    return windowFont(std::max<double>(pixels, kSmallestLettering), bold);
}

QColor qcolour(machine::Colour c)
{
    return QColor(c.r, c.g, c.b);
}

QString amount(std::int64_t v)
{
    return QString::number(v);
}

QString signedAmount(std::int64_t v)
{
    // Only gains get a "+"; a loss keeps its own minus, and zero shows bare.
    return v > 0 ? QStringLiteral("+") + amount(v) : amount(v);
}

QColor resultColour(std::int64_t v)
{
    // Gains are green and losses red; zero keeps the plain text colour.
    return v > 0 ? kGain : v < 0 ? kLoss : kText;
}

QString clock(std::int64_t seconds)
{
    // A negative time shows as 0:00:00; hours are neither padded nor wrapped, so 3725 s gives
    // "1:02:05" and 90000 s gives "25:00:00".
    seconds = std::max<std::int64_t>(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::string symbolPicture(machine::Symbol s, bool marked)
{
    // The picture key is the symbol's name in lower case, with "-marked" added for a marked cell.
    std::string name = machine::symbolName(s);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "symbols/" + name + (marked ? "-marked" : "");
}

// Hearts, clubs, diamonds, spades: 1..4.
std::string suitPicture(int suit)
{
    // The picture key is the suit number plus 5, so suit 1 gives "imagelistcards/6".
    return "imagelistcards/" + std::to_string(suit + 5);
}

void panel(QPainter& p, const QRectF& r, bool opaque = false)
{
    p.setPen(QPen(kPanelEdge, 1));
    // The opaque fill keeps the panel's colour but drops its alpha.
    p.setBrush(opaque ? QColor(kPanel.rgb()) : kPanel);
    // The outline is inset half a pixel so the 1-px edge falls on pixel centres and stays sharp.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setBrush(Qt::NoBrush);
}

// Lays items out left to right in lines of kLine, wrapping at the right
// edge; paints them when it has a painter, else only measures.
class Flow {
public:
    // Starts with an empty line at the box's top left; the box's height is unused, since the flow
    // grows downward as far as it needs.
    Flow(QPainter* p, QRectF box) : p_(p), left_(box.left()), right_(box.right()), x_(box.left()), y_(box.top()) {}

    void text(const QString& s, const QFont& font, QColor colour)
    {
        const QFontMetricsF m(font);
        // The width is measured first so item() can decide whether to wrap before anything is
        // drawn; the lambda captures by reference, which holds because item() calls it at once.
        item(m.horizontalAdvance(s), [&](QPainter& p, QRectF r) {
            p.setFont(font);
            p.setPen(colour);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, s);
        });
    }
    void item(double width, const std::function<void(QPainter&, QRectF)>& draw)
    {
        // An item wraps only when something is already on the line, so an item wider than the box
        // takes a line to itself instead of wrapping forever.
        if (x_ > left_ && x_ + width > right_) newline();
        if (p_) draw(*p_, QRectF(x_, y_, width, kLine));
        // Each item is followed by a 5-px gap.
        x_ += width + 5;
        used_ = true;
    }
    void newline()
    {
        // newline() on an empty line does nothing, so two calls in a row leave no blank line.
        if (!used_) return;
        x_ = left_;
        y_ += kLine;
        used_ = false;
    }
    // The current line counts toward the height only when something is on it.
    double bottom() const { return used_ ? y_ + kLine : y_; }

private:
    QPainter* p_;
    double left_, right_, x_, y_;
    bool used_ = false;
};

// Black or white, whichever stands out more on `ground`.
QColor inkOn(QColor ground)
{
    // The channels are turned into linear light and weighted into relative luminance, as the sRGB
    // and WCAG contrast formulas define them.
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double l = 0.2126 * channel(ground.redF()) + 0.7152 * channel(ground.greenF()) +
                     0.0722 * channel(ground.blueF());
    // The contrast against black, (l + 0.05) / 0.05, is compared with the contrast against white,
    // 1.05 / (l + 0.05); for l = 0.2 that is 5 against 4.2, so black wins, and ties go to black.
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

// A payline's number on its own colour, like the cabinet's markers.
void lineChip(QPainter& p, QRectF r, int line)
{
    const QColor colour = qcolour(machine::paylineDrawing(line).colour);
    // The chip is 2 px shorter at the top and the bottom than its line, so chips on neighbouring
    // lines do not touch.
    const QRectF chip = r.adjusted(0, 2, 0, -2);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.setBrush(colour);
    p.drawRoundedRect(chip, 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setFont(lettering(12, true));
    p.setPen(inkOn(colour));
    p.drawText(chip, Qt::AlignCenter, QString::number(line));
}

// One gamble card: what was bet on, the ace drawn, and whether it won.
void cardChip(QPainter& p, QRectF r, const machine::GambleCard& card, PictureCache& pictures)
{
    // The right 32 px of the slot are kept out of the card for the "won"/"lost" word drawn after
    // it.
    const QRectF chip = r.adjusted(0, 1, -32, -1);
    p.setPen(QPen(card.won ? kGain : kLoss, 1.5));
    p.setBrush(QColor(244, 238, 222));
    p.drawRoundedRect(chip, 4, 4);
    p.setBrush(Qt::NoBrush);
    const QSize suit(13, 13);
    double x = chip.left() + 4;
    const double top = chip.center().y() - suit.height() / 2.0;
    // A bet of 'R' or 'B' is a colour and is written as a word; any other bet is a digit
    // character, and bet - '0' gives its suit number.
    if (card.bet == 'R' || card.bet == 'B') {
        const bool red = card.bet == 'R';
        const QString word = red ? QStringLiteral("RED") : QStringLiteral("BLACK");
        p.setFont(lettering(12, true));
        p.setPen(red ? QColor(200, 20, 40) : QColor(10, 10, 20));
        const double w = QFontMetricsF(p.font()).horizontalAdvance(word);
        p.drawText(QRectF(x, chip.top(), w, chip.height()), Qt::AlignVCenter, word);
        x += w + 3;
    } else {
        p.drawPixmap(QPointF(x, top), pictures.pixmap(suitPicture(card.bet - '0'), suit));
        x += suit.width() + 3;
    }
    p.setPen(QColor(60, 70, 90));
    p.setFont(lettering(12));
    // An arrow 12 px wide, advanced by 13, stands between the bet and the card drawn.
    p.drawText(QRectF(x, chip.top(), 12, chip.height()), Qt::AlignCenter, QStringLiteral("\u2192"));
    x += 13;
    // card.card is already a suit number, so it needs no conversion from a character.
    p.drawPixmap(QPointF(x, top), pictures.pixmap(suitPicture(card.card), suit));
    p.setFont(lettering(12, true));
    p.setPen(card.won ? kGain : kLoss);
    // The outcome word goes in the 32 px kept free to the right of the chip.
    p.drawText(QRectF(chip.right() + 3, r.top(), 30, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
               card.won ? QStringLiteral("won") : QStringLiteral("lost"));
}

double cardChipWidth(const machine::GambleCard& card)
{
    double bet = 13;
    if (card.bet == 'R' || card.bet == 'B')
        bet = QFontMetricsF(lettering(12, true))
                  .horizontalAdvance(card.bet == 'R' ? QStringLiteral("RED") : QStringLiteral("BLACK"));
    // This must match cardChip's layout step for step: 4 px lead, the bet's width, 3 px, the 13-px
    // arrow step, the 13-px card, 4 px, and the 32-px outcome; a change to either function needs
    // the same change to the other.
    return 4 + bet + 3 + 13 + 13 + 4 + 32;
}

// The game's five reels as it stopped, with its paid lines across them.
void paintWindow(QPainter& p, const machine::HistoryGame& h, QPointF at, PictureCache& pictures)
{
    // The window is kReels cells wide and kRows cells high, filled dark first so empty cells show
    // as the reel's ground.
    const QRectF window(at, QSizeF(kCell * machine::kReels, kCell * machine::kRows));
    p.fillRect(window, QColor(2, 10, 26));
    const QSize cell{int(kCell), int(kCell)};
    for (int reel = 0; reel < machine::kReels; ++reel)
        for (int row = 0; row < machine::kRows; ++row) {
            const auto r = static_cast<std::size_t>(reel), w = static_cast<std::size_t>(row);
            // A cell holding NoSymbol is left dark.
            if (h.symbols[r][w] == machine::NoSymbol) continue;
            p.drawPixmap(at + QPointF(reel * kCell, row * kCell),
                         pictures.pixmap(symbolPicture(h.symbols[r][w], h.marked[r][w]), cell));
        }
    p.setPen(QPen(QColor(215, 170, 60, 160), 1));
    // Separators are drawn only between reels, starting at the second, so no line doubles the
    // outer frame.
    for (int reel = 1; reel < machine::kReels; ++reel)
        p.drawLine(QPointF(at.x() + reel * kCell, window.top()), QPointF(at.x() + reel * kCell, window.bottom()));

    // Each line a little apart from the others, so lines over the same cells
    // stay told apart.
    for (const int line : h.paidLines) {
        QPolygonF path;
        const double shift = ((line % 5) - 2) * 1.5;
        for (int reel = 1; reel <= machine::kReels; ++reel) {
            const double x = at.x() + (reel - 0.5) * kCell;
            // A row r is placed (r - 0.5) cells down, which is the centre of that row counting
            // rows from 1.
            const double y = at.y() + (machine::paylineRow(line, reel) - 0.5) * kCell + shift;
            // The line starts 3 px left of the window and ends 3 px right of it, so its ends stand
            // clear of the gold frame.
            if (reel == 1) path << QPointF(window.left() - 3, y);
            path << QPointF(x, y);
            if (reel == machine::kReels) path << QPointF(window.right() + 3, y);
        }
        // A wider dark stroke is laid under each coloured line as an outline, so it stays readable
        // over any symbol.
        p.setPen(QPen(QColor(0, 0, 0, 170), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(path);
        p.setPen(QPen(qcolour(machine::paylineDrawing(line).colour), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(path);
    }
    p.setPen(QPen(kGold, 1.5));
    // The frame is widened by half its pen width so it sits just outside the cells rather than
    // over them.
    p.drawRect(window.adjusted(-0.75, -0.75, 0.75, 0.75));
}

// Paints (with a painter) or measures one game's card in `area`, whose
// height is free; returns the height it takes.
double paintGame(QPainter* p, const machine::HistoryGame& h, QRectF area, PictureCache& pictures)
{
    const machine::GameRecord& g = h.game;
    const QPointF windowAt(area.left() + kPad, area.top() + kPad);
    const double figuresLeft = windowAt.x() + kCell * machine::kReels + kGap;
    // The figures fill the width right of the window; their height is left 0, since the flow below
    // sets it.
    const QRectF figures(figuresLeft, area.top() + kPad, area.right() - kPad - figuresLeft, 0);

    // The date and net line is only painted; measuring can skip it, because the flow starts at a
    // fixed 19 px below it.
    if (p) {
        paintWindow(*p, h, windowAt, pictures);
        // settledAt is read as seconds since the epoch and shown in local time.
        const QString when = QDateTime::fromSecsSinceEpoch(g.settledAt).toLocalTime().toString(
            QStringLiteral("ddd d MMM yyyy  HH:mm:ss"));
        p->setFont(lettering(13, true));
        p->setPen(kPaleGold);
        p->drawText(QRectF(figures.left(), figures.top(), figures.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                    when);
        p->setPen(resultColour(h.net()));
        p->drawText(QRectF(figures.left(), figures.top(), figures.width(), 18), Qt::AlignRight | Qt::AlignVCenter,
                    signedAmount(h.net()));
    }

    Flow flow(p, QRectF(figures.left(), figures.top() + 19, figures.width(), 0));
    const QFont plain = lettering(12);
    const QFont bold = lettering(12, true);
    flow.text(QStringLiteral("Bet %1 lines x %2 = %3").arg(g.lines).arg(g.betperline).arg(g.totalBet()), plain,
              kText);
    flow.newline();
    if (g.gameWin() > 0) {
        flow.text(QStringLiteral("Won %1:").arg(g.gameWin()), bold, kGain);
        for (const int line : h.paidLines) {
            flow.item(20, [line](QPainter& q, QRectF r) { lineChip(q, r, line); });
            flow.text(amount(g.linepay[static_cast<std::size_t>(line - 1)]), plain, kText);
        }
        if (g.scatterwin > 0) flow.text(QStringLiteral("scatter %1").arg(g.scatterwin), plain, kText);
    } else {
        flow.text(QStringLiteral("No win"), plain, kDim);
    }
    flow.newline();
    if (g.feature) {
        flow.text(QStringLiteral("Feature:"), bold, kPaleGold);
        flow.text(QStringLiteral("15 free games won %1").arg(g.featurewin), plain, kPaleGold);
        flow.newline();
    }
    if (!g.cards.empty()) {
        flow.text(QStringLiteral("Gamble:"), bold, kText);
        for (const machine::GambleCard& card : g.cards)
            flow.item(cardChipWidth(card),
                      [&card, &pictures](QPainter& q, QRectF r) { cardChip(q, r, card, pictures); });
        flow.newline();
    }
    flow.text(QStringLiteral("Credit %1 \u2192 %2").arg(g.creditBefore).arg(g.creditAfter), plain, kText);

    const double windowBottom = windowAt.y() + kCell * machine::kRows + kPad;
    // The card is as tall as the taller of the padded reel window and the padded figures, measured
    // from the area's top.
    return std::max(windowBottom, flow.bottom() + kPad) - area.top();
}

// The games as cards, newest first, in a column as high as they need.
class GamesList : public QWidget {
public:
    // Each card is first measured with a null painter, so the column's height and every card's
    // rectangle are known before the first paint.
    GamesList(const machine::HistoryView& view, PictureCache& pictures, int width, QWidget* parent)
        : QWidget(parent), view_(view), pictures_(pictures)
    {
        double y = 0;
        for (const machine::HistoryGame& h : view_.games) {
            const double height = paintGame(nullptr, h, QRectF(0, y, width, 0), pictures_);
            cards_.emplace_back(0, y, width, height);
            y += height + kCardGap;
        }
        // With no games the widget fills the whole games area so its message sits centred;
        // otherwise its height is the last card's bottom, without the gap after it.
        setFixedSize(width, view_.games.empty() ? kGamesArea.height() : int(y - kCardGap + 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The cache is told the screen's pixel ratio before pixmaps are fetched, so symbols are
        // drawn at the screen's own resolution.
        pictures_.setDevicePixelRatio(devicePixelRatioF());
        if (view_.games.empty()) {
            p.setFont(lettering(14));
            p.setPen(kDim);
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No games played yet."));
            return;
        }
        // cards_ was filled from view_.games in the same order, so index i names the same game in
        // both.
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            panel(p, cards_[i]);
            paintGame(&p, view_.games[i], cards_[i], pictures_);
        }
    }

private:
    // The view and the cache are held by reference, so both must outlive this widget.
    const machine::HistoryView& view_;
    PictureCache& pictures_;
    std::vector<QRectF> cards_;
};

// The credit after each game, oldest to newest, scaled to what it spans so
// that a change of a few credits on a large credit still shows; drawn in
// `area`. The window and the exported file both draw it with this.
void paintCreditChart(QPainter& p, const QRectF& area, const std::vector<std::int64_t>& credits)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Opaque, so that the file shows what the window does on any ground.
    panel(p, area, true);
    const QRectF inner = area.adjusted(10, 6, -10, -6);
    p.setFont(lettering(14, true));
    p.setPen(kPaleGold);
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("CREDIT"));
    p.setFont(lettering(12));
    p.setPen(kDim);
    const QString span = credits.size() == 1 ? QStringLiteral("the last game")
                                              : QStringLiteral("the last %1 games").arg(credits.size());
    // An empty history returns here, before minmax_element, which would hand back end iterators on
    // an empty list.
    if (credits.empty()) {
        p.drawText(inner, Qt::AlignCenter, QStringLiteral("No games played yet."));
        return;
    }
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 20), Qt::AlignRight | Qt::AlignVCenter, span);

    const auto [lowest, highest] = std::minmax_element(credits.begin(), credits.end());
    // The scale is padded by 8% of the range, and by at least 2; credits from 100 to 150 give a
    // margin of 4 and a scale from 96 to 154. Equal credits give a range of 0 and a margin of 2,
    // which keeps high - low from being zero.
    const double margin = std::max<double>(2.0, double(*highest - *lowest) * 0.08);
    const double low = double(*lowest) - margin, high = double(*highest) + margin;
    const QFont small = lettering(12);
    // The label column is as wide as the wider of the two labels, plus 8 px.
    const double labels = std::max(QFontMetricsF(small).horizontalAdvance(amount(*highest)),
                                   QFontMetricsF(small).horizontalAdvance(amount(*lowest))) + 8;
    const QRectF plot(inner.left() + labels, inner.top() + 26, inner.width() - labels - 4, inner.height() - 30);
    // Credits map linearly, with low at the plot's bottom and high at its top.
    const auto y = [&](std::int64_t c) { return plot.bottom() - plot.height() * (double(c) - low) / (high - low); };
    const auto x = [&](std::size_t i) {
        // A single credit is placed at the plot's centre; otherwise the first and last sit at the
        // two edges.
        return credits.size() < 2 ? plot.center().x()
                                   : plot.left() + plot.width() * double(i) / double(credits.size() - 1);
    };

    // The highest and lowest credit, marked across the plot.
    p.setFont(small);
    for (const std::int64_t mark : {*highest, *lowest}) {
        p.setPen(QPen(QColor(91, 134, 184, 150), 1, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y(mark)), QPointF(plot.right(), y(mark)));
        p.setPen(kText);
        p.drawText(QRectF(inner.left(), y(mark) - 8, labels - 5, 16), Qt::AlignRight | Qt::AlignVCenter,
                   amount(mark));
        // When every credit is the same, only one mark and label are drawn.
        if (*highest == *lowest) break;
    }
    p.setPen(QPen(kPanelEdge, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());

    QPolygonF line;
    for (std::size_t i = 0; i < credits.size(); ++i) line << QPointF(x(i), y(credits[i]));
    // The filled area and the line need at least two points.
    if (line.size() > 1) {
        QPolygonF under = line;
        under << QPointF(line.back().x(), plot.bottom()) << QPointF(line.front().x(), plot.bottom());
        QLinearGradient fill(0, plot.top(), 0, plot.bottom());
        fill.setColorAt(0, QColor(244, 210, 122, 110));
        fill.setColorAt(1, QColor(244, 210, 122, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(under);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kPaleGold, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
    }
    p.setPen(QPen(kSeaBottom, 1.5));
    p.setBrush(kPaleGold);
    // The newest credit always gets a dot, so even a single game shows a point.
    p.drawEllipse(line.back(), 3.5, 3.5);
}

class CreditChart : public QWidget {
public:
    // The credits are held by reference, so the vector must outlive the chart.
    CreditChart(const std::vector<std::int64_t>& credits, QWidget* parent) : QWidget(parent), credits_(credits) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintCreditChart(p, rect(), credits_);
    }

private:
    const std::vector<std::int64_t>& credits_;
};

// The scroll area, its viewport and the list inside it are made transparent so the window's sea
// shows through; the scrollbar is a gold handle on a dark rounded track, with its arrow buttons
// collapsed to zero height.
const char* const kScrollStyle =
    "QScrollArea { background: transparent; border: none; }"
    "QScrollArea > QWidget > QWidget { background: transparent; }"
    "QScrollBar:vertical { background: rgba(2, 14, 36, 200); width: 12px; margin: 0; border-radius: 6px; }"
    "QScrollBar::handle:vertical { background: #d7aa3c; min-height: 28px; border-radius: 5px; margin: 1px; }"
    "QScrollBar::handle:vertical:hover { background: #f0c860; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

} // namespace

HistoryDialog::HistoryDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent)
    : MachineDialog(main, mainWindow, machine::WindowId::History, parent), view_(main.historyview()),
      pictures_(pictures)
{
    setWindowTitle(QStringLiteral("VOREL HISTORY"));
    setFixedSize(kWidth, kHeight);

    auto* scroll = new QScrollArea(this);
    scroll->setGeometry(kGamesArea);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QString::fromLatin1(kScrollStyle));
    scroll->viewport()->setAutoFillBackground(false);
    // The list is 16 px narrower than the scroll area, leaving room for the 12-px scrollbar beside
    // the cards.
    games_ = new GamesList(view_, pictures_, kGamesArea.width() - 16, scroll);
    scroll->setWidget(games_);
    games_->setAutoFillBackground(false);

    chart_ = new CreditChart(view_.credits, this);
    chart_->setGeometry(kChartArea);

    auto* save = new PieceButton(QStringLiteral("Export chart\u2026"), pictures_, this);
    save->setGeometry(kExportButton);
    connect(save, &QAbstractButton::clicked, this, [this] { exportChart(); });
    close_ = new PieceButton(QStringLiteral("Close"), pictures_, this);
    close_->setGeometry(kCloseButton);
    // Close starts with the focus, so Return at first closes the window.
    close_->setFocus();
    connect(close_, &QAbstractButton::clicked, this, [this] { closeThroughMachine(); });
}

QString HistoryDialog::chartTitle() const
{
    return QStringLiteral("Credit of %1").arg(QString::fromStdString(view_.player));
}

QByteArray HistoryDialog::chartSvg() const
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setResolution(96); // one of its pixels a CSS pixel
    generator.setSize(kChartArea.size());
    // The view box equals the size, so one unit in the file is one pixel of the window's chart.
    generator.setViewBox(QRect(QPoint(0, 0), kChartArea.size()));
    generator.setTitle(chartTitle());
    generator.setDescription(QStringLiteral("The credit after each of the last %1 games").arg(view_.credits.size()));
    QPainter p(&generator);
    paintCreditChart(p, QRectF(QPointF(0, 0), kChartArea.size()), view_.credits);
    // The painter is ended before the buffer is read, so the generator has finished writing the
    // file.
    p.end();
    return svg.data();
}

void HistoryDialog::keyPressEvent(QKeyEvent* event)
{
    // Return presses the button in focus, Close when none is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // qobject_cast gives null when the focus is not on a PieceButton, and Close is clicked
        // instead.
        auto* focused = qobject_cast<PieceButton*>(focusWidget());
        (focused ? focused : close_)->click();
        return;
    }
    MachineDialog::keyPressEvent(event);
}

QString HistoryDialog::saveChart(const QString& path) const
{
    QSaveFile file(path);
    const QByteArray svg = chartSvg();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) {
        const QString why = file.errorString();
        // An empty error string still yields a message, since an empty return means success to the
        // caller.
        return why.isEmpty() ? QStringLiteral("The file could not be written.") : why;
    }
    return {};
}

void HistoryDialog::exportChart()
{
    // The guard becomes null if the window is deleted while the modal file dialog runs.
    const QPointer<HistoryDialog> self(this);
    const QString proposed = QDir::home().filePath(QStringLiteral("vorel-credit.svg"));
    // When the ask_ hook is set it is used in place of the file dialog.
    const QString path = ask_ ? ask_(this, proposed)
                              : QFileDialog::getSaveFileName(this, QStringLiteral("Export chart"), proposed,
                                                             QStringLiteral("SVG pictures (*.svg)"));
    // The machine may have closed this window meanwhile.
    if (!self || path.isEmpty()) return;
    const QString why = saveChart(path);
    // An empty reason means the file was saved, and nothing is shown.
    if (why.isEmpty()) return;
    machine::MessageBoxRequest told;
    told.title = "Export chart";
    // boxText turns "\r\r" into two line breaks, so a blank line separates the path from the
    // reason.
    told.text = QStringLiteral("The chart could not be saved as %1.\r\r%2")
                    .arg(QDir::toNativeSeparators(path), why)
                    .toStdString();
    told.icon = machine::MessageIcon::Exclamation;
    // A temporary box whose ask() blocks until it is answered.
    GameBox(told, this).ask();
}

void HistoryDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintWindowSea(p, rect());

    // The heading: whose history, and this run.
    p.setFont(lettering(24, true));
    p.setPen(kPaleGold);
    const QRectF heading(18, 10, 440, 38);
    p.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HISTORY"));
    // The player's name follows the word HISTORY, 14 px after its measured width, in smaller
    // lettering.
    const double titled = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("HISTORY")) + 14;
    p.setFont(lettering(18, true));
    p.setPen(kText);
    p.drawText(heading.adjusted(titled, 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(view_.player));

    if (!view_.games.empty()) {
        p.setFont(lettering(12));
        p.setPen(kDim);
        const QString listed = view_.games.size() == 1
                                   ? QStringLiteral("the last game")
                                   : QStringLiteral("the last %1 games, newest first").arg(view_.games.size());
        // The game count is right-aligned across the games area's width, at the heading's bottom.
        p.drawText(QRectF(heading.left(), heading.top(), kGamesArea.right() - heading.left(), heading.height()),
                   Qt::AlignRight | Qt::AlignBottom, listed);
    }

    // The run strip sits in the right column, level with the heading and above the meters.
    const QRectF run(kMetersArea.left(), 10, kMetersArea.width(), 38);
    panel(p, run);
    const QRectF runText = run.adjusted(10, 0, -10, 0);
    p.setFont(lettering(12));
    p.setPen(kDim);
    p.drawText(runText.adjusted(0, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("This run"));
    p.drawText(runText.adjusted(0, 3, 0, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("Net result"));
    p.setFont(lettering(15, true));
    p.setPen(kText);
    p.drawText(runText.adjusted(0, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom,
               clock(view_.runSeconds) + QStringLiteral(" played"));
    p.setPen(resultColour(view_.runNet));
    p.drawText(runText.adjusted(0, 0, 0, -2), Qt::AlignRight | Qt::AlignBottom, signedAmount(view_.runNet));

    // The meters.
    panel(p, kMetersArea);
    const QRectF inner = QRectF(kMetersArea).adjusted(12, 6, -12, -6);
    p.setFont(lettering(14, true));
    p.setPen(kPaleGold);
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("METERS"));
    const machine::Meters& m = view_.meters;
    // Eleven rows at 15 px each, starting 22 px below the title, so the last row ends 187 px into
    // the panel.
    const std::pair<const char*, std::int64_t> rows[] = {
        {"Credit carried in", m.carried},      {"Put in with notes", m.innotes},
        {"Put in with coins", m.incoins},      {"Total bet", m.totalbet},
        {"Line wins", m.linewins},             {"Scatter wins", m.scatterwins},
        {"Feature wins", m.featurewins},       {"Staked on the gamble", m.gamblestaked},
        {"Won on the gamble", m.gamblewon},    {"Lost on the gamble", m.gamblelost},
        {"Collected from the gamble", m.collected},
    };
    double y = inner.top() + 22;
    const double row = 15;
    for (const auto& [label, value] : rows) {
        const QRectF r(inner.left(), y, inner.width(), row);
        p.setFont(lettering(12));
        p.setPen(kText);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(label));
        p.setFont(lettering(12, true));
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, amount(value));
        y += row;
    }
    p.setPen(QPen(QColor(215, 170, 60, 140), 1));
    // A gold rule, 3 px below the last row, sets the credit total apart from the meters.
    p.drawLine(QPointF(inner.left(), y + 3), QPointF(inner.right(), y + 3));
    y += 6;
    const QRectF credit(inner.left(), y, inner.width(), 18);
    p.setFont(lettering(13, true));
    p.setPen(kPaleGold);
    p.drawText(credit, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Credit"));
    p.drawText(credit, Qt::AlignRight | Qt::AlignVCenter, amount(view_.credit));
    y += 20;
    // The note takes whatever height is left in the panel, and its text wraps within it.
    const QRectF note(inner.left(), y, inner.width(), inner.bottom() - y);
    // Zero means the meters balance; otherwise the sign chooses the wording, and the amount is
    // shown without its sign.
    if (view_.unexplained == 0) {
        p.setFont(lettering(12));
        p.setPen(kDim);
        p.drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("The meters account for every credit."));
    } else {
        const QString text =
            view_.unexplained > 0
                ? QStringLiteral("These meters do not balance: %1 credits unaccounted for (the record was "
                                 "changed outside the game).")
                      .arg(view_.unexplained)
                : QStringLiteral("These meters do not balance: %1 credits they account for are missing (the "
                                 "record was changed outside the game).")
                      .arg(-view_.unexplained);
        p.setFont(lettering(12, true));
        p.setPen(kWarning);
        p.drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
}

} // namespace ui
