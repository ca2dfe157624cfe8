// What the cabinet shows over its controls: the paid lines and scatters with
// their pay, the free-game counter, the veil under the no-credit notice, a
// big win's celebration and the feature's end plate. All of it is the
// machine's presentation drawn (the celebration's entrance and falling coins
// move on the view's clock); none of it changes the machine.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "machine/vorel.h"
#include "paylineview/paylinedrawing.h"
#include "ui/cabinetpainter.h"
#include "reels/freegames.h"
#include "ui/fonts.h"
#include "ui/wingeometry.h"

namespace ui {

namespace {

using machine::kFreeGames;
constexpr QColor kNavy(2, 10, 40);
constexpr QColor kGold(255, 214, 74);

// The reel area inside the gold bezel and the free-game area, cabinet pixels.
constexpr QRectF kReels(61, 63, 679, 381);
constexpr QRectF kCounter(230, 462, 340, 116);

QFont lettering(double pixels)
{
    machine::Look look;
    look.font = "Comic Sans MS";
    look.bold = true;
    return cabinetFont(look, static_cast<int>(std::lround(pixels)));
}

QColor lighter(QColor c, double towardsWhite)
{
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * towardsWhite, c.greenF() + (1 - c.greenF()) * towardsWhite,
                            c.blueF() + (1 - c.blueF()) * towardsWhite);
}

// Paints in cabinet pixels from here on.
void toCabinet(QPainter& p, const ViewMapping& map)
{
    p.translate(map.offsetX, map.offsetY);
    p.scale(map.scale, map.scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Overshoots a little, then settles: a pop.
double easeOutBack(double t)
{
    t = clamp01(t);
    constexpr double c = 1.9;
    return 1 + (c + 1) * std::pow(t - 1, 3) + c * std::pow(t - 1, 2);
}

} // namespace

machine::Rect CabinetPainter::overlayArea()
{
    // From the top of the marker columns to the bottom of the cabinet.
    return {0, 870, 12240, 7980};
}

namespace {

// A tag with a number: dark glass edged in `edge`, gold lettering.
void paintTag(QPainter& p, const QRectF& tag, const QString& text, QColor edge)
{
    QPainterPath shape;
    shape.addRoundedRect(tag, tag.height() / 2, tag.height() / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 200), 5));
    p.drawPath(shape);
    QLinearGradient glass(tag.topLeft(), tag.bottomLeft());
    glass.setColorAt(0, QColor(26, 64, 116));
    glass.setColorAt(1, QColor(4, 14, 38));
    p.setBrush(glass);
    p.setPen(QPen(edge, 2.5));
    p.drawPath(shape);
    drawOutlinedText(p, tag.adjusted(0, 1, 0, 0), Qt::AlignCenter, text, tagLettering(), QColor(255, 236, 140), kNavy,
                     3);
}

} // namespace

void CabinetPainter::paintWin(QPainter& p, const machine::vorel& model, const ViewMapping& map,
                              const machine::Presentation& shown)
{
    p.save();
    toCabinet(p, map);
    // The lines and frames stay on the reels; the tags may reach past them.
    p.save();
    p.setClipRect(kReels, Qt::IntersectClip);
    const auto stroke = [&](const QPolygonF& path, QColor c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path);
    };
    // Every paid line slim in its colour; the one the flasher shows on top
    // of them, broad: a dark edge, its colour, a light core that reads on
    // every symbol, a bead on each paid cell, and its pay at its end.
    const machine::ShownLine* current = nullptr;
    for (const machine::ShownLine& line : shown.lines) {
        if (line.line == shown.flashLine) {
            current = &line;
            continue;
        }
        const machine::Colour c = machine::paylineDrawing(line.line).colour;
        const QColor colour(c.r, c.g, c.b);
        const WinLineShape shape = winLineShape(model, line);
        stroke(shape.path, QColor(0, 0, 0, 150), 7);
        stroke(shape.path, colour, 4.5);
        stroke(shape.path, lighter(colour, 0.7), 1.5);
    }
    WinLineShape shape;
    QColor colour;
    if (current) {
        const machine::Colour c = machine::paylineDrawing(current->line).colour;
        colour = QColor(c.r, c.g, c.b);
        shape = winLineShape(model, *current);
        stroke(shape.path, QColor(0, 0, 0, 210), 16);
        stroke(shape.path, colour, 11);
        stroke(shape.path, lighter(colour, 0.82), 5);
        for (const QPointF& centre : shape.centres) {
            p.setPen(QPen(QColor(0, 0, 0, 210), 3));
            p.setBrush(lighter(colour, 0.82));
            p.drawEllipse(centre, 9, 9);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(centre, 4, 4);
        }
    }
    // The paying scatters framed in gold, their pay on the last frame.
    const ScatterShape scatters = scatterShape(model, shown);
    for (const QRectF& frame : scatters.frames) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 200), 9));
        p.drawRoundedRect(frame, 14, 14);
        p.setPen(QPen(kGold, 5));
        p.drawRoundedRect(frame, 14, 14);
        p.setPen(QPen(QColor(255, 250, 220), 1.6));
        p.drawRoundedRect(frame, 14, 14);
    }
    p.restore();
    if (current) paintTag(p, shape.tag, shape.text, lighter(colour, 0.4));
    if (!scatters.frames.empty()) paintTag(p, scatters.tag, scatters.text, kGold);
    p.restore();
}

