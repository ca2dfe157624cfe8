// Writes the machine's sounds (placeholder until the synthesiser lands).
#include <cstdio>
#include <string>
#include "core/sounds.h"
int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    for (const auto& f : machine::kSoundFormats) {
        const std::string path = std::string(argv[1]) + "/" + std::string(f.name) + ".wav";
        if (std::FILE* out = std::fopen(path.c_str(), "wb")) std::fclose(out);
    }
    return 0;
}
