// The reel spin, and the three animations that run on timers after it: the
// scatter cells, the feature symbol's cell, and autoplay's tick counter.
#include "core/spin.h"

#include <iterator>

#include "core/checked.h"
#include "core/vorel.h"

namespace machine {

namespace {

constexpr SpinParameters kSpeeds[] = {
    {1, 1875, 1, 10}, {2, 1000, 2, 6}, {4, 800, 3, 6}, {8, 600, 4, 7}, {10, 400, 5, 3},
};

constexpr int kOvershoot = 600; // a stopping reel overshoots by this and creeps back
constexpr int kSettleStep = 20;

} // namespace

SpinParameters spinParameters(int reelspeed)
{
    for (const SpinParameters& p : kSpeeds)
        if (reelspeed <= p.speed) return p;
    return kSpeeds[std::size(kSpeeds) - 1];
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

    // All five reels spin freely.
    for (int n = 0; n < 6; ++n)
        pass(s.reeltop[1], [&](int y) {
            for (int k = 1; k <= 5; ++k) reel[k].move(0, y);
        });

    // Reels 1 to 4 stop one after the other, each overshooting its stop and
    // creeping back while the next reels go on spinning.
    for (int k = 1; k <= 4; ++k) {
        const int start = s.reeltop[k] + kOvershoot;
        if (k == 1 && s.featureonreel1 == 1) sounds.play(SoundId::RESOURCE_ID_120);
        else sounds.play(SoundId::RESOURCE_ID_114);
        int settle = 0;
        for (int n = 0; n < p.passes; ++n)
            pass(s.reeltop[k + 1], [&](int y) {
                if (settle < kOvershoot) {
                    settle += kSettleStep;
                    reel[k].move(0, start - settle);
                }
                reel[k + 1].move(0, k <= 2 ? y + kOvershoot : y);
                for (int j = k + 2; j <= 5; ++j) reel[j].move(0, y);
            });
    }

    // Reel 5 settles on its own.
    const int start = s.reeltop[5] + kOvershoot;
    sounds.play(SoundId::RESOURCE_ID_114);
    for (int settle = 0; settle <= kOvershoot; settle += kSettleStep) {
        reel[5].move(0, start - settle);
        frame(p.speed + 9);
    }
}

void vorel::Timer2_Timer()
{
    ++s.scatterphase;
    if (s.scatterphase <= 8) ++s.scatterframe;
    else --s.scatterframe;
    if (s.scatterphase >= 15) s.scatterphase = 1;
    for (int r = 1; r <= 5; ++r) {
        const int c = s.scattercell[r];
        if (c >= 3 * r - 2 && c <= 3 * r) {
            flasher[c].setPicture(listPicture("ImageList1", s.scatterframe));
            flasher[c].show();
        }
    }
}

void vorel::Timer4_Timer()
{
    ++s.featureframe;
    if (s.featureframe > 18) s.featureframe = 12;
    for (int r = 1; r <= 5; ++r) {
        const int c = s.featurecell[r];
        if (c >= 3 * r - 2 && c <= 3 * r) {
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
