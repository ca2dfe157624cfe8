// What a player could notice of a press: the money, the games played, where
// the machine is, its windows, its sounds and notices. A control drawn live
// must change some of it when pressed; a control drawn dead must change none
// of it. The pressed face's own hiding and showing is left out: that is the
// press itself, not what it did.
#pragma once

#include <sstream>
#include <string>

#include "support/game.h"

namespace test {

inline std::string fingerprint(Game& g)
{
    auto& m = g.m;
    const auto& s = m.s;
    std::ostringstream o;
    o << machine::modeName(m.mode()) << " bank " << s.bank << " held " << m.held().sum() << " games " << s.games
      << " auto " << s.autoplaying << " lines " << s.lines << " bet " << s.betperline << " windows "
      << g.platform.openWindows.size() << (m.options() ? " options" : "") << " gamble " << m.pandouble.visible()
      << " drawn " << m.Lineflash[1].visible() << " boxes " << g.platform.boxes.size() << " coin "
      << m.tmrcoins.enabled() << " cards " << s.gamblecount << " nomoney " << m.pannomoney.visible() << " sounds "
      << g.platform.sounds.size() << " sound " << s.soundonoff << " large " << m.form.largeScreen;
    return o.str();
}

// Drawn live: shown, enabled, in a window that takes input.
inline bool drawnLive(Game& g, const machine::Control& c)
{
    return g.m.form.enabled && c.shown() && c.live();
}

inline bool drawnLive(Game& g, const machine::MenuItem& item)
{
    return g.m.form.enabled && item.visible && item.enabled;
}

// The window takes the space bar.
inline bool keysLive(Game& g)
{
    return g.m.form.enabled && g.m.form.keyPreview;
}

// The M key switches the sound.
inline bool muteKeyLive(Game& g)
{
    return g.m.form.enabled && g.m.form.muteKey;
}

} // namespace test
