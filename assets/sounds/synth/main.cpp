// vorel-synth OUTDIR: writes the machine's seventeen sounds as
// OUTDIR/RESOURCE_ID_<n>.wav, in the formats the machine's table lists.
#include "recipes.h"
#include "wav.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

using namespace synth;

// Ties a resource name to its renderer and its levelling. Fields of `finish` left unnamed in
// kRecipes keep Finish's defaults.
struct Recipe {
    std::string_view name;
    Channels (*make)(const machine::SoundFormat&);
    Finish finish;
};

// Loudness by design: the fanfares a step louder with each win band, the
// feature's sounds among the larger wins, the effects heard often (reel
// stops, clicks, coins) well below any win, and the refusal a gentle no.
const Recipe kRecipes[] = {
    {"RESOURCE_ID_101", fanfare1, {.lufs = -21, .limitDb = 2}},
    {"RESOURCE_ID_102", fanfare2, {.lufs = -20, .limitDb = 3}},
    {"RESOURCE_ID_103", fanfare3, {.lufs = -19, .limitDb = 3}},
    {"RESOURCE_ID_104", fanfare4, {.lufs = -18, .limitDb = 4}},
    {"RESOURCE_ID_105", fanfare5, {.lufs = -17, .limitDb = 4}},
    {"RESOURCE_ID_106", fanfare6, {.lufs = -16, .fadeOut = 0.08, .limitDb = 4}},
    {"RESOURCE_ID_107", fanfare7, {.lufs = -15, .fadeOut = 0.08, .limitDb = 5}},
    {"RESOURCE_ID_108", fanfare8, {.lufs = -14, .fadeOut = 0.08, .limitDb = 5}},
    {"RESOURCE_ID_109", fanfare9, {.lufs = -13, .fadeOut = 0.1, .limitDb = 5}},
    {"RESOURCE_ID_111", fanfare10, {.lufs = -12, .fadeOut = 0.15, .limitDb = 5}},
    {"RESOURCE_ID_113", refusalBuzz, {.lufs = -27, .fadeOut = 0.03}},
    {"RESOURCE_ID_114", reelStop, {.lufs = -24}},
    {"RESOURCE_ID_116", featureTune, {.lufs = -19, .loop = true}},
    {"RESOURCE_ID_117", buttonClick, {.lufs = -30, .fadeIn = 0.0005, .fadeOut = 0.005}},
    {"RESOURCE_ID_119", coinLands, {.lufs = -25, .fadeIn = 0.001}},
    {"RESOURCE_ID_120", wildChime, {.lufs = -21, .fadeIn = 0.001, .fadeOut = 0.03}},
    {"RESOURCE_ID_121", featureTrigger, {.lufs = -15, .fadeOut = 0.05, .limitDb = 4}},
};

// A linear search by exact name that returns the first match, or nullptr when the name has no
// recipe.
const Recipe* recipeFor(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage; every later failure returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorel-synth OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    try {
        // The machine's format table drives the loop, so a recipe with no format entry is never
        // rendered. A format with no recipe stops the run, and files written before that point
        // remain.
        for (const machine::SoundFormat& format : machine::kSoundFormats) {
            const Recipe* recipe = recipeFor(format.name);
            if (!recipe) {
                std::fprintf(stderr, "vorel-synth: no recipe for %.*s\n", int(format.name.size()), format.name.data());
                return 1;
            }
            Channels channels = recipe->make(format);
            // Levelling changes the channels in place, so it must come before encoding.
            finish(channels, recipe->finish);
            // The directory is used as given and joined with a single "/".
            const std::string path = dir + "/" + std::string(format.name) + ".wav";
            // The format, not the recipe, sets the file's channel count, rate and bit depth.
            if (!writeFile(path, encodeWav(format, channels))) {
                std::fprintf(stderr, "vorel-synth: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        // Errors thrown by levelling (a silent sound, or one too loud to fit) and by encoding (a
        // wrong channel count) are reported here with their message.
        std::fprintf(stderr, "vorel-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