void CabinetPainter::paintVeil(QPainter& p, const ViewMapping& map)
{
    p.save();
    toCabinet(p, map);
    p.fillRect(kReels, QColor(0, 6, 20, 120));
    p.restore();
}

void CabinetPainter::paintFeatureCounter(QPainter& p, const ViewMapping& map, const machine::Presentation& o)
{
    const QRect plate = map.rect({static_cast<int>(kCounter.left() * 15), static_cast<int>(kCounter.top() * 15),
                                  static_cast<int>(kCounter.width() * 15), static_cast<int>(kCounter.height() * 15)});
    p.drawPixmap(plate.topLeft(), pictures_.stretched("ui/panel", plate.size(), 14, map.scale));
    p.save();
    toCabinet(p, map);
    const QRectF box = kCounter.adjusted(8, 6, -8, -6);
    const QString title = o.freeGame == 0 ? QStringLiteral("%1 FREE GAMES").arg(kFreeGames)
                                          : QStringLiteral("FREE GAME %1 / %2").arg(o.freeGame).arg(kFreeGames);
    drawOutlinedText(p, QRectF(box.left(), box.top(), box.width(), 38), Qt::AlignCenter, title, lettering(28), kGold,
                     kNavy, 4.5);
    // One pearl a free game: played ones lit, the current one shining.
    const double gap = 19;
    const double x0 = box.center().x() - gap * (kFreeGames - 1) / 2;
    const double y = box.top() + 52;
    for (int n = 1; n <= kFreeGames; ++n) {
        const QPointF c(x0 + (n - 1) * gap, y);
        const bool played = n <= o.freeGame;
        if (n == o.freeGame) {
            QRadialGradient glow(c, 13);
            glow.setColorAt(0, QColor(255, 240, 160, 220));
            glow.setColorAt(1, QColor(255, 200, 60, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(c, 13, 13);
        }
        p.setPen(QPen(played ? QColor(120, 70, 0) : QColor(255, 214, 74, 150), 1.4));
        QRadialGradient pearl(c + QPointF(-2, -2), 7);
        pearl.setColorAt(0, played ? QColor(255, 255, 235) : QColor(40, 80, 120));
        pearl.setColorAt(1, played ? QColor(255, 190, 40) : QColor(8, 26, 52));
        p.setBrush(pearl);
        p.drawEllipse(c, 6.5, 6.5);
    }
    const QString win = QStringLiteral("FEATURE WIN  %1").arg(o.featureWin);
    drawOutlinedText(p, QRectF(box.left(), box.top() + 64, box.width(), 34), Qt::AlignCenter, win, lettering(20),
                     Qt::white, kNavy, 3.5);
    p.restore();
}

namespace {

constexpr const char* kTitles[4] = {"", "BIG WIN", "SUPER WIN", "MEGA WIN"};
constexpr QRectF kTitleBox(-340, -45, 680, 90);
constexpr double kCoinsMs = 4000; // how long the coins fall

// A clear image of `size` cabinet pixels for drawing at `scale` on a device
// of `ratio`.
QImage layer(QSizeF size, double scale, double ratio)
{
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * scale * ratio)),
                       static_cast<int>(std::ceil(size.height() * scale * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// Paints on `image` in cabinet pixels from its top-left corner.
void begin(QPainter& painter, QImage& image, double scale)
{
    painter.begin(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
}

} // namespace

const QPixmap& CabinetPainter::celebrationLayer(int which, double scale, double ratio)
{
    which = std::clamp(which, 0, 3);
    CachedLayer& cached = celebrationLayers_[which];
    if (!cached.pixmap.isNull() && cached.scale == scale && cached.ratio == ratio) return cached.pixmap;
    QPainter p;
    QImage image;
    if (which == 0) {
        // The backdrop: the reels darkened, rays of light from the middle.
        image = layer(kReels.size(), scale, ratio);
        begin(p, image, scale);
        const QPointF centre = QPointF(kReels.width() / 2, kReels.height() / 2 - 12);
        QRadialGradient veil(centre, 400);
        veil.setColorAt(0, QColor(12, 34, 78, 220));
        veil.setColorAt(1, QColor(0, 4, 16, 250));
        p.fillRect(QRectF(QPointF(0, 0), kReels.size()), veil);
        constexpr int kRays = 14;
        QRadialGradient ray(centre, 380);
        ray.setColorAt(0, QColor(255, 230, 140, 110));
        ray.setColorAt(0.5, QColor(255, 210, 100, 40));
        ray.setColorAt(1, QColor(255, 200, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(ray);
        for (int i = 0; i < kRays; ++i) {
            QPainterPath wedge;
            wedge.moveTo(centre);
            wedge.arcTo(QRectF(centre - QPointF(420, 420), QSizeF(840, 840)), i * 360.0 / kRays + 4,
                        360.0 / kRays / 2);
            wedge.closeSubpath();
            p.drawPath(wedge);
        }
    } else if (which > 0) {
        // A title, glowing, lettered in gold.
        image = layer(kTitleBox.size(), scale, ratio);
        begin(p, image, scale);
        p.translate(-kTitleBox.topLeft());
        const QString title = QString::fromLatin1(kTitles[which]);
        const QFont big = lettering(62);
        drawOutlinedText(p, kTitleBox, Qt::AlignCenter, title, big, QColor(255, 220, 90, 0), QColor(255, 200, 60, 90),
                         16);
        QLinearGradient gold(0, -32, 0, 30);
        gold.setColorAt(0, QColor(255, 252, 210));
        gold.setColorAt(0.45, QColor(255, 214, 60));
        gold.setColorAt(1, QColor(230, 120, 0));
        drawOutlinedText(p, kTitleBox, Qt::AlignCenter, title, big, gold, QColor(58, 16, 0), 7);
    }
    p.end();
    cached = {QPixmap::fromImage(std::move(image)), scale, ratio};
    return cached.pixmap;
}

bool CabinetPainter::prepareCelebration(double scale, double ratio)
{
    bool ready = true;
    for (int which = 0; which < 4; ++which) {
        const CachedLayer& cached = celebrationLayers_[which];
        ready = ready && !cached.pixmap.isNull() && cached.scale == scale && cached.ratio == ratio;
        celebrationLayer(which, scale, ratio);
    }
    return ready;
}

bool CabinetPainter::prepareCelebrationPiece(double scale, double ratio)
{
    for (int which = 0; which < 4; ++which) {
        const CachedLayer& cached = celebrationLayers_[which];
        if (cached.pixmap.isNull() || cached.scale != scale || cached.ratio != ratio) {
            celebrationLayer(which, scale, ratio);
            return false;
        }
    }
    return true;
}

void CabinetPainter::paintCelebration(QPainter& p, const ViewMapping& map, const machine::ShownParty& party)
{
    const double t = celebrationMs_;
    const bool feature = party.kind == machine::Party::FeatureWin;
    const int emphasis = std::clamp(party.emphasis, 1, 3);
    const double alpha = clamp01(t / 250);
    if (alpha <= 0) return;
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap& backdrop = celebrationLayer(0, map.scale, ratio);
    p.save();
    toCabinet(p, map);
    p.setClipRect(kReels, Qt::IntersectClip);
    // The backdrop breathes a little while the coins fall; everything fades in.
    const double breath = t < kCoinsMs ? 0.94 + 0.06 * std::sin(t / 300) : 1.0;
    p.setOpacity(alpha * breath * (feature ? 0.9 : 1.0));
    p.drawPixmap(kReels, backdrop, QRectF(QPointF(0, 0), QSizeF(backdrop.size())));

    // Coins raining down, turning as they fall; more for a bigger win. They
    // thin out and stop after a few seconds; the title and number stay.
    const double rain = clamp01((kCoinsMs - t) / 800);
    if (rain > 0) {
        p.setOpacity(alpha * rain);
        const int coins = 10 + 8 * emphasis;
        const double size = 30;
        const QPixmap& coin = pictures_.pixmap("deco/dollar", map.size(size, size));
        for (int i = 0; i < coins; ++i) {
            const unsigned h = static_cast<unsigned>(i + 1) * 2654435761u;
            const double x = kReels.left() + 16 + (h % 1000) / 1000.0 * (kReels.width() - 32);
            const double speed = 150 + (h >> 10) % 140;
            const double start = ((h >> 20) % 1000) / 1000.0 * (kReels.height() + 80);
            const double y = kReels.top() - 40 + std::fmod(start + t / 1000 * speed, kReels.height() + 80);
            const double turn = std::max(0.08, std::abs(std::cos(t / 1000 * 5 + i)));
            p.drawPixmap(QRectF(x - size * turn / 2, y - size / 2, size * turn, size), coin,
                         QRectF(QPointF(0, 0), QSizeF(coin.size())));
        }
    }
    p.setOpacity(alpha);
    const QPointF centre = kReels.center() + QPointF(0, -12);
    const double pop = easeOutBack(t / 450);
    const QString number = QString::number(party.amount);
    if (feature) {
        // A plate in proportion to the winnings against the bet: "FEATURE
        // WIN" and the whole amount.
        const double scale = (0.72 + 0.14 * (emphasis - 1)) * pop;
        const QSizeF size(600 * scale, 250 * scale);
        const QRectF plate(centre - QPointF(size.width() / 2, size.height() / 2), size);
        if (scale > 0.05) {
            QPainterPath shape;
            shape.addRoundedRect(plate, 26 * scale, 26 * scale);
            QLinearGradient sea(plate.topLeft(), plate.bottomLeft());
            sea.setColorAt(0, QColor(20, 70, 130, 235));
            sea.setColorAt(1, QColor(4, 18, 52, 235));
            p.setBrush(sea);
            p.setPen(QPen(QColor(0, 0, 0, 200), 9 * scale));
            p.drawPath(shape);
            p.setPen(QPen(kGold, 4.5 * scale));
            p.drawPath(shape);
            QLinearGradient gold(0, plate.top(), 0, plate.center().y());
            gold.setColorAt(0, QColor(255, 252, 210));
            gold.setColorAt(0.5, QColor(255, 214, 60));
            gold.setColorAt(1, QColor(230, 120, 0));
            drawOutlinedText(p, QRectF(plate.left(), plate.top() + 14 * scale, plate.width(), 80 * scale),
                             Qt::AlignCenter, QStringLiteral("FEATURE WIN"), lettering(58 * scale), gold,
                             QColor(58, 16, 0), 6 * scale);
            drawOutlinedText(p, QRectF(plate.left(), plate.top() + 100 * scale, plate.width(), 130 * scale),
                             Qt::AlignCenter, number, lettering((72 + 14 * emphasis) * scale), Qt::white, kNavy,
                             8 * scale);
        }
        p.restore();
        return;
    }
    // The paid game's title pops in; under it, large, the number the WIN
    // meter shows as it counts.
    const QPixmap& title = celebrationLayer(static_cast<int>(party.kind), map.scale, ratio);
    const QPointF at = centre + QPointF(0, -58);
    p.drawPixmap(QRectF(at + kTitleBox.topLeft() * pop, kTitleBox.size() * pop), title,
                 QRectF(QPointF(0, 0), QSizeF(title.size())));
    drawOutlinedText(p, QRectF(centre.x() - 340, centre.y() - 8, 680, 120), Qt::AlignCenter, number, lettering(96),
                     Qt::white, kNavy, 9);
    p.restore();
}

} // namespace ui
