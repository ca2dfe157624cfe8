// What the cabinet shows over its controls: the winning payline and its pay,
// the free-game counter, the veil under the no-credit notice and a big win's
// celebration. All of it is read from the model's state (or, for the
// celebration, the view's clock); none of it changes the machine.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "core/vorel.h"
#include "paylineview/paylinedrawing.h"
#include "ui/cabinetpainter.h"
#include "ui/fonts.h"

namespace ui {

namespace {

constexpr int kFreeGames = 15;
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

double px(int twips)
{
    return twips / double(machine::kTwipsPerPixel);
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double easeOut(double t)
{
    return 1 - std::pow(1 - clamp01(t), 3);
}

// Overshoots a little, then settles: a pop.
double easeOutBack(double t)
{
    t = clamp01(t);
    constexpr double c = 1.9;
    return 1 + (c + 1) * std::pow(t - 1, 3) + c * std::pow(t - 1, 2);
}

} // namespace

Overlays CabinetPainter::overlays(const machine::vorel& m)
{
    const machine::MachineState& s = m.s;
    Overlays o;
    const bool reelsOnView = m.Picture[1].shown() && !m.pandouble.shown();
    if (reelsOnView && m.Timer1.enabled() && s.flashline >= 1 && s.flashline <= s.lines && s.flashline <= 20 &&
        s.winline[s.flashline] >= 1) {
        o.line = s.flashline;
        o.linePay = s.linepay[s.flashline];
    }
    if (s.featurecount > 1 && !m.panfreespin.visible()) {
        o.freeGame = std::clamp<int>(s.freespin, 0, kFreeGames);
        // As the win meter counts it: the total before this game, then this
        // game's win as it is counted up.
        o.featureWin = m.Timerwincounter.enabled()
                           ? m.featureWinShown() - s.gamewin + std::clamp(s.wincount, 0, s.gamewin)
                           : m.featureWinShown();
    }
    o.veil = m.pannomoney.shown();
    return o;
}

machine::Rect CabinetPainter::overlayArea()
{
    // From the top of the marker columns to the bottom of the cabinet.
    return {0, 870, 12240, 7980};
}

void CabinetPainter::paintWinLine(QPainter& p, const machine::vorel& model, const ViewMapping& map, const Overlays& o)
{
    const machine::PaylineDrawing& d = machine::paylineDrawing(o.line);
    const QColor colour(d.colour.r, d.colour.g, d.colour.b);
    p.save();
    toCabinet(p, map);
    QPolygonF line;
    for (int i = 0; i < d.vertices; ++i) line << QPointF(px(d.v[i].x), px(d.v[i].y));
    const auto stroke = [&](QColor c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
    };
    // A light halo so dark lines show on the dark water, a dark edge so
    // light ones show on light symbols, the colour, and a bright core.
    QColor halo = lighter(colour, 0.55);
    halo.setAlpha(110);
    stroke(halo, 13);
    stroke(QColor(0, 0, 0, 150), 8.5);
    stroke(colour, 5.5);
    stroke(lighter(colour, 0.65), 1.8);

    // The pay beside the line's marker, on the reels' side of it.
    const machine::Control& marker = model.l[o.line];
    const QRectF m(px(marker.windowLeft()), px(marker.windowTop()), px(marker.rect().width),
                   px(marker.rect().height));
    const QFont font = lettering(18);
    const QString text = QString::number(o.linePay);
    const double width = QFontMetricsF(font).horizontalAdvance(text) + 18;
    const bool left = o.line <= 10;
    const double height = 27;
    const QRectF badge(left ? m.right() + 9 : m.left() - 9 - width, m.center().y() - height / 2, width, height);
    QPainterPath shape;
    shape.addRoundedRect(badge, 9, 9);
    QPainterPath tip;
    const double tipX = left ? badge.left() : badge.right();
    const double dir = left ? -1 : 1;
    tip.moveTo(tipX, badge.center().y() - 6);
    tip.lineTo(tipX + dir * 7, badge.center().y());
    tip.lineTo(tipX, badge.center().y() + 6);
    tip.closeSubpath();
    shape = shape.united(tip);
    p.setPen(QPen(QColor(0, 0, 0, 170), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(QPen(colour, 2.2));
    QLinearGradient glass(badge.topLeft(), badge.bottomLeft());
    glass.setColorAt(0, QColor(22, 60, 110));
    glass.setColorAt(1, QColor(4, 16, 40));
    p.setBrush(glass);
    p.drawPath(shape);
    drawOutlinedText(p, badge.adjusted(0, 1, 0, 0), Qt::AlignCenter, text, font, QColor(255, 236, 140), kNavy, 3);
    p.restore();
}

void CabinetPainter::paintVeil(QPainter& p, const ViewMapping& map)
{
    p.save();
    toCabinet(p, map);
    p.fillRect(kReels, QColor(0, 6, 20, 120));
    p.restore();
}

void CabinetPainter::paintFeatureCounter(QPainter& p, const ViewMapping& map, const Overlays& o)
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

void CabinetPainter::paintCelebration(QPainter& p, const ViewMapping& map)
{
    const CelebrationFrame& f = celebration_;
    const double t = f.elapsedMs;
    const double alpha = std::min(clamp01(t / 250), clamp01((f.durationMs - t) / 400));
    if (alpha <= 0) return;
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap& backdrop = celebrationLayer(0, map.scale, ratio);
    const QPixmap& title = celebrationLayer(std::clamp(f.tier, 1, 3), map.scale, ratio);
    p.save();
    toCabinet(p, map);
    p.setClipRect(kReels, Qt::IntersectClip);
    // The backdrop breathes a little; everything fades in and out.
    p.setOpacity(alpha * (0.94 + 0.06 * std::sin(t / 300)));
    p.drawPixmap(kReels, backdrop, QRectF(QPointF(0, 0), QSizeF(backdrop.size())));
    p.setOpacity(alpha);
    const QPointF centre = kReels.center() + QPointF(0, -12);

    // Coins raining down, turning as they fall; more for a bigger win.
    const int coins = 10 + 8 * f.tier;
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

    // The title pops in; the amount counts up under it.
    const double pop = easeOutBack(t / 450);
    const QPointF at = centre + QPointF(0, -34);
    p.drawPixmap(QRectF(at + kTitleBox.topLeft() * pop, kTitleBox.size() * pop), title,
                 QRectF(QPointF(0, 0), QSizeF(title.size())));
    const std::int64_t shown = std::llround(static_cast<double>(f.amount) * easeOut(t / (0.55 * f.durationMs)));
    drawOutlinedText(p, QRectF(centre.x() - 300, centre.y() + 22, 600, 60), Qt::AlignCenter, QString::number(shown),
                     lettering(46), Qt::white, kNavy, 6);
    p.restore();
}

} // namespace ui
