// The Qt platform.
//
// Timers: a QTimer never delivers a tick to a handler that its own previous
// tick is still running (Qt skips a timer while it is being activated), and
// after a block an overdue timer fires once and then counts a whole interval
// from that moment: the rhythm the machine expects.
#include "ui/qtplatform.h"

#include "machine/playerstore.h"
#include "ui/gamebox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ui {

QtPlatform::QtPlatform(const QString& storeFolder, QObject* parent)
    : QObject(parent), store_(storeFolder, machine::keptInStore)
{
    for (int i = 0; i < machine::kTimerCount; ++i) {
        const auto id = static_cast<machine::TimerId>(i);
        QTimer& t = timers_[index(id)];
        t.setTimerType(Qt::PreciseTimer);
        connect(&t, &QTimer::timeout, this, [this, id] { tick(id); });
    }
    step_.setSingleShot(true);
    step_.setTimerType(Qt::PreciseTimer);
    connect(&step_, &QTimer::timeout, this, [this] { step(); });
}

void QtPlatform::setFrameHooks(std::function<void()> afterEvent, std::function<void()> presentNow)
{
    afterEvent_ = std::move(afterEvent);
    presentNow_ = std::move(presentNow);
}

void QtPlatform::tick(machine::TimerId id)
{
    ++ticks_[index(id)];
    if (sink_) sink_->timerTick(id);
    if (afterEvent_) afterEvent_();
}

void QtPlatform::startTimer(machine::TimerId id, int intervalMs)
{
    timers_[index(id)].start(intervalMs);
}

void QtPlatform::stopTimer(machine::TimerId id)
{
    timers_[index(id)].stop();
}

void QtPlatform::scheduleStep(int ms)
{
    // Steps follow their own clock: a run of steps (a spin's frames, a card's
    // reveal) is due at deadlines that add up the waits, so the time spent
    // drawing each frame and the timer's own lateness come out of the next
    // wait instead of adding up. A step that came later than its whole next
    // wait starts the count again from now: nothing is hurried to catch up.
    using Clock = std::chrono::steady_clock;
    const auto now = Clock::now();
    const auto length = std::chrono::milliseconds(std::max(ms, 0));
    const auto base = (lastStep_ && now <= *lastStep_ + length) ? *lastStep_ : now;
    stepDeadline_ = base + length;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*stepDeadline_ - now);
    step_.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
}

std::optional<std::chrono::steady_clock::time_point> QtPlatform::stepDeadline() const
{
    if (!step_.isActive()) return std::nullopt;
    return stepDeadline_;
}

void QtPlatform::step()
{
    lastStep_ = stepDeadline_;
    if (sink_) sink_->stepDue();
    if (afterEvent_) afterEvent_();
}

void QtPlatform::present()
{
    if (presentNow_) presentNow_();
}

bool QtPlatform::flushSettings()
{
    if (beforeFlush_) beforeFlush_();
    const bool flushed = store_.flush();
    if (afterFlush_) afterFlush_(flushed);
    return flushed;
}

bool QtPlatform::flushSettingsOf(std::string_view app)
{
    if (beforeFlush_) beforeFlush_();
    const bool flushed = store_.flush(app);
    if (afterFlush_) afterFlush_(flushed);
    return flushed;
}

std::string QtPlatform::storeFindings(std::string_view app)
{
    std::string text;
    for (const std::string& finding : store_.findings(app)) text += (text.empty() ? "" : "\r") + finding;
    return text;
}

machine::MessageAnswer QtPlatform::messageBox(const machine::MessageBoxRequest& request)
{
    GameBox box(request, dialogParent_);
    return box.ask();
}

int QtPlatform::random(int n)
{
    if (n <= 1) return 0;
    return static_cast<int>(random_.below(static_cast<std::uint64_t>(n)));
}

std::int64_t QtPlatform::clockSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

machine::ScreenSize QtPlatform::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

void QtPlatform::endProcess()
{
    // The record is already saved and flushed; only the last hook runs.
    if (beforeEnd_) beforeEnd_();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace ui
