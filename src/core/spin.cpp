// The reel spin, and the three animations that run on timers after it: the
// scatter cells, the feature symbol's cell, and autoplay's tick counter.
#include "core/spin.h"

#include <iterator>

#include "core/checked.h"
#include "core/vorel.h"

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

void vorel::spinreels()
{
    const SpinParameters p = spinParameters(s.reelspeed);
    s.extradelay = static_cast<i16>(p.extradelay);
    const int framePause = p.speed + p.extradelay;

    auto frame = [&](int pauseMs) {
        platform_.present();
        platform_.pause(pauseMs);
    };
    // One pass: y from target - 4050 up to the target, one frame per value.
    auto pass = [&](int target, auto&& placeReels) {
        for (int y = target - 4050; y <= target; y += p.step) {
            placeReels(y);
            frame(framePause);
        }
    };

    // All the reels spin freely.
    for (int n = 0; n < kFreePasses; ++n)
        pass(s.reeltop[1], [&](int y) {
            for (Control& r : reel) r.move(0, y);
        });

    // The reels but the last stop one after the other, each overshooting its
    // stop and creeping back while the next reels go on spinning.
    for (int k = 1; k < kReels; ++k) {
        const int start = s.reeltop[k] + kOvershoot;
        if (k == 1 && s.featureonreel1 == 1) sounds.play(Sound::WildReelStop);
        else sounds.play(Sound::ReelStop);
        int settle = 0;
        for (int n = 0; n < p.passes; ++n)
            pass(s.reeltop[k + 1], [&](int y) {
                if (settle < kOvershoot) {
                    settle += kSettleStep;
                    reel[k].move(0, start - settle);
                }
                reel[k + 1].move(0, k <= 2 ? y + kOvershoot : y);
                for (int j = k + 2; j <= kReels; ++j) reel[j].move(0, y);
            });
    }

    // The last reel settles on its own.
    const int start = s.reeltop[kReels] + kOvershoot;
    sounds.play(Sound::ReelStop);
    for (int settle = 0; settle <= kOvershoot; settle += kSettleStep) {
        reel[kReels].move(0, start - settle);
        frame(p.speed + 9);
    }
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
}

} // namespace machine
