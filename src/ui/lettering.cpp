// Lettering that can be measured.
#include "ui/lettering.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The innermost log open on this thread. Each LetteringLog makes itself the open one when built
// and puts back the one it replaced when destroyed, so logs nest like a stack and other threads
// never see them.
thread_local LetteringLog* openLog = nullptr;

// One piece of lettering in a picture's SVG source: the element's place in
// the text and its size.
struct SvgText {
    // Offsets into the SVG source of the whole <text>…</text> match, so auditLettering can cut out
    // exactly that element.
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    // The font-size attribute in the SVG's own units, or 0 when there is none; auditLettering
    // scales it to device pixels.
    double size = 0;
};

// The letters' fills of an SVG: its <text> elements that are not an outline
// or a shadow under the letters (marked as such, or stroked).
std::vector<SvgText> svgTexts(const QString& svg)
{
    // The non-greedy body with DotMatchesEverything lets content span lines and still match each
    // element on its own; any markup inside the element stays in the captured text.
    static const QRegularExpression element(QStringLiteral("<text\\b([^>]*)>(.*?)</text>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Only a bare number followed by the closing quote matches, so a value with a unit such as px
    // leaves the size 0.
    static const QRegularExpression size(QStringLiteral("font-size=\"([0-9.]+)\""));
    std::vector<SvgText> out;
    for (auto it = element.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString attributes = m.captured(1);
        // The leading space means a stroke-width attribute on its own does not exclude the
        // element.
        if (attributes.contains(QLatin1String(" stroke=")) || attributes.contains(QLatin1String("class=\"outline\"")))
            continue;
        SvgText t;
        t.start = m.capturedStart();
        t.length = m.capturedLength();
        t.text = m.captured(2);
        // Only these two entities are turned back into characters.
        t.text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QRegularExpressionMatch s = size.match(attributes);
        t.size = s.hasMatch() ? s.captured(1).toDouble() : 0;
        out.push_back(t);
    }
    return out;
}

// The image is opaque black at ratio 1, so image pixels are device pixels and two paints of the
// same scene can be compared pixel for pixel.
QImage paintInto(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::black);
    QPainter p(&image);
    paint(p);
    p.end();
    return image;
}

// The SVG is stretched over the whole image on a transparent ground, ready to stand in for a
// placed picture through notePicture.
QImage svgImage(QSize size, const QByteArray& svg)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, image.width(), image.height()));
    p.end();
    return image;
}

} // namespace

// Remembers the log that was open before this one, then becomes the open one.
LetteringLog::LetteringLog() : outer_(openLog)
{
    openLog = this;
}

LetteringLog::~LetteringLog()
{
    // Logs must be destroyed in the reverse order of their construction for this to restore the
    // right one.
    openLog = outer_;
}

LetteringLog* LetteringLog::open()
{
    return openLog;
}

bool noteLettering(const QPainter& p, const QString& text, const QFont& font)
{
    LetteringLog* log = openLog;
    // With no log open nothing is recorded and every piece of lettering is drawn.
    if (!log) return true;
    const QTransform t = p.combinedTransform();
    // The square root of the determinant's magnitude is the transform's linear scale: a 2x scale
    // has determinant 4 and gives 2, and a rotation leaves it at 1.
    const double scale = std::sqrt(std::abs(t.determinant()));
    // A point size becomes pixels at 96 per inch: 12 pt gives 16 px.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4.0 / 3.0;
    // The index is the piece's order among everything lettered since the list was last cleared,
    // which is what skipMark counts. Each repaint must therefore letter in the same order.
    const int index = static_cast<int>(log->marks.size());
    log->marks.push_back({text, pixels * scale});
    return index != log->skipMark;
}

const QImage* notePicture(const std::string& name, const QRect& deviceRect)
{
    LetteringLog* log = openLog;
    if (!log) return nullptr;
    log->placed.push_back({name, deviceRect});
    // The image is swapped in only when both the name and the device rectangle match exactly.
    return name == log->swapPicture && deviceRect == log->swapRect ? &log->swapImage : nullptr;
}

