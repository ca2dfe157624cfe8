// The win as the painter draws it, recorded stroke by stroke: every paid
// line passes through the centre of each cell it paid, reckoned here from
// the reel windows' places on the cabinet; each pay tag sits on its line's
// end; the scatters are framed; nothing is drawn of a win the gamble lost.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "machine/vorel.h"
#include "reels/paylines.h"
#include "support/game.h"
#include "support/stops.h"
#include "ui/cabinetpainter.h"

namespace {

// What was drawn, in device pixels: the polylines with their pens' widths,
// and the bounds of every other shape, filled or only outlined.
struct Drawn {
    struct Stroke {
        QPolygonF points;
        double width;
    };
    struct Shape {
        QRectF bounds;
        bool filled;
    };
    std::vector<Stroke> polylines;
    std::vector<Shape> shapes;
};

// A paint engine that keeps what is drawn with it.
class Recorder : public QPaintEngine {
public:
    Drawn drawn;
    using Stroke = Drawn::Stroke;
    using Shape = Drawn::Shape;

    Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
        if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF poly;
        for (int i = 0; i < count; ++i) poly << transform_.map(points[i]);
        if (mode == PolylineMode) drawn.polylines.push_back({poly, pen_.widthF() * transform_.m11()});
        else drawn.shapes.push_back({poly.boundingRect(), brush_.style() != Qt::NoBrush});
    }
    void drawPath(const QPainterPath& path) override
    {
        drawn.shapes.push_back({transform_.map(path).boundingRect(), brush_.style() != Qt::NoBrush});
    }

private:
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

class RecordingDevice : public QPaintDevice {
public:
    Recorder engine;
    QSize size;
    QPaintEngine* paintEngine() const override { return const_cast<Recorder*>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size.width();
        case PdmHeight: return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        default: return 0;
        }
    }
};

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * ab - p;
    return std::hypot(q.x(), q.y());
}

double distanceToPolyline(QPointF p, const QPolygonF& line)
{
    double best = 1e9;
    for (int i = 0; i + 1 < line.size(); ++i) best = std::min(best, distanceToSegment(p, line[i], line[i + 1]));
    return best;
}

struct WinDrawing : ::testing::Test {
    test::Game g;
    ui::PictureCache pictures;
    ui::CabinetPainter painter{pictures};

