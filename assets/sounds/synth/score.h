// Writing music down: notes in beats, played at a tempo from a starting time.
#pragma once

#include <initializer_list>

namespace synth {

struct Note {
    double beat;  // when, counted from the phrase's start
    double beats; // how long
    double midi;  // pitch
};

// Calls play(startSeconds, lengthSeconds, midi) for each note.
template <class Play>
void play(std::initializer_list<Note> notes, double origin, double beatSeconds, Play&& playNote) {
    for (const Note& n : notes) playNote(origin + n.beat * beatSeconds, n.beats * beatSeconds, n.midi);
}

} // namespace synth