// Each sRGB channel is linearised, then the three are weighted: white gives 1 and black gives 0.
double relativeLuminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrastRatio(double a, double b)
{
    // The ratio runs from 1 for equal luminances to 21 for black against white (1.05 / 0.05).
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double letterContrast(const QImage& withImage, const QImage& withoutImage)
{
    const QImage with = withImage.convertToFormat(QImage::Format_RGB32);
    const QImage without = withoutImage.convertToFormat(QImage::Format_RGB32);
    // Images of different sizes, or a null image, measure 0.
    if (with.size() != without.size() || with.isNull()) return 0;
    const int w = with.width();
    const int h = with.height();
    std::vector<int> diff(static_cast<std::size_t>(w) * h, 0);
    int most = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The summed channel difference runs from 0 to 765.
            const int d = std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                          std::abs(qBlue(a[x]) - qBlue(b[x]));
            diff[static_cast<std::size_t>(y) * w + x] = d;
            most = std::max(most, d);
        }
    }
    // Differences this small are the antialiasing's last shades, not letters.
    constexpr int kFaint = 24;
    // No pixel changed by more than the faint limit, so nothing of the letters showed.
    if (most <= kFaint) return 0;
    const auto at = [&](int x, int y) { return diff[static_cast<std::size_t>(y) * w + x]; };
    std::vector<double> letters;
    std::vector<double> round;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = at(x, y);
            // Letter pixels are those that changed by at least half the largest change: with most
            // at 600, d must be at least 300. Their luminance is read from the image that has the
            // letters.
            if (d >= most / 2) letters.push_back(relativeLuminance(with.pixel(x, y)));
            // Only nearly unchanged pixels can be surroundings.
            if (d > kFaint) continue;
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // A surrounding pixel touches a changed one among its eight neighbours, which
                    // makes a one-pixel ring just outside the letters.
                    beside = nx >= 0 && ny >= 0 && nx < w && ny < h && at(nx, ny) > kFaint;
                }
            if (beside) round.push_back(relativeLuminance(with.pixel(x, y)));
        }
    if (letters.empty() || round.empty()) return 0;
    // nth_element places the median without sorting the whole list.
    std::nth_element(letters.begin(), letters.begin() + letters.size() / 2, letters.end());
    const double letter = letters[letters.size() / 2];
    std::vector<double> ratios;
    ratios.reserve(round.size());
    for (double l : round) ratios.push_back(contrastRatio(letter, l));
    // With 50 ring pixels the tenth is 5, so the sixth-lowest ratio is returned. With fewer than
    // 10 the tenth is 0, and the weakest ratio is taken.
    const std::size_t tenth = ratios.size() / 10;
    std::nth_element(ratios.begin(), ratios.begin() + tenth, ratios.end());
    return ratios[tenth];
}

std::vector<LetteringFinding> auditLettering(QSize size, const std::function<void(QPainter&)>& paint)
{
    std::vector<LetteringFinding> found;
    // The log stays open for the whole audit, so every paint below is recorded and steered by it.
    LetteringLog log;
    const QImage whole = paintInto(size, paint);
    // These are copies of the first paint's lists; the repaints below refill the log's own.
    const std::vector<LetteringLog::Mark> marks = log.marks;
    const std::vector<LetteringLog::Placed> placed = log.placed;

    for (std::size_t i = 0; i < marks.size(); ++i) {
        // A blank piece is not measured, but it still counts in the indices that skipMark uses.
        if (marks[i].text.trimmed().isEmpty()) continue;
        // The lists are cleared so that noteLettering's index, taken from the list's size, starts
        // again at 0 in each repaint and skipMark can match.
        log.marks.clear();
        log.placed.clear();
        log.skipMark = static_cast<int>(i);
        const QImage without = paintInto(size, paint);
        found.push_back({marks[i].text, QStringLiteral("cabinet"), marks[i].pixels, letterContrast(whole, without)});
    }
    // Reset so the picture paints below draw every piece of cabinet lettering.
    log.skipMark = -1;

    // Each picture's lettering where it is placed, under whatever covers it:
    // the cabinet painted with the picture whole and without each piece.
    std::vector<std::pair<std::string, QRect>> seen;
    for (const LetteringLog::Placed& p : placed) {
        // Placements wholly outside the image, and repeats of the same picture at the same
        // rectangle, are skipped.
        if (!p.rect.intersects(QRect(QPoint(0, 0), size)) ||
            std::find(seen.begin(), seen.end(), std::pair(p.picture, p.rect)) != seen.end())
            continue;
        seen.emplace_back(p.picture, p.rect);
        QFile file(QStringLiteral(":/pictures/") + QString::fromStdString(p.picture) + QStringLiteral(".svg"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString svg = QString::fromUtf8(file.readAll());
        const std::vector<SvgText> texts = svgTexts(svg);
        if (texts.empty()) continue;
        const QSize natural = QSvgRenderer(svg.toUtf8()).defaultSize();
        // Without a natural size the element sizes cannot be scaled.
        if (natural.isEmpty()) continue;
        // The scale comes from the width alone: an SVG 100 wide placed 250 wide gives 2.5, so a
        // font-size of 12 measures 30 px.
        const double scale = p.rect.width() / double(natural.width());
        log.swapPicture = p.picture;
        log.swapRect = p.rect;
        log.swapImage = svgImage(p.rect.size(), svg.toUtf8());
        // The reference paint also draws the picture from its own source through the swap, so it
        // differs from each paint below only by the one removed element.
        const QImage full = paintInto(size, paint);
        for (const SvgText& t : texts) {
            if (t.text.trimmed().isEmpty()) continue;
            QString less = svg;
            // Each removal is made on a fresh copy, so the other elements' offsets stay valid.
            less.remove(t.start, t.length);
            log.swapImage = svgImage(p.rect.size(), less.toUtf8());
            const QImage without = paintInto(size, paint);
            found.push_back({t.text, QString::fromStdString(p.picture), t.size * scale, letterContrast(full, without)});
        }
        log.swapPicture.clear();
    }
    return found;
}

} // namespace ui
