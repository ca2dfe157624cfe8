// Filters and room effects applied to whole buffers or inside voices:
// biquads, a small reverb, a feedback echo.
#pragma once

#include "buffer.h"

#include <vector>

namespace synth {

// Second-order section (the usual cookbook forms), direct form I.
class Biquad {
public:
    static Biquad lowpass(double rate, double freq, double q = 0.7071);
    static Biquad highpass(double rate, double freq, double q = 0.7071);
    static Biquad bandpass(double rate, double freq, double q); // 0 dB peak

    // Takes another filter's response but keeps this one's state, so that a
    // filter can sweep without clicking.
    void retune(const Biquad& shape) {
        b0_ = shape.b0_; b1_ = shape.b1_; b2_ = shape.b2_; a1_ = shape.a1_; a2_ = shape.a2_;
    }

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x;
        y2_ = y1_; y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A small mono room: four damped combs into two allpasses. `decay` is the
// time in seconds for the tail to fall by 60 dB.
class Reverb {
public:
    Reverb(int rate, double decay, double damping = 0.3);
    double operator()(double x); // wet signal only

private:
    struct Line {
        std::vector<double> d;
        std::size_t at = 0;
        double gain = 0, low = 0;
    };
    std::vector<Line> combs_, passes_;
    double damping_;
};

// Adds the room's wet signal at `wet`. On a circular buffer the room runs
// round the loop twice, so the tail of the end rings on into the start.
void addReverb(Buffer& b, double decay, double wet, double damping = 0.3);

// Feedback echo: each repeat `delay` seconds after the last, `feedback` times
// as loud, added at `wet`. Circular buffers echo round the loop.
void addEcho(Buffer& b, double delay, double feedback, double wet);

} // namespace synth
