// How the cabinet looks: faces that are off look off; and the secondary
// windows are made of the game's own controls, showing names exactly as
// typed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "machine/vorel.h"
#include "machine/optionswindow.h"
#include "ui/cabinetpainter.h"
#include "ui/optionsdialog.h"
#include "ui/piecewidgets.h"
#include "uitest.h"

namespace {

// Renders the cabinet from the live model into an 800 by 590 image, using the same fit mapping the
// tests use to find a control's rectangle in it.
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
};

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
    // An empty rectangle gives 0 instead of dividing by zero.
    return n ? sum / n : 0;
}

TEST_F(Look, AFaceThatIsOffLooksOff)
{
    // The gamble face's rectangle comes from the mapping render uses, so it covers the face in the
    // rendered image.
    const QRect gamble = ui::ViewMapping::fit({800, 590}, m.form.width, m.form.height).rect(m.doublebutton.windowRect());
    m.doublebutton.setEnabled(true);
    const double on = colourfulness(render(), gamble);
    // Clearing the damage before disabling means any rectangle recorded after this comes from the
    // disable.
    m.damage.clear();
    m.doublebutton.setEnabled(false);
    const double off = colourfulness(render(), gamble);
    // Off must be under half as colourful as on: with on at 80, off must stay below 40.
    EXPECT_LT(off, on * 0.5) << "on " << on << ", off " << off;
    // And the change is repainted: the face is named in the damage.
    ASSERT_FALSE(m.damage.rects().empty());
    EXPECT_EQ(m.damage.rects().back(), m.doublebutton.windowRect());
}

TEST_F(Look, SecondaryWindowsAreTheGamesOwnAndShowNamesAsTyped)
{
    ui::MainWindow& window = game.session.window;
    // Counts stock Qt buttons, radio buttons and group boxes; zero means the dialog is built from
    // the game's own pieces.
    const auto native = [](QWidget* w) {
        return w->findChildren<QPushButton*>().size() + w->findChildren<QRadioButton*>().size() +
               w->findChildren<QGroupBox*>().size();
    };
    const auto open = [&]() -> QDialog* {
        // sync(true) brings the Qt windows in line with the windows the machine has open; the
        // first visible dialog is taken as the one just opened.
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
    // The key press commits the name to the options model, and refresh rebuilds the captions from
    // it.
    m.options()->player1_KeyPress(13);
    options->refresh();
    QStringList captions;
    for (const ui::PieceOption* o : options->findChildren<ui::PieceOption*>()) {
        captions << o->caption();
        EXPECT_TRUE(o->text().isEmpty()) << "a caption given as button text makes a mnemonic";
    }
    // The caption is the name upper-cased, with the ampersand and tags kept as literal characters.
    EXPECT_TRUE(captions.contains(QStringLiteral("ZOË&<B>X</B>"))) << captions.join(u'|').toStdString();
    m.closeWindow(machine::WindowId::Options);
    window.sync(true);

    // The pay table and the about window must each hold exactly one of the game's buttons and no
    // stock widgets; each is closed through the machine before the next opens, so open() finds
    // only the new one.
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
