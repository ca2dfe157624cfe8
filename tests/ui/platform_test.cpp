// The Qt platform's time, randomness and message boxes: a timer's handler is
// never re-entered by its own timer, an overdue timer fires once after a
// block, draws cover their range, and message boxes show what the machine
// asks and return the button chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <set>
#include <vector>

#include "ui/qtplatform.h"
#include "uitest.h"

namespace {

using machine::TimerId;

struct Sink : machine::TimerSink {
    std::function<void(TimerId)> onTick;
    std::function<void()> onStep;
    void timerTick(TimerId id) override { onTick(id); }
    void stepDue() override { onStep(); }
};

class QtTimers : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ui::QtPlatform platform{dir.path()};
    Sink sink;
    void SetUp() override { platform.attach(sink); }
};

TEST_F(QtTimers, AHandlerIsNeverReenteredByItsOwnTimer)
{
    int depth = 0, deepest = 0, ticks = 0;
    sink.onTick = [&](TimerId) {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1) {
            // A long handler that runs the window's loop inside itself, as a
            // modal message box does, across many intervals.
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 100) QCoreApplication::processEvents();
        }
        --depth;
    };
    platform.startTimer(TimerId::Timerwincounter, 10);
    ASSERT_TRUE(uitest::waitUntil([&] { return ticks >= 4; }, 5000));
    platform.stopTimer(TimerId::Timerwincounter);
    EXPECT_EQ(deepest, 1);
}

TEST_F(QtTimers, AnOverdueTimerFiresOnceAfterABlock)
{
    QElapsedTimer clock;
    std::vector<qint64> at;
    sink.onTick = [&](TimerId) {
        at.push_back(clock.elapsed());
        if (at.size() == 1) QThread::msleep(200); // blocks ten intervals
    };
    clock.start();
    platform.startTimer(TimerId::Timer1, 20);
    ASSERT_TRUE(uitest::waitUntil([&] { return at.size() >= 4; }, 5000));
    platform.stopTimer(TimerId::Timer1);
    EXPECT_GE(at[1], at[0] + 200);
    // No burst of the ten missed ticks right after the block. A busy machine
    // may bring one regular tick close behind the overdue one, never more.
    int burst = 0;
    for (const qint64 t : at) burst += t >= at[1] && t < at[1] + 10;
    EXPECT_LE(burst, 2);
}

TEST_F(QtTimers, AStepComesOnceAndANewOneReplacesThePendingOne)
{
    int steps = 0;
    sink.onStep = [&] { ++steps; };
    platform.scheduleStep(5000);
    platform.scheduleStep(5); // replaces the first
    ASSERT_TRUE(uitest::waitUntil([&] { return steps == 1; }, 5000));
    uitest::wait(50);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(platform.stepDeadline());

    // Asked for from inside a step, it comes.
    sink.onStep = [&] {
        if (++steps < 4) platform.scheduleStep(1);
    };
    platform.scheduleStep(1);
    ASSERT_TRUE(uitest::waitUntil([&] { return steps == 4; }, 5000));
}

TEST_F(QtTimers, StoppedInItsOwnHandlerItStaysStopped)
{
    int ticks = 0;
    sink.onTick = [&](TimerId id) {
        ++ticks;
        platform.stopTimer(id);
    };
    platform.startTimer(TimerId::tmrcoins, 5);
    ASSERT_TRUE(uitest::waitUntil([&] { return ticks == 1; }, 5000));
    uitest::wait(80);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(platform.timerRunning(TimerId::tmrcoins));
}

TEST(QtRandom, DrawsCoverTheirRangeAndRunsDiffer)
{
    QTemporaryDir dir;
    ui::QtPlatform a(dir.path()), b(dir.path());
    EXPECT_EQ(a.random(1), 0);
    std::set<int> seen;
    std::vector<int> fromA, fromB;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.random(22);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 22);
        seen.insert(v);
        fromA.push_back(v);
        fromB.push_back(b.random(22));
    }
    EXPECT_EQ(seen.size(), 22u);
    EXPECT_NE(fromA, fromB); // each run seeds its own generator
}

struct BoxCase {
    machine::MessageBoxRequest request;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton press;
    machine::MessageAnswer answer;
};

TEST(QtMessageBox, ShowsTheRequestAndReturnsTheChoice)
{
    using machine::MessageAnswer;
    using machine::MessageButtons;
    using machine::MessageIcon;
    const BoxCase cases[] = {
        {{"First line\rSecond line", "Vorel", MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok},
         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {{"Really?", "Question", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No},
         QMessageBox::Question, QMessageBox::No, QMessageBox::Yes, MessageAnswer::Yes},
        {{"Go on?", "Question", MessageIcon::Critical, MessageButtons::YesNo, MessageAnswer::Yes},
         QMessageBox::Critical, QMessageBox::Yes, QMessageBox::No, MessageAnswer::No},
    };
    QTemporaryDir dir;
    ui::QtPlatform platform(dir.path());
    for (const BoxCase& c : cases) {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            shownDefault = box->standardButton(box->defaultButton());
            box->button(c.press)->click();
        });
        EXPECT_EQ(platform.messageBox(c.request), c.answer);
        EXPECT_EQ(text.toStdString(), QString::fromStdString(c.request.text).replace('\r', '\n').toStdString());
        EXPECT_EQ(title.toStdString(), c.request.title);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(shownDefault, c.defaultButton);
    }
}

} // namespace
