// The big win's clock.
#include "ui/celebration.h"

#include "core/vorel.h"

namespace ui {

namespace {

constexpr int kFrameMs = 40; // 25 frames a second
constexpr double kDurationMs[4] = {0, 3000, 4000, 5000};

} // namespace

Celebration::Celebration(QObject* parent) : QObject(parent)
{
    ticker_.setInterval(kFrameMs);
    connect(&ticker_, &QTimer::timeout, this, [this] {
        if (frame().elapsedMs >= frame_.durationMs) stop();
        emit frameDue();
    });
}

int Celebration::tierOf(std::int64_t win, std::int64_t totalBet)
{
    if (totalBet <= 0 || win < 50 * totalBet) return 0;
    if (win < 150 * totalBet) return 1;
    if (win < 500 * totalBet) return 2;
    return 3;
}

bool Celebration::follow(const machine::vorel& m)
{
    const machine::MachineState& s = m.s;
    // A paid game's win on view: counting up or its lines flashing.
    const bool onView = s.featurecount <= 1 && !m.pandouble.shown() && (m.Timer1.enabled() || m.Timerwincounter.enabled());
    const auto win = std::make_tuple(s.games, s.gamewin, s.totalBet());
    const int tier = onView ? tierOf(s.gamewin, s.totalBet()) : 0;
    if (running()) {
        if (tier == 0 || win != celebrated_) {
            stop();
            return true;
        }
        return false;
    }
    if (tier == 0 || win == celebrated_) return false;
    celebrated_ = win;
    frame_.tier = tier;
    frame_.amount = s.gamewin;
    frame_.durationMs = kDurationMs[tier];
    clock_.start();
    ticker_.start();
    return true;
}

CelebrationFrame Celebration::frame() const
{
    CelebrationFrame f = frame_;
    if (f.tier > 0) f.elapsedMs = held_ ? double(*held_) : double(clock_.elapsed());
    return f;
}

void Celebration::stop()
{
    ticker_.stop();
    frame_ = {};
}

} // namespace ui
