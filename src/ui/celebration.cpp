// The celebration's motion clock.
#include "ui/celebration.h"

namespace ui {

namespace {

constexpr int kFrameMs = 40;     // 25 frames a second
constexpr int kMotionMs = 4900;  // the entrance and the coins; then it stands still

} // namespace

Celebration::Celebration(QObject* parent) : QObject(parent)
{
    ticker_.setInterval(kFrameMs);
    connect(&ticker_, &QTimer::timeout, this, [this] {
        if (elapsedMs() >= kMotionMs) ticker_.stop();
        emit frameDue();
    });
}

bool Celebration::follow(const machine::ShownParty& party)
{
    if (party.kind == machine::Party::None) {
        if (!running_) return false;
        running_ = false;
        ticker_.stop();
        return true;
    }
    if (running_ && party.serial == serial_) return false;
    running_ = true;
    serial_ = party.serial;
    clock_.start();
    ticker_.start();
    return true;
}

double Celebration::elapsedMs() const
{
    if (held_) return *held_;
    return running_ ? double(clock_.elapsed()) : 0.0;
}

} // namespace ui
