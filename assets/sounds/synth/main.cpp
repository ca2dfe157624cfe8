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

struct Recipe {
    std::string_view name;
    Channels (*make)(const machine::SoundFormat&);
    Finish finish;
};

const Recipe kRecipes[] = {
    {"RESOURCE_ID_101", fanfare1, {.limitDb = 2}},
    {"RESOURCE_ID_102", fanfare2, {.limitDb = 3}},
    {"RESOURCE_ID_103", fanfare3, {.limitDb = 3}},
    {"RESOURCE_ID_104", fanfare4, {.limitDb = 4}},
    {"RESOURCE_ID_105", fanfare5, {.limitDb = 4}},
    {"RESOURCE_ID_106", fanfare6, {.fadeOut = 0.05, .limitDb = 4}},
    {"RESOURCE_ID_107", fanfare7, {.fadeOut = 0.05, .limitDb = 5}},
    {"RESOURCE_ID_108", fanfare8, {.fadeOut = 0.05, .limitDb = 5}},
    {"RESOURCE_ID_109", fanfare9, {.fadeOut = 0.05, .limitDb = 5}},
    {"RESOURCE_ID_111", fanfare10, {.fadeOut = 0.08, .limitDb = 5}},
    {"RESOURCE_ID_113", refusalBuzz, {.peakDb = -4.0}},
    {"RESOURCE_ID_114", reelStop, {}},
    {"RESOURCE_ID_116", featureTune, {.peakDb = -3.5, .loop = true}},
    {"RESOURCE_ID_117", buttonClick, {.peakDb = -6.0, .fadeIn = 0.0005, .fadeOut = 0.005}},
    {"RESOURCE_ID_119", coinLands, {.fadeIn = 0.001}},
    {"RESOURCE_ID_120", wildChime, {.fadeIn = 0.001, .fadeOut = 0.03}},
    {"RESOURCE_ID_121", featureTrigger, {.fadeOut = 0.05, .limitDb = 4}},
};

const Recipe* recipeFor(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorel-synth OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    try {
        for (const machine::SoundFormat& format : machine::kSoundFormats) {
            const Recipe* recipe = recipeFor(format.name);
            if (!recipe) {
                std::fprintf(stderr, "vorel-synth: no recipe for %.*s\n", int(format.name.size()), format.name.data());
                return 1;
            }
            Channels channels = recipe->make(format);
            finish(channels, recipe->finish);
            const std::string path = dir + "/" + std::string(format.name) + ".wav";
            if (!writeFile(path, encodeWav(format, channels))) {
                std::fprintf(stderr, "vorel-synth: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorel-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
