// The scripted platform keeps the window system's timing rules, which every
// scenario test relies on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/scriptedplatform.h"

namespace {

using machine::TimerId;
using test::ScriptedPlatform;

// Sink records each timer tick together with the platform clock at that moment, then runs the
// handler registered for that timer, if any. Tests can therefore check both when callbacks arrive
// and in what order.
struct Sink : machine::TimerSink {
    std::vector<std::pair<std::int64_t, TimerId>> ticks;
    std::map<TimerId, std::function<void()>> handlers;
    ScriptedPlatform* platform = nullptr;
    void timerTick(TimerId id) override
    {
        // This reads platform->now(), so platform must be set before the first tick; Clock::SetUp
        // sets it before attach.
        ticks.emplace_back(platform->now(), id);
        if (auto it = handlers.find(id); it != handlers.end()) it->second();
    }
    std::vector<std::int64_t> steps;
    void stepDue() override { steps.push_back(platform->now()); }
    int count(TimerId id) const
    {
        int n = 0;
        // Each matching tick adds one, because the bool comparison converts to 0 or 1.
        for (const auto& t : ticks) n += t.second == id;
        return n;
    }
};

struct Clock : ::testing::Test {
    ScriptedPlatform p;
    Sink sink;
    void SetUp() override
    {
        // The pointer is set before attach so that the sink can read the clock from the very first
        // callback.
        sink.platform = &p;
        p.attach(sink);
    }
};

TEST_F(Clock, TimerFiresOncePerInterval)
{
    p.startTimer(TimerId::Timer1, 200);
    // With a 200 ms interval over 1000 ms, ticks come at 200, 400, 600, 800 and 1000: five in all,
    // and the first is at 200, not 0.
    p.run(1000);
    EXPECT_EQ(sink.count(TimerId::Timer1), 5);
    EXPECT_EQ(sink.ticks.front().first, 200);
    p.stopTimer(TimerId::Timer1);
    // Once the timer is stopped, another 1000 ms adds no ticks.
    p.run(1000);
    EXPECT_EQ(sink.count(TimerId::Timer1), 5);
}

TEST_F(Clock, AStepComesDueAtItsWaitAmongTheTicks)
{
    p.startTimer(TimerId::tmrtick, 100);
    // The posted task runs at 0, so the 250 ms wait makes the step due at 250.
    p.post([&] { p.scheduleStep(250); });
    p.run(400);
    // Ticks at 100 and 200 come before the step at 250, and time goes on.
    ASSERT_EQ(sink.steps.size(), 1U);
    EXPECT_EQ(sink.steps[0], 250);
    // A 100 ms timer over 400 ms ticks at 100, 200, 300 and 400; the step at 250 does not shift
    // them.
    EXPECT_EQ(sink.count(TimerId::tmrtick), 4);
}

TEST_F(Clock, ANewStepReplacesThePendingOne)
{
    p.scheduleStep(1000);
    // The 30 ms wait replaces the 1000 ms one, so only 30 appears, even though the run covers 2000
    // ms.
    p.scheduleStep(30);
    p.run(2000);
    EXPECT_EQ(sink.steps, (std::vector<std::int64_t>{30}));
    EXPECT_FALSE(p.stepPending());
}

TEST_F(Clock, InputBeforeTimerAtTheSameMoment)
{
    p.startTimer(TimerId::tmrcoins, 100);
    std::vector<std::string> order;
    sink.handlers[TimerId::tmrcoins] = [&] { order.push_back("tick"); };
    p.run(100 - 0);
    // The first run reaches the tick at 100; clearing the list leaves only the next moment to
    // compare.
    order.clear();
    p.run(99);
    p.post([&] { order.push_back("input"); });
    // The input posted at 199 and the tick due at 200 both fall in this last millisecond, and the
    // input must run first.
    p.run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "tick"}));
}

TEST_F(Clock, EndOfProcessStopsEverything)
{
    p.startTimer(TimerId::Timer1, 200);
    // After endProcess, neither the second posted task nor any timer tick may run.
    p.post([&] { p.endProcess(); });
    p.post([&] { ADD_FAILURE() << "ran after the end"; });
    p.run(1000);
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(sink.count(TimerId::Timer1), 0);
    // Writing a setting once the process has ended must throw std::logic_error.
    EXPECT_THROW(p.writeSetting("a", "b", "c", "d"), std::logic_error);
}

} // namespace
