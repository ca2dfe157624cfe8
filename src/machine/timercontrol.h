// A window timer as the machine sees it: a fixed interval and an enabled
// state; enabling and disabling it starts and stops the platform's timer.
#pragma once

#include <string>

#include "base/platform.h"

namespace machine {

class TimerControl {
public:
    void define(Platform* platform, TimerId id, std::string name, int intervalMs)
    {
        platform_ = platform;
        id_ = id;
        name_ = std::move(name);
        interval_ = intervalMs;
    }

    TimerId id() const { return id_; }
    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }

    // Enabling a running timer changes nothing (it keeps its rhythm).
    void setEnabled(bool on)
    {
        if (on == enabled_) return;
        enabled_ = on;
        if (on) platform_->startTimer(id_, interval_);
        else platform_->stopTimer(id_);
    }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

private:
    Platform* platform_ = nullptr;
    TimerId id_ = TimerId::Timer1;
    std::string name_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace machine
