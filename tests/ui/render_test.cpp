// The cabinet as painted: what is shown at start is drawn (and the reels and
// markers show their pictures), what is hidden is not, the view scales and
// letterboxes, meter text fits its meter, and the fonts find their
// look-alikes.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QSet>

#include "machine/vorel.h"
#include "ui/cabinetpainter.h"
#include "ui/cabinetview.h"
#include "ui/fonts.h"
#include "uitest.h"

namespace {

using machine::Control;

class Cabinet : public ::testing::Test {
protected:
    uitest::StartedGame game;
    machine::vorel& m = game.session.model;
    ui::PictureCache pictures;
    ui::CabinetPainter painter{pictures};

    QImage render(QSize size = {800, 590})
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter p(&image);
        painter.paint(p, m, mapping(size), image.rect());
        return image;
    }
    ui::ViewMapping mapping(QSize size = {800, 590}) const
    {
        return ui::ViewMapping::fit(size, m.form.width, m.form.height);
    }
    QRect where(const Control& c) const { return mapping().rect(c.windowRect()); }
};

bool differsIn(const QImage& a, const QImage& b, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return true;
    return false;
}

// Every opaque pixel of `picture` is in `image` with its top-left at `at`;
// returns how many were compared, or -1 at the first that is not.
int opaquePixelsMatch(const QImage& image, const QImage& picture, QPoint at)
{
    int compared = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (qAlpha(picture.pixel(x, y)) != 255 || !image.rect().contains(p)) continue;
            if (image.pixel(p) != picture.pixel(x, y)) return -1;
            ++compared;
        }
    return compared;
}

TEST_F(Cabinet, ControlsShownAtStartAreDrawn)
{
    std::vector<Control*> shown = {&m.panfreespin, &m.l[1], &m.l[20], &m.payline[1], &m.pplay[6],
                                   &m.coinsin,     &m.PANELBANK, &m.LABLASTBET};
    for (int r = 1; r <= 5; ++r) shown.push_back(&m.reel[r]);
    const QImage before = render();
    for (Control* c : shown) {
        ASSERT_TRUE(c->shown()) << c->name();
        c->hide();
        const QImage without = render();
        c->show();
        EXPECT_TRUE(differsIn(before, without, where(*c))) << c->name() << c->index() << " is not drawn";
    }
}

TEST_F(Cabinet, LineMarkersShowTheirPictures)
{
    const QImage image = render();
    for (int i : {1, 10, 11, 20}) {
        const Control& marker = m.l[i];
        const QSizeF natural = pictures.naturalSize(marker.picture().name, QSizeF(marker.rect().width / 15.0,
                                                                                    marker.rect().height / 15.0));
        const QImage picture =
            pictures.pixmap(marker.picture().name, mapping().size(natural.width(), natural.height())).toImage();
        EXPECT_GT(opaquePixelsMatch(image, picture, where(marker).topLeft()), 0) << "marker " << i;
    }
}

TEST_F(Cabinet, ReelWindowsShowTheComposedStrips)
{
    const QImage image = render();
    for (int r = 1; r <= 5; ++r) {
        const QImage strip = pictures.pixmap("strip/" + std::to_string(r), mapping().size(125, 3625)).toImage();
        ASSERT_EQ(strip.size(), QSize(125, 3625));
        // Each cell of the strip is its symbol's picture.
        for (int cell = 0; cell < 29; ++cell) {
            const QImage symbol = pictures.pixmap(ui::PictureCache::cellPicture(r, cell), QSize(125, 125)).toImage();
            ASSERT_EQ(strip.copy(0, cell * 125, 125, 125), symbol) << "reel " << r << " cell " << cell;
        }
        // The window shows the strip from the reel's top.
        const QRect window = where(m.Picture[r]);
        const int top = m.reel[r].rect().top / 15;
        EXPECT_GT(opaquePixelsMatch(image, strip.copy(0, -top, 125, window.height()), window.topLeft()), 0)
            << "reel " << r;
    }
}

