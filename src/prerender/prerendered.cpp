// The first frame's pictures at a device pixel ratio of 1, as rendered at
// build time: a binary resource file included here as it is and registered
// with the resource system when the program loads (:/prerendered/pictures.pack).
#include <QResource>

asm(".section .rodata\n"
    ".balign 16\n"
    ".hidden vorel_prerendered_rcc\n"
    "vorel_prerendered_rcc:\n"
    ".incbin \"" VOREL_PREBUILT_RCC "\"\n"
    ".previous\n");

extern "C" const unsigned char vorel_prerendered_rcc[];

namespace {

[[maybe_unused]] const bool registered = QResource::registerResource(vorel_prerendered_rcc);

} // namespace
