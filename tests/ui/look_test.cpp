// What the cabinet shows over its controls, read from the machine's state:
// the winning line with its pay, the free-game counter, a big win's
// celebration; faces that are off look off; and the secondary windows are
// made of the game's own controls, showing names exactly as typed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "core/vorel.h"
#include "paylineview/paylinedrawing.h"
#include "players/optionswindow.h"
#include "ui/cabinetpainter.h"
#include "ui/celebration.h"
#include "ui/optionsdialog.h"
#include "ui/piecewidgets.h"
#include "uitest.h"

namespace {

class Look : public ::testing::Test {
protected:
    uitest::StartedGame game;
    machine::vorel& m = game.session.model;
    machine::MachineState& s = m.s;
    ui::PictureCache pictures;
    ui::CabinetPainter painter{pictures};

    QImage render()
    {
        QImage image(QSize(800, 590), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        painter.paint(p, m, ui::ViewMapping::fit(image.size(), m.form.width, m.form.height), image.rect());
        return image;
    }

    // Payline `line` has won `pay` and the flasher is showing it.
    void showWinningLine(int line, int pay)
    {
        s.lines = 20;
        s.winline[line] = static_cast<std::int16_t>(line);
        s.linepay[line] = pay;
        s.flashline = static_cast<std::int16_t>(line);
        m.Timer1.start();
    }
};

TEST_F(Look, TheWinningLineAndItsPayFollowTheFlasher)
{
    showWinningLine(7, 40);
    ui::Overlays o = ui::CabinetPainter::overlays(m);
    EXPECT_EQ(o.line, 7);
    EXPECT_EQ(o.linePay, 40);

    // Drawn across the reels in its marker's colour: somewhere just off the
    // middle of its first segment the line's own red shows.
    const QImage with = render();
    const machine::PaylineDrawing& d = machine::paylineDrawing(7);
    const int x = (d.v[0].x + d.v[1].x) / 2 / 15;
    const int y = d.v[0].y / 15;
    bool red = false;
    for (int dy = -4; dy <= 4; ++dy) {
        const QColor c = with.pixelColor(x, y + dy);
        red = red || (c.red() > 230 && c.green() < 40 && c.blue() < 40);
    }
    EXPECT_TRUE(red) << "no red of line 7 at " << x << ", " << y;

    // Not when the flasher stops, when the gamble covers the reels, or on a
    // line that did not win.
    m.Timer1.stop();
    EXPECT_EQ(ui::CabinetPainter::overlays(m).line, 0);
    EXPECT_NE(render(), with);
    m.Timer1.start();
    m.pandouble.show();
    EXPECT_EQ(ui::CabinetPainter::overlays(m).line, 0);
    m.pandouble.hide();
    s.winline[7] = 0;
    EXPECT_EQ(ui::CabinetPainter::overlays(m).line, 0);
}

TEST_F(Look, TheFeatureCounterShowsTheFreeGameAndTheTotalAsCounted)
{
    EXPECT_EQ(ui::CabinetPainter::overlays(m).freeGame, -1);
    const QImage without = render();
    s.featurecount = 2;
    m.panfreespin.hide();
    s.money.grantFeature(s, 350, 0, {}); // a feature that has won 350 so far
    EXPECT_EQ(ui::CabinetPainter::overlays(m).freeGame, 0); // granted, before the first free game
    s.freespin = 4;
    ui::Overlays o = ui::CabinetPainter::overlays(m);
    EXPECT_EQ(o.freeGame, 4);
    EXPECT_EQ(o.featureWin, 350);
    // While this game's 50 is counted up, the total so far is what is counted.
    s.gamewin = 50;
    s.wincount = 20;
    m.Timerwincounter.start();
    EXPECT_EQ(ui::CabinetPainter::overlays(m).featureWin, 320);
    m.Timerwincounter.stop();
    EXPECT_NE(render(), without);
}

TEST(Celebration, TiersByTheWinAgainstTheTotalBet)
{
    const struct {
        std::int64_t win, bet;
        int tier;
    } cases[] = {{49 * 20, 20, 0}, {50 * 20, 20, 1}, {149, 1, 1}, {150, 1, 2}, {499 * 5, 5, 2},
                 {500 * 5, 5, 3}, {1000, 0, 0}, {0, 20, 0}};
    for (const auto& c : cases) EXPECT_EQ(ui::Celebration::tierOf(c.win, c.bet), c.tier) << c.win << " on " << c.bet;
}

TEST_F(Look, ABigWinIsCelebratedOnceWhileItIsOnView)
{
    ui::Celebration party;
    s.betperline = 1;
    s.lines = 20;
    s.games = 5;
    s.gamewin = 1000; // 50 times the bet
    EXPECT_FALSE(party.follow(m));
    m.Timer1.start(); // the win's lines flash
    EXPECT_TRUE(party.follow(m));
    EXPECT_EQ(party.frame().tier, 1);
    EXPECT_EQ(party.frame().amount, 1000);
    m.Timer1.stop(); // the next game starts: the celebration ends at once
    EXPECT_TRUE(party.follow(m));
    EXPECT_FALSE(party.running());
    m.Timer1.start();
    EXPECT_FALSE(party.follow(m)) << "the same win twice";
    s.games = 6; // a new game with as big a win
    EXPECT_TRUE(party.follow(m));
    m.pandouble.show(); // gambled
    party.follow(m);
    EXPECT_FALSE(party.running());
    m.pandouble.hide();
    s.games = 7;
    s.gamewin = 40 * 20;
    EXPECT_FALSE(party.follow(m));
}

// How colourful `r` is: the mean spread between its pixels' strongest and
// weakest channel (0..255).
double colourfulness(const QImage& image, const QRect& r)
{
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            ++n;
        }
    return n ? sum / n : 0;
}

TEST_F(Look, AFaceThatIsOffLooksOff)
{
    const QRect gamble = ui::ViewMapping::fit({800, 590}, m.form.width, m.form.height).rect(m.doublebutton.windowRect());
    m.doublebutton.setEnabled(true);
    const double on = colourfulness(render(), gamble);
    m.damage.clear();
    m.doublebutton.setEnabled(false);
    const double off = colourfulness(render(), gamble);
    EXPECT_LT(off, on * 0.5) << "on " << on << ", off " << off;
    // And the change is repainted: the face is named in the damage.
    ASSERT_FALSE(m.damage.rects().empty());
    EXPECT_EQ(m.damage.rects().back(), m.doublebutton.windowRect());
}

TEST_F(Look, SecondaryWindowsAreTheGamesOwnAndShowNamesAsTyped)
{
    ui::MainWindow& window = game.session.window;
    const auto native = [](QWidget* w) {
        return w->findChildren<QPushButton*>().size() + w->findChildren<QRadioButton*>().size() +
               w->findChildren<QGroupBox*>().size();
    };
    const auto open = [&]() -> QDialog* {
        window.sync(true);
        for (QDialog* d : window.findChildren<QDialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    };

    m.btnoptions_MouseDown();
    auto* options = dynamic_cast<ui::OptionsDialog*>(open());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(native(options), 0u);
    // A name with an ampersand and what looks like markup (twelve characters).
    m.options()->player1 = "zoë&<b>x</b>";
    m.options()->player1_KeyPress(13);
    options->refresh();
    QStringList captions;
    for (const ui::PieceOption* o : options->findChildren<ui::PieceOption*>()) {
        captions << o->caption();
        EXPECT_TRUE(o->text().isEmpty()) << "a caption given as button text makes a mnemonic";
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("ZOË&<B>X</B>"))) << captions.join(u'|').toStdString();
    m.closeWindow(machine::WindowId::Options);
    window.sync(true);

    for (machine::MenuItem* item : {&m.mnuptble, &m.mnuabout}) {
        m.menuClick(*item);
        QDialog* d = open();
        ASSERT_NE(d, nullptr) << item->name;
        EXPECT_EQ(native(d), 0u) << item->name;
        EXPECT_EQ(d->findChildren<ui::PieceButton*>().size(), 1u) << item->name;
        m.closeWindow(item == &m.mnuptble ? machine::WindowId::PayTable : machine::WindowId::About);
        window.sync(true);
    }
}

} // namespace
