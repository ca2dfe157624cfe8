// The reel spin's parameters by reel speed.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/sounds.h"
#include "reels/symbols.h"

namespace machine {

struct SpinParameters {
    int speed;      // the defined speed these belong to: 1, 2, 4, 8 or 10
    int step;       // twips a spinning reel moves per frame
    int extradelay; // ms added to the speed for each frame's pause
    int passes;     // passes per reel stop
};

// The defined reel speeds, fastest first: the options window offers these.
inline constexpr auto kReelSpeeds = std::to_array<SpinParameters>({
    {1, 1875, 1, 10},
    {2, 1000, 2, 6},
    {4, 800, 3, 6},
    {8, 600, 4, 7},
    {10, 400, 5, 3},
});

// A stored speed without parameters of its own (3, 7, 12 ...) spins with
// those of the next slower defined speed; 1 and below spin at speed 1.
SpinParameters spinParameters(int reelspeed);

// The frames of one pass: from target - 4050 up to the target in steps.
inline int framesPerPass(int step) { return 4050 / step + 1; }

// The sum of a whole spin's pauses in milliseconds: six free passes, four
// reel stops, and the last reel's 31 settle frames.
inline int spinPauseTotal(int reelspeed)
{
    const SpinParameters p = spinParameters(reelspeed);
    const int frames = framesPerPass(p.step);
    return (6 + 4 * p.passes) * frames * (p.speed + p.extradelay) + 31 * (p.speed + 9);
}

// One frame of a spin: where the reels that move stand (twips), the stop
// sound heard as it begins, and the wait before the next frame.
struct SpinFrame {
    std::array<std::optional<int>, 5> top; // reels 1..5; empty: the reel stays
    std::optional<SoundId> sound;
    int pauseMs = 0;
};

// The whole spin onto the reels' final tops (`finalTop[r - 1]` for reel r):
// six free passes of all the reels; then reels 1 to 4 stop in turn, each
// overshooting and creeping back while the others spin on; then the last
// reel settles on its own. Reel 1 stops with its own sound when the wild is
// in its window.
std::vector<SpinFrame> spinFrames(int reelspeed, const std::array<int, kReels>& finalTop, bool wildOnReel1);

} // namespace machine
