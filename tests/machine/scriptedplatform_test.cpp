// The scripted platform keeps the window system's timing rules, which every
// scenario test relies on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "support/scriptedplatform.h"

namespace {

using machine::TimerId;
using test::ScriptedPlatform;

struct Sink : machine::TimerSink {
    std::vector<std::pair<std::int64_t, TimerId>> ticks;
    std::map<TimerId, std::function<void()>> handlers;
    ScriptedPlatform* platform = nullptr;
    void timerTick(TimerId id) override
    {
        ticks.emplace_back(platform->now(), id);
        if (auto it = handlers.find(id); it != handlers.end()) it->second();
    }
    int count(TimerId id) const
    {
        int n = 0;
        for (const auto& t : ticks) n += t.second == id;
        return n;
    }
};

struct Clock : ::testing::Test {
    ScriptedPlatform p;
    Sink sink;
    void SetUp() override
    {
        sink.platform = &p;
        p.attach(sink);
    }
};

TEST_F(Clock, TimerFiresOncePerInterval)
{
    p.startTimer(TimerId::Timer1, 200);
    p.run(1000);
    EXPECT_EQ(sink.count(TimerId::Timer1), 5);
    EXPECT_EQ(sink.ticks.front().first, 200);
    p.stopTimer(TimerId::Timer1);
    p.run(1000);
    EXPECT_EQ(sink.count(TimerId::Timer1), 5);
}

TEST_F(Clock, OverdueTickAfterBlockingPauseFiresOnce)
{
    p.startTimer(TimerId::tmrtick, 100);
    p.startTimer(TimerId::Timer1, 200);
    sink.handlers[TimerId::Timer1] = [&] {
        if (sink.count(TimerId::Timer1) == 1) p.pause(1000); // ten tmrtick intervals missed
    };
    p.run(1250);
    // Ticks at 100, 200; the pause blocks until 1200, then one overdue tick,
    // then the rhythm resumes from there.
    std::vector<std::int64_t> tickTimes;
    for (const auto& [at, id] : sink.ticks)
        if (id == TimerId::tmrtick) tickTimes.push_back(at);
    EXPECT_EQ(tickTimes, (std::vector<std::int64_t>{100, 1200}));
    p.run(100);
    EXPECT_EQ(sink.count(TimerId::tmrtick), 3);
}

TEST_F(Clock, HandlerRunFromYieldFinishesInsideIt)
{
    std::vector<std::string> order;
    p.post([&] {
        order.push_back("outer start");
        p.post([&] {
            order.push_back("inner start");
            p.pause(50);
            order.push_back("inner end");
        });
        p.yield();
        order.push_back("outer end");
    });
    p.run(10);
    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(Clock, YieldRunsOnlyWhatIsPendingAndNeverReentersATimer)
{
    p.startTimer(TimerId::tmrshowbuttons, 200);
    p.startTimer(TimerId::tmrtick, 100);
    int nested = 0;
    sink.handlers[TimerId::tmrshowbuttons] = [&] {
        p.pause(500); // both timers are now overdue
        p.yield();    // tmrtick runs once; tmrshowbuttons is busy and waits
        nested = sink.count(TimerId::tmrshowbuttons);
    };
    p.run(200);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(sink.count(TimerId::tmrtick), 3); // 100, 200, and once from the yield at 700
}

TEST_F(Clock, InputBeforeTimerAtTheSameMoment)
{
    p.startTimer(TimerId::tmrcoins, 100);
    std::vector<std::string> order;
    sink.handlers[TimerId::tmrcoins] = [&] { order.push_back("tick"); };
    p.run(100 - 0);
    order.clear();
    p.run(99);
    p.post([&] { order.push_back("input"); });
    p.run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "tick"}));
}

TEST_F(Clock, EndOfProcessStopsEverything)
{
    p.startTimer(TimerId::Timer1, 200);
    p.post([&] { p.endProcess(); });
    p.post([&] { ADD_FAILURE() << "ran after the end"; });
    p.run(1000);
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(sink.count(TimerId::Timer1), 0);
    EXPECT_THROW(p.writeSetting("a", "b", "c", "d"), std::logic_error);
}

} // namespace
