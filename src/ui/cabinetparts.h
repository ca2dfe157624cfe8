// The cabinet as a player without the pictures meets it: each face, meter,
// the reels and the notices with the name a screen reader reads, the faces in
// the order the keyboard walks them, and what each says now.
#pragma once

#include <QString>
#include <vector>

namespace machine {
class Control;
class vorel;
} // namespace machine

namespace ui {

struct CabinetPart {
    enum class Kind {
        Face,         // pressed: a BET, line, credit, autoplay, gamble or options face, a gamble button
        Marker,       // a line marker of the payline review: pointed at, it draws its line
        Meter,        // a meter's figure
        Text,         // a line of text on the cabinet (the gamble's stake and pays)
        Reels,        // the fifteen symbols in the reels' window
        Notice,       // a message the machine puts up
        Announcement, // the last thing announced
    };
    Kind kind;
    machine::Control* control; // none for the reels and the announcement
    QString name;

    bool focusable() const { return kind == Kind::Face || kind == Kind::Marker; }
};

// Every part, the faces first in the keyboard's order: the BET faces, the
// line faces, autoplay, the gamble and its buttons, the credit faces,
// OPTIONS, then the payline review's way back and its markers.
std::vector<CabinetPart> cabinetParts(machine::vorel& m);

// Whether a part is on view, and whether a press on it would run now: the
// control's look as the machine drew it.
bool partShown(const CabinetPart& part, const machine::vorel& m);
bool partLive(const CabinetPart& part, const machine::vorel& m);

// The part's name now: the meter beside the bet reads "This win" while the
// free games show their games' wins there.
QString partName(const CabinetPart& part, const machine::vorel& m);

// What the part says now: a meter's figure, the reels' symbols row by row,
// a notice's text ("" for a face).
QString partValue(const CabinetPart& part, const machine::vorel& m);

// The reels' window, reel by reel from the left, each top to bottom:
// "Reel 1: Jack, Crab, Queen; Reel 2: ...". Read from where each reel's
// picture stands, so it says what is drawn, also while the reels move.
QString reelsText(const machine::vorel& m);

} // namespace ui