TEST(ReelPictures, CellsNameTheirSymbols)
{
    EXPECT_EQ(ui::PictureCache::cellPicture(1, 0), "symbols/nine");
    EXPECT_EQ(ui::PictureCache::cellPicture(1, 21), "symbols/wild");
    EXPECT_EQ(ui::PictureCache::cellPicture(4, 1), "symbols/angelfish");
    EXPECT_EQ(ui::PictureCache::cellPicture(5, 2), "symbols/starfish-marked");
    EXPECT_EQ(ui::PictureCache::cellPicture(5, 10), "symbols/angelfish-marked");
    EXPECT_EQ(ui::PictureCache::cellPicture(5, 19), "symbols/cowrie-marked");
    EXPECT_EQ(ui::PictureCache::cellPicture(5, 28), "symbols/jellyfish");
}

TEST_F(Cabinet, ControlsHiddenAtStartAreNotDrawn)
{
    std::vector<Control*> hidden = {&m.pannomoney, &m.pandouble, &m.Btnreturn2game, &m.labthiswin,
                                    &m.dollar1,    &m.halfcoin1};
    for (int cell = 1; cell <= 15; ++cell) {
        // A cell cover shows the winning-cell frame when it is shown.
        m.flasher[cell].setPicture(machine::listPicture("ImageList1", 9));
        hidden.push_back(&m.flasher[cell]);
    }
    const QImage before = render();
    for (Control* c : hidden) {
        ASSERT_FALSE(c->shown()) << c->name();
        c->show();
        const QImage with = render();
        c->hide();
        EXPECT_TRUE(differsIn(before, with, where(*c))) << c->name() << c->index() << " is drawn while hidden";
        EXPECT_EQ(render(), before) << c->name() << c->index() << " leaves a trace";
    }
}

TEST_F(Cabinet, LineFlashMarksAreDrawnOnlyWhenShown)
{
    m.panfreespin.hide(); // the marks lie on the window's surface, under the panel
    const QImage before = render();
    for (int i = 1; i <= 6; ++i) {
        machine::LineControl& mark = m.Lineflash[i];
        ASSERT_FALSE(mark.visible());
        mark.show();
        const QImage with = render();
        mark.hide();
        EXPECT_TRUE(differsIn(before, with, mapping().rect(mark.bounds()) & QRect(0, 0, 800, 590))) << "mark " << i;
        EXPECT_EQ(render(), before) << "mark " << i;
    }
}

TEST_F(Cabinet, ScalesUniformlyAndLetterboxes)
{
    const QImage small = render();
    // Twice the size: every control twice as big.
    const ui::ViewMapping twice = mapping({1600, 1180});
    EXPECT_DOUBLE_EQ(twice.scale, 2.0);
    EXPECT_EQ(twice.rect(m.panfreespin.windowRect()), QRect(0, 888, 1600, 300));
    EXPECT_EQ(twice.rect(m.l[7].windowRect()), QRect(where(m.l[7]).topLeft() * 2, where(m.l[7]).size() * 2));
    // A wider window: the cabinet centred, unchanged, and beside it no flat
    // bars but the cabinet's own art drawn on from its edges, shaded: each
    // side's pixel is its row's edge pixel darkened, never black where the
    // edge is not, and the colours change down the side as the edge's do.
    const QImage wide = render({1000, 590});
    EXPECT_EQ(wide.copy(100, 0, 800, 590), small);
    QSet<QRgb> down;
    for (int y = 0; y < 590; y += 5) {
        for (const auto& [side, edge] : {std::pair(50, 100), std::pair(950, 899)}) {
            const QColor s = wide.pixelColor(side, y);
            const QColor e = wide.pixelColor(edge, y);
            SCOPED_TRACE(QStringLiteral("x %1, row %2").arg(side).arg(y).toStdString());
            EXPECT_LE(s.red(), e.red() + 2);
            EXPECT_LE(s.green(), e.green() + 2);
            EXPECT_LE(s.blue(), e.blue() + 2);
            if (e.lightness() > 40) {
                EXPECT_GT(s.lightness(), 0);
            }
            if (side == 50) down.insert(s.rgb());
        }
    }
    EXPECT_GT(down.size(), 20);
    // The pointer maps back to the same twips.
    const ui::ViewMapping map = mapping({1000, 590});
    const QPointF t = map.toTwips(QPointF(100 + 40.5, 300.5));
    EXPECT_NEAR(t.x(), 40.5 * 15, 1e-6);
    EXPECT_NEAR(t.y(), 300.5 * 15, 1e-6);
}