    void SetUp() override
    {
        g.storePlayer(1, "bank", "100000");
        g.start();
    }
    void play(const test::Stops& stops)
    {
        test::queueStops(g.platform.draws, stops);
        g.tap(g.m.pplay[1]);
        g.platform.run(0);
        ASSERT_TRUE(g.platform.runUntil([&] { return g.m.waiting() == machine::Wait::None; }, 60'000));
    }
    // Paints the cabinet at one device pixel a cabinet pixel, keeping every stroke.
    Drawn record()
    {
        RecordingDevice device;
        device.size = QSize(g.m.form.width / 15, g.m.form.height / 15);
        {
            QPainter p(&device);
            painter.paint(p, g.m, ui::ViewMapping::fit(device.size, g.m.form.width, g.m.form.height),
                          QRect(QPoint(0, 0), device.size));
        }
        return device.engine.drawn;
    }
    // The centre of a window cell: the middle of its reel's window across,
    // and of its third of the window down.
    QPointF centre(int reel, int row) const
    {
        const machine::Control& w = g.m.Picture[reel];
        return {(w.windowLeft() + w.rect().width / 2.0) / 15.0,
                (w.windowTop() + (row - 0.5) * w.rect().height / 3.0) / 15.0};
    }
};

TEST_F(WinDrawing, EachPaidLinePassesThroughTheCentresOfItsCellsWithItsPayAtItsEnd)
{
    // Lines paid from both edges, one of them in a dark colour.
    const auto stops = test::findStops([](const test::PaidResult& r) {
        int lines = 0, fromRight = 0;
        bool dark = false;
        for (int l = 1; l <= 20; ++l) {
            if (!r.wins.winline[l]) continue;
            ++lines;
            fromRight += r.wins.linekind[l] > 5;
            const machine::Colour c = machine::paylineDrawing(l).colour;
            dark = dark || c.r + c.g + c.b < 300;
        }
        return lines >= 3 && fromRight >= 1 && dark && r.table.featurecount < 2;
    });
    ASSERT_TRUE(stops);
    play(*stops);
    const machine::Presentation shown = g.m.presentation();
    ASSERT_GE(shown.lines.size(), 3u);

    double worstCentre = 0, worstTag = 0;
    std::vector<int> tagged;
    // The flasher goes round the lines; each in turn is drawn broad with its tag.
    for (int turn = 0; turn < 3 * static_cast<int>(shown.lines.size()); ++turn, g.platform.run(600)) {
        const machine::Presentation now = g.m.presentation();
        const Drawn drawn = record();
        for (const machine::ShownLine& line : now.lines) {
            // The drawn polyline nearest to all of the line's paid centres.
            double best = 1e9;
            const Drawn::Stroke* through = nullptr;
            for (const Drawn::Stroke& s : drawn.polylines) {
                double far = 0;
                for (int reel = line.firstReel; reel <= line.lastReel; ++reel)
                    far = std::max(far, distanceToPolyline(centre(reel, line.rows[static_cast<std::size_t>(reel - 1)]),
                                                           s.points));
                if (far < best || (far == best && through && s.width > through->width)) {
                    best = far;
                    through = &s;
                }
            }
            ASSERT_TRUE(through) << "line " << line.line << " is not drawn";
            worstCentre = std::max(worstCentre, best);
            if (line.line != now.flashLine) continue;
            // Its end: past the last paid cell, on the side the run ends.
            const QPointF end = through->points.back();
            const int lastReel = line.fromRight ? line.firstReel : line.lastReel;
            EXPECT_NEAR(end.y(), centre(lastReel, line.rows[static_cast<std::size_t>(lastReel - 1)]).y(), 1e-9);
            EXPECT_TRUE(line.fromRight ? end.x() < centre(lastReel, 2).x() : end.x() > centre(lastReel, 2).x());
            // The tag: a filled shape about the end, the size of a word.
            double nearest = 1e9;
            for (const Drawn::Shape& shape : drawn.shapes) {
                if (!shape.filled || shape.bounds.height() < 20 || shape.bounds.height() > 40 ||
                    !shape.bounds.contains(end))
                    continue;
                const QPointF d = shape.bounds.center() - end;
                nearest = std::min(nearest, std::hypot(d.x(), d.y()));
            }
            ASSERT_LT(nearest, 1e9) << "no tag at the end of line " << line.line;
            worstTag = std::max(worstTag, nearest);
            if (std::find(tagged.begin(), tagged.end(), line.line) == tagged.end()) tagged.push_back(line.line);
        }
    }
    std::cout << "largest distance from a paid cell's centre to its drawn line: " << worstCentre
              << " px; from a pay tag's centre to its line's end: " << worstTag << " px\n";
    EXPECT_LT(worstCentre, 1e-6);
    EXPECT_LT(worstTag, 1.0);
    EXPECT_EQ(tagged.size(), shown.lines.size()) << "every paid line gets its turn with its tag";
}

TEST_F(WinDrawing, PayingScattersAreFramedAndALostGambleLeavesNothingDrawn)
{
    const auto stops = test::findStops([](const test::PaidResult& r) {
        int lines = 0;
        for (int l = 1; l <= 20; ++l) lines += r.wins.winline[l] != 0;
        return r.table.scatters >= 3 && lines >= 1 && r.table.featurecount < 2;
    });
    ASSERT_TRUE(stops);
    play(*stops);
    const machine::Presentation shown = g.m.presentation();
    ASSERT_GE(shown.scatterCells.size(), 3u);
    const auto framed = [&](const Drawn& drawn, int cell) {
        const QPointF c = centre(machine::cellReel(cell), machine::cellRow(cell));
        for (const Drawn::Shape& shape : drawn.shapes) {
            const QPointF d = shape.bounds.center() - c;
            if (!shape.filled && std::hypot(d.x(), d.y()) < 1 && shape.bounds.width() > 100 &&
                shape.bounds.width() <= 125)
                return true;
        }
        return false;
    };
    const Drawn withWin = record();
    for (const int cell : shown.scatterCells) EXPECT_TRUE(framed(withWin, cell)) << "cell " << cell;

    g.platform.run(8000);
    g.tap(g.m.doublebutton);
    g.platform.draws.push_back(1); // clubs: red loses
    g.click(g.m.betred);
    g.platform.run(0);
    ASSERT_TRUE(g.platform.runUntil([&] { return g.m.presentation().winLost; }, 10'000));
    for (int t = 0; t < 2; ++t, g.platform.run(3500)) {
        const Drawn drawn = record();
        for (const int cell : shown.scatterCells) EXPECT_FALSE(framed(drawn, cell)) << "cell " << cell;
        for (const machine::ShownLine& line : shown.lines)
            for (const Drawn::Stroke& s : drawn.polylines)
                EXPECT_GT(distanceToPolyline(centre(line.firstReel, line.rows[static_cast<std::size_t>(
                                                                         line.firstReel - 1)]),
                                             s.points),
                          1.0)
                    << "line " << line.line << " still drawn";
    }
}

} // namespace
