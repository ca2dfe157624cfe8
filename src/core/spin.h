// The reel spin's parameters by reel speed.
#pragma once

namespace machine {

struct SpinParameters {
    int speed;      // the defined speed these belong to: 1, 2, 4, 8 or 10
    int step;       // twips a spinning reel moves per frame
    int extradelay; // ms added to the speed for each frame's pause
    int passes;     // passes per reel stop
};

// A stored speed without parameters of its own (3, 7, 12 ...) spins with
// those of the next slower defined speed; 1 and below spin at speed 1.
SpinParameters spinParameters(int reelspeed);

// The frames of one pass: from target - 4050 up to the target in steps.
inline int framesPerPass(int step) { return 4050 / step + 1; }

// The sum of a whole spin's pauses in milliseconds: six free passes, four
// reel stops, and reel 5's 31 settle frames.
inline int spinPauseTotal(int reelspeed)
{
    const SpinParameters p = spinParameters(reelspeed);
    const int frames = framesPerPass(p.step);
    return (6 + 4 * p.passes) * frames * (p.speed + p.extradelay) + 31 * (p.speed + 9);
}

} // namespace machine