TEST(PictureCache, RendersAtTheDevicePixelRatio)
{
    ui::PictureCache pictures;
    for (double ratio : {1.0, 1.5, 2.0}) {
        pictures.setDevicePixelRatio(ratio);
        for (const char* name : {"linepics/1", "no/such-picture"}) {
            const QPixmap& p = pictures.pixmap(name, QSize(46, 26));
            EXPECT_EQ(p.size(), QSize(qRound(46 * ratio), qRound(26 * ratio))) << name << " at " << ratio;
            EXPECT_DOUBLE_EQ(p.devicePixelRatio(), ratio);
        }
        const QPixmap& strip = pictures.pixmap("strip/3", QSize(125, 3625));
        EXPECT_EQ(strip.size(), QSize(qRound(125 * ratio), qRound(3625 * ratio)));
    }
    // A missing picture still has a size to be drawn at: the control's.
    EXPECT_EQ(pictures.naturalSize("no/such-picture", QSizeF(52, 30)), QSizeF(52, 30));
    EXPECT_FALSE(pictures.has("no/such-picture"));
    EXPECT_TRUE(pictures.has("strip/5"));
    EXPECT_FALSE(pictures.has("strip/6"));
}

TEST_F(Cabinet, TheViewPaintsWhatThePainterPaints)
{
    ui::CabinetView& view = game.session.window.view();
    ASSERT_EQ(view.size(), QSize(800, 590));
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), render());
}

struct MeterCase {
    Control machine::vorel::*meter;
    const char* caption;
};

TEST_F(Cabinet, MeterTextFitsAtEveryAmount)
{
    const MeterCase cases[] = {
        {&machine::vorel::PANELBANK, "-2147483648"}, {&machine::vorel::LABWIN, "-2147483648"},
        {&machine::vorel::lbllast, "-2147483648"},   {&machine::vorel::Lblcredit, "$ -21474836.48"},
        {&machine::vorel::lblwin, "$ -21474836.48"}, {&machine::vorel::PANELBANK, "2147483647"},
        {&machine::vorel::Lblcredit, "$ 21474836.47"},
    };
    for (const MeterCase& c : cases) {
        Control& meter = m.*c.meter;
        meter.setCaption(c.caption);
        const ui::TextFit& fit = painter.fitCaption(meter);
        EXPECT_TRUE(fit.box.contains(fit.used)) << meter.name() << " \"" << c.caption << "\"";
    }
    // A caption that fits keeps the look's own size.
    m.PANELBANK.setCaption("500");
    EXPECT_EQ(painter.fitCaption(m.PANELBANK).font.pixelSize(), ui::cabinetPixels(m.PANELBANK.look()));
}

TEST(Fonts, LayoutNamesFindTheirLookAlikes)
{
    const struct {
        const char* layout;
        const char* lookAlike;
    } cases[] = {{"Comic Sans MS", "Comic Neue"}, {"Times New Roman", "Liberation Serif"}, {"", "Liberation Sans"}};
    const QStringList families = QFontDatabase::families();
    for (const auto& c : cases) {
        machine::Look look;
        look.font = c.layout;
        const QFontInfo info(ui::cabinetFont(look, 16));
        if (!families.contains(c.lookAlike)) {
            // Without the look-alike installed some font is still found.
            EXPECT_FALSE(info.family().isEmpty());
            continue;
        }
        EXPECT_EQ(info.family(), c.lookAlike) << c.layout;
    }
}

} // namespace
