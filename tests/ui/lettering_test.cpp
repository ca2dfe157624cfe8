// The lettering audit measures what is drawn: the letters' contrast against
// what surrounds them, and their size in pixels under the painter's scale.
#include <gtest/gtest.h>

#include <QPainter>
#include <ostream>

#include "ui/cabinetpainter.h"
#include "ui/lettering.h"

namespace {

// A bar of "letters" in `ink` on a ground of `ground`, with a ring of
// `ring` round it `ringWidth` pixels wide (0: none).
struct Drawn {
    QImage with;
    QImage without;
};

Drawn bar(QColor ink, QColor ground, QColor ring = {}, int ringWidth = 0)
{
    Drawn d{QImage(60, 30, QImage::Format_RGB32), QImage(60, 30, QImage::Format_RGB32)};
    for (QImage* image : {&d.with, &d.without}) {
        image->fill(ground);
        QPainter p(image);
        if (ringWidth > 0) p.fillRect(QRect(20, 10, 20, 10).adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth), ring);
        if (image == &d.with) p.fillRect(QRect(20, 10, 20, 10), ink);
    }
    return d;
}

struct ContrastCase {
    const char* what;
    QColor ink;
    QColor ground;
    QColor ring;
    int ringWidth;
    double expected; // the published WCAG ratio of the two colours that meet
};

inline void PrintTo(const ContrastCase& c, std::ostream* os) { *os << c.what; }

class LetterContrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(LetterContrast, IsTheLettersAgainstWhatTouchesThem)
{
    const ContrastCase& c = GetParam();
    const Drawn d = bar(c.ink, c.ground, c.ring, c.ringWidth);
    EXPECT_NEAR(ui::letterContrast(d.with, d.without), c.expected, 0.02) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lettering, LetterContrast,
    ::testing::Values(ContrastCase{"black on white", Qt::black, Qt::white, {}, 0, 21.0},
                      ContrastCase{"white on #767676", Qt::white, QColor(0x76, 0x76, 0x76), {}, 0, 4.54},
                      // An outline is what the letters stand against, not the ground beyond it.
                      ContrastCase{"white ringed in black on white", Qt::white, Qt::white, Qt::black, 3, 21.0},
                      // A ring too thin to reach round the letters' edge still counts the ground.
                      ContrastCase{"yellow on white, no ring", QColor(255, 255, 0), Qt::white, {}, 0, 1.07}));

TEST(Lettering, NothingDrawnIsNoContrast)
{
    const Drawn d = bar(Qt::white, Qt::white);
    EXPECT_EQ(ui::letterContrast(d.with, d.without), 0);
}

// The audit reads the size the letters are set at under the painter's
// scale, and tells them apart by what they say.
TEST(Lettering, TheAuditFindsEachPieceAtItsDrawnSize)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(9);
    const auto paint = [&](QPainter& p) {
        p.fillRect(QRect(0, 0, 200, 80), QColor(4, 20, 50));
        ui::drawOutlinedText(p, QRectF(0, 0, 200, 40), Qt::AlignCenter, QStringLiteral("COINS"), font,
                             QColor(255, 214, 90), QColor(40, 20, 0), 3);
        p.scale(2, 2);
        ui::drawOutlinedText(p, QRectF(0, 20, 100, 20), Qt::AlignCenter, QStringLiteral("NOTES"), font,
                             QColor(255, 214, 90), QColor(40, 20, 0), 3);
    };
    const std::vector<ui::LetteringFinding> found = ui::auditLettering(QSize(200, 80), paint);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, QStringLiteral("COINS"));
    EXPECT_DOUBLE_EQ(found[0].pixels, 9);
    EXPECT_EQ(found[1].text, QStringLiteral("NOTES"));
    EXPECT_DOUBLE_EQ(found[1].pixels, 18);
    for (const ui::LetteringFinding& f : found) EXPECT_GT(f.contrast, 4.5) << qPrintable(f.text);
    // Outside an audit nothing is kept and everything is drawn.
    EXPECT_EQ(ui::LetteringLog::open(), nullptr);
}

} // namespace
