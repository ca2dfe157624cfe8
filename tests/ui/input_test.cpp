// The pointer finds the model's controls wherever the cabinet is drawn: at
// any window size the control under the pointer is the one drawn there, with
// its own tooltip, and a disabled control lets the pointer through to what
// lies under it.
#include <gtest/gtest.h>

#include "machine/vorel.h"
#include "ui/cabinetview.h"
#include "uitest.h"

namespace {

class Pointer : public ::testing::Test {
protected:
    uitest::StartedGame game;
    machine::vorel& m = game.session.model;
    ui::CabinetView& view = game.session.window.view();

    QPointF middleOf(const machine::Control& c) const { return view.mapping().rect(c.windowRect()).center(); }
};

TEST_F(Pointer, FindsTheControlAtAnySize)
{
    for (QSize size : {QSize(800, 611), QSize(1600, 1200), QSize(1200, 700)}) {
        game.session.window.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(view.mapping(), ui::ViewMapping::fit(view.size(), m.form.width, m.form.height));
        for (machine::Control* c : {&m.payline[3], &m.pplay[6], &m.notes, &m.autoplayon, &m.reel[3]})
            EXPECT_EQ(view.controlAt(middleOf(*c)), c) << c->name() << " at " << view.width();
        EXPECT_EQ(view.tooltipAt(middleOf(m.payline[3])), "Play 10 lines");
        EXPECT_EQ(view.tooltipAt(middleOf(m.pplay[6])), "Bet 20 credits per line and spin");
        // Just outside the cabinet there is nothing.
        EXPECT_EQ(view.controlAt(QPointF(view.mapping().cabinet().left() - 1.0, 300)), nullptr);
    }
}

TEST_F(Pointer, PassesThroughDisabledControls)
{
    // The gamble face starts disabled: the pointer reaches the panel under it.
    // (Its upper part, above the fish that swims over its lower part.)
    const QPointF face(view.mapping().point(m.doublebutton.windowLeft() + 780, m.doublebutton.windowTop() + 150));
    ASSERT_FALSE(m.doublebutton.enabled());
    EXPECT_EQ(view.controlAt(face), &m.panfreespin);
    EXPECT_EQ(view.tooltipAt(face), "");
    m.doublebutton.setEnabled(true);
    EXPECT_EQ(view.controlAt(face), &m.doublebutton);
    EXPECT_EQ(view.tooltipAt(face), "Gamble last win");
}

} // namespace
