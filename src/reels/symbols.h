// The twelve symbols, the five reel strips and the pictures of the reel strips.
#pragma once

#include <cstdint>

namespace machine {

enum Symbol : std::int8_t {
    NoSymbol = 0,
    Jellyfish = 1,
    Anchor = 2,
    Angelfish = 3,
    Cowrie = 4,
    Crab = 5,
    Nine = 6,
    King = 7,
    Queen = 8,
    Starfish = 9,
    Jack = 10,
    Wild = 11,
    Scatter = 12,
};

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kStops = 22;        // a stop is 1..22
inline constexpr int kStripCells = 24;   // result cells 1..24 of each strip
inline constexpr int kPictureCells = 29; // picture cells 0..28 of each reel picture
inline constexpr int kPayingSymbols = 10;
inline constexpr int kCells = 15;        // window cells, serpentine numbering

// "Jellyfish", "Anchor", ... "Scatter"; "" for NoSymbol.
const char* symbolName(Symbol s);

// Result cell `cell` (1..24) of reel `reel` (1..5).
Symbol stripSymbol(int reel, int cell);

// Whether result cell `cell` of `reel` carries the feature mark (a seahorse
// beside its paying symbol): reel 5, cells 2, 10 and 19.
bool isMarked(int reel, int cell);

// What picture cell `pictureCell` (0..28) of a reel picture shows. Cells 1..24
// are the result cells; 0 and 25..28 are only seen while the reel moves.
struct StripPicture {
    Symbol symbol = NoSymbol;
    bool marked = false;
};
StripPicture stripPicture(int reel, int pictureCell);

// The symbol a stop shows in `row` (1..3) of `reel`: cell stop + row - 1.
inline Symbol windowSymbol(int reel, int stop, int row) { return stripSymbol(reel, stop + row - 1); }

} // namespace machine
