// The reel spin, and the three animations that run on timers after it: the
// scatter cells, the feature symbol's cell, and autoplay's tick counter.
#include "machine/spin.h"

#include <iterator>

#include "base/checked.h"
#include "machine/vorel.h"

namespace machine {

namespace {

constexpr int kFreePasses = 6;  // passes of all the reels before the first one stops
constexpr int kOvershoot = 600; // a stopping reel overshoots by this and creeps back
constexpr int kSettleStep = 20;

} // namespace

SpinParameters spinParameters(int reelspeed)
{
    for (const SpinParameters& p : kReelSpeeds)
        if (reelspeed <= p.speed) return p;
    return kReelSpeeds.back();
}

std::vector<SpinFrame> spinFrames(int reelspeed, const std::array<int, kReels>& finalTop, bool wildOnReel1)
{
    const SpinParameters p = spinParameters(reelspeed);
    const int framePause = p.speed + p.extradelay;
    auto top = [&](int reel) { return finalTop[static_cast<std::size_t>(reel - 1)]; };
    std::vector<SpinFrame> frames;
    // The stop sound heard with the next frame.
    SoundId sound = Sound::ReelStop;
    bool soundDue = false;
    auto takeSound = [&](SpinFrame& f) {
        if (soundDue) f.sound = sound;
        soundDue = false;
    };

    // One pass: y from target - 4050 up to the target, one frame per value.
    auto pass = [&](int target, auto&& placeReels) {
        for (int y = target - 4050; y <= target; y += p.step) {
            SpinFrame f;
            placeReels(f, y);
            takeSound(f);
            f.pauseMs = framePause;
            frames.push_back(f);
        }
    };
    auto at = [](SpinFrame& f, int reel) -> std::optional<int>& { return f.top[static_cast<std::size_t>(reel - 1)]; };

    // All the reels spin freely.
    for (int n = 0; n < kFreePasses; ++n)
        pass(top(1), [&](SpinFrame& f, int y) {
            for (int r = 1; r <= kReels; ++r) at(f, r) = y;
        });

    // The reels but the last stop one after the other, each overshooting its
    // stop and creeping back while the next reels go on spinning.
    for (int k = 1; k < kReels; ++k) {
        const int start = top(k) + kOvershoot;
        sound = (k == 1 && wildOnReel1) ? Sound::WildReelStop : Sound::ReelStop;
        soundDue = true;
        int settle = 0;
        for (int n = 0; n < p.passes; ++n)
            pass(top(k + 1), [&](SpinFrame& f, int y) {
                if (settle < kOvershoot) {
                    settle += kSettleStep;
                    at(f, k) = start - settle;
                }
                at(f, k + 1) = k <= 2 ? y + kOvershoot : y;
                for (int j = k + 2; j <= kReels; ++j) at(f, j) = y;
            });
    }

    // The last reel settles on its own.
    const int start = top(kReels) + kOvershoot;
    sound = Sound::ReelStop;
    soundDue = true;
    for (int settle = 0; settle <= kOvershoot; settle += kSettleStep) {
        SpinFrame f;
        at(f, kReels) = start - settle;
        takeSound(f);
        f.pauseMs = p.speed + 9;
        frames.push_back(f);
    }
    return frames;
}

void vorel::spinreels()
{
    const SpinParameters p = spinParameters(s.reelspeed);
    s.extradelay = static_cast<i16>(p.extradelay);
    std::array<int, kReels> tops{};
    for (int r = 1; r <= kReels; ++r) tops[static_cast<std::size_t>(r - 1)] = s.reeltop[r];
    spin_ = spinFrames(s.reelspeed, tops, s.featureonreel1 == 1);
    spinAt_ = 0;
    spinframe();
}

void vorel::spinframe()
{
    if (spinAt_ >= spin_.size()) {
        spin_.clear();
        spinended();
        return;
    }
    const SpinFrame& f = spin_[spinAt_++];
    if (f.sound) sounds.play(*f.sound);
    for (int r = 1; r <= kReels; ++r)
        if (const auto& y = f.top[static_cast<std::size_t>(r - 1)]) reel[r].move(0, *y);
    platform_.present();
    waitFor(Wait::SpinFrame, f.pauseMs);
}

void vorel::Timer2_Timer()
{
    ++s.scatterphase;
    if (s.scatterphase <= 8) ++s.scatterframe;
    else --s.scatterframe;
    if (s.scatterphase >= 15) s.scatterphase = 1;
    for (int r = 1; r <= kReels; ++r) {
        const int c = s.scattercell[r];
        if (flasher.has(c) && cellReel(c) == r) {
            flasher[c].setPicture(listPicture("ImageList1", s.scatterframe));
            flasher[c].show();
        }
    }
}

void vorel::Timer4_Timer()
{
    ++s.featureframe;
    if (s.featureframe > 18) s.featureframe = 12;
    for (int r = 1; r <= kReels; ++r) {
        const int c = s.featurecell[r];
        if (flasher.has(c) && cellReel(c) == r) {
            flasher[c].show();
            flasher[c].setPicture(listPicture("ImageList2", s.featureframe));
        }
    }
}

void vorel::tmrtick_Timer()
{
    checked::add(s.autotick, 1);
    if (onViewTenths_ < 10000) ++onViewTenths_;
}

} // namespace machine
