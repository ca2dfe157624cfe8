// Keeps the console quiet about a missing audio system: Qt's audio output
// reports it through the default logging category, so those few messages are
// recognised by their text; everything else passes through unchanged.
#pragma once

namespace ui {

void quietAudioWarnings();

} // namespace ui
