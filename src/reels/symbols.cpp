// The symbols' names, the reel strips and the reel pictures.
#include "reels/symbols.h"

#include <cassert>

#include "reels/reeldata.h"

namespace machine {

const char* symbolName(Symbol s)
{
    static constexpr const char* kNames[] = {"",     "Jellyfish", "Anchor",   "Angelfish", "Cowrie", "Crab", "Nine",
                                             "King", "Queen",     "Starfish", "Jack",      "Wild",   "Scatter"};
    const int i = static_cast<int>(s);
    // Any index outside 0..12 returns "" instead of reading past kNames, and index 0 (NoSymbol)
    // maps to "" as well.
    return (i >= 0 && i <= static_cast<int>(Scatter)) ? kNames[i] : "";
}

Symbol stripSymbol(int reel, int cell)
{
    assert(reel >= 1 && reel <= kReels && cell >= 1 && cell <= kStripCells);
    // The table is indexed cell first, then reel, both made zero-based: reel 2, cell 5 reads
    // kStrips[4][1].
    return reeldata::kStrips[cell - 1][reel - 1];
}

bool isMarked(int reel, int cell) { return reeldata::isMarkedCell(reel, cell); }

StripPicture stripPicture(int reel, int pictureCell)
{
    assert(reel >= 1 && reel <= kReels && pictureCell >= 0 && pictureCell < kPictureCells);
    if (pictureCell == 0) return {reeldata::kPictureCell0[reel - 1], false};
    // Cells 25..28 read the tail table from its start: pictureCell 27 on reel 3 reads
    // kPictureTail[2][2]. Neither cell 0 nor the tail cells are ever reported as marked.
    if (pictureCell > kStripCells) return {reeldata::kPictureTail[reel - 1][pictureCell - kStripCells - 1], false};
    return {stripSymbol(reel, pictureCell), isMarked(reel, pictureCell)};
}

} // namespace machine
