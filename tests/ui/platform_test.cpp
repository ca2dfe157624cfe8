// The Qt platform's time, randomness and message boxes: a timer's handler is
// never re-entered by its own timer, an overdue timer fires once after a
// block, draws cover their range, and the game's message boxes show what the
// machine asks, with buttons that say what they do, and return the choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <set>
#include <variant>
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

// What the player does in a box: presses a button, or a key.
struct BoxCase {
    machine::MessageBoxRequest request;
    QStringList buttons;   // the captions, left to right
    QString focused;       // the button in focus when the box opens
    std::variant<machine::MessageAnswer, Qt::Key> act;
    machine::MessageAnswer answer;
};

machine::MessageBoxRequest request(const char* text, machine::MessageButtons buttons, machine::MessageAnswer def,
                                   const char* yes = "", const char* no = "")
{
    machine::MessageBoxRequest r;
    r.text = text;
    r.title = "Vorel";
    r.icon = machine::MessageIcon::Exclamation;
    r.buttons = buttons;
    r.defaultButton = def;
    r.yesCaption = yes;
    r.noCaption = no;
    return r;
}

TEST(GameMessageBox, ShowsTheRequestWithButtonsThatSayWhatTheyDoAndReturnsTheChoice)
{
    using machine::MessageAnswer;
    using machine::MessageButtons;
    const auto retry = request("Try again?", MessageButtons::YesNo, MessageAnswer::Yes, "Try again",
                               "Quit without saving");
    const auto remove = request("Delete?", MessageButtons::YesNo, MessageAnswer::No, "Delete details", "Keep them");
    const BoxCase cases[] = {
        {request("First line\rSecond line", MessageButtons::Ok, MessageAnswer::Ok), {"OK"}, "OK", Qt::Key_Return,
         MessageAnswer::Ok},
        {retry, {"Try again", "Quit without saving"}, "Try again", MessageAnswer::No, MessageAnswer::No},
        {retry, {"Try again", "Quit without saving"}, "Try again", MessageAnswer::Yes, MessageAnswer::Yes},
        // Escape takes the answer that risks nothing: trying again, keeping.
        {retry, {"Try again", "Quit without saving"}, "Try again", Qt::Key_Escape, MessageAnswer::Yes},
        {remove, {"Delete details", "Keep them"}, "Keep them", Qt::Key_Escape, MessageAnswer::No},
        {remove, {"Delete details", "Keep them"}, "Keep them", Qt::Key_Return, MessageAnswer::No},
        // The arrow moves the focus, and Return presses what has it.
        {remove, {"Delete details", "Keep them"}, "Keep them", Qt::Key_Left, MessageAnswer::Yes},
        {request("Sure?", MessageButtons::YesNo, MessageAnswer::No), {"Yes", "No"}, "No", MessageAnswer::Yes,
         MessageAnswer::Yes},
    };
    QTemporaryDir dir;
    ui::QtPlatform platform(dir.path());
    for (const BoxCase& c : cases) {
        QString text, title, focused;
        QStringList buttons;
        bool stock = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ui::GameBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            title = box->windowTitle();
            stock = !box->findChildren<QMessageBox*>().isEmpty() || !box->findChildren<QPushButton*>().isEmpty();
            for (const machine::MessageAnswer a : box->answers()) buttons << box->button(a)->caption();
            if (auto* b = qobject_cast<ui::PieceButton*>(box->focusWidget())) focused = b->caption();
            if (const auto* press = std::get_if<machine::MessageAnswer>(&c.act)) {
                box->button(*press)->click();
                return;
            }
            const Qt::Key key = std::get<Qt::Key>(c.act);
            QTest::keyClick(box, key);
            if (key == Qt::Key_Left) QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(platform.messageBox(c.request), c.answer) << c.request.text;
        EXPECT_EQ(text.toStdString(), QString::fromStdString(c.request.text).replace('\r', '\n').toStdString());
        EXPECT_EQ(title.toStdString(), c.request.title);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(focused, c.focused);
        EXPECT_FALSE(stock);
    }
}

} // namespace
