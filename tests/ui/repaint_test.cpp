// What the window repaints: nothing while it idles (the face restorer ticks
// on), only the damaged control after a change, and at once on present().
#include <gtest/gtest.h>

#include <QPaintEvent>

#include "machine/vorel.h"
#include "ui/cabinetview.h"
#include "uitest.h"

namespace {

// Records the regions the view is asked to paint.
class PaintLog : public QObject {
public:
    QRegion painted;
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++events;
        }
        return false;
    }
};

class Repaint : public ::testing::Test {
protected:
    uitest::StartedGame game;
    machine::vorel& m = game.session.model;
    ui::CabinetView& view = game.session.window.view();
    PaintLog log;

    void SetUp() override
    {
        ASSERT_TRUE(uitest::waitUntil([&] { return view.paintCount() > 0; }, 5000)) << "no first frame";
        uitest::wait(50);
        view.installEventFilter(&log);
    }
    void TearDown() override { view.removeEventFilter(&log); }
};

TEST_F(Repaint, AnIdleWindowDoesNotRepaint)
{
    const int paints = view.paintCount();
    const int ticks = game.session.platform.ticks(machine::TimerId::tmrshowbuttons);
    // Three of the face restorer's ticks, however long a busy machine takes.
    ASSERT_TRUE(uitest::waitUntil(
        [&] { return game.session.platform.ticks(machine::TimerId::tmrshowbuttons) >= ticks + 3; }, 10000));
    EXPECT_EQ(view.paintCount(), paints);
    EXPECT_EQ(log.events, 0);
}

TEST_F(Repaint, AChangeRepaintsOnlyItsControl)
{
    m.lbllast.setCaption("250");
    game.session.window.sync();
    ASSERT_TRUE(uitest::waitUntil([&] { return log.events > 0; }, 5000));
    const QRect meter = view.mapping().rect(m.lbllast.windowRect());
    EXPECT_TRUE(log.painted.intersects(meter));
    EXPECT_TRUE(QRegion(meter.adjusted(-1, -1, 1, 1)).contains(log.painted.boundingRect()))
        << "painted beyond the meter";
    EXPECT_FALSE(m.damage.any());
}

TEST_F(Repaint, PresentPaintsBeforeItReturns)
{
    m.PANELBANK.setCaption("4321");
    game.session.platform.present();
    EXPECT_EQ(log.events, 1);
    EXPECT_TRUE(log.painted.intersects(view.mapping().rect(m.PANELBANK.windowRect())));
}

} // namespace
