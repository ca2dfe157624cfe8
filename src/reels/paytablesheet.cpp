// The pay table picture's layout, generated from the pay table itself.
#include "reels/paytablesheet.h"

#include <cctype>

#include "reels/paytable.h"
#include "reels/symbols.h"

namespace machine {

namespace {

constexpr unsigned kGold = 0xFFD75A;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kAqua = 0x9FE8FF;

std::string pictureOf(Symbol s)
{
    std::string name = symbolName(s);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "symbols/" + name;
}

SheetItem picture(int left, int top, int size, std::string name)
{
    SheetItem item;
    item.kind = SheetItem::Kind::Picture;
    item.left = left;
    item.top = top;
    item.width = size;
    item.height = size;
    item.picture = std::move(name);
    return item;
}

SheetItem text(int left, int top, int width, int height, std::string t, double points, unsigned colour,
               bool bold = false, bool centred = false)
{
    SheetItem item;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.text = std::move(t);
    item.points = points;
    item.colour = colour;
    item.bold = bold;
    item.centred = centred;
    return item;
}

} // namespace

std::vector<SheetItem> paytableSheet()
{
    std::vector<SheetItem> items;
    items.push_back(text(12, 10, 230, 30, "PAY TABLE", 18, kGold, true));
    items.push_back(text(372, 8, 280, 34, "Pays per credit bet per line,\nfrom the left or from the right", 8.5,
                         kAqua));

    // The ten paying symbols, richest first, in two columns of five.
    const Symbol order[kPayingSymbols] = {Cowrie, Crab, Angelfish, Anchor, Jellyfish,
                                          Starfish, King, Queen, Jack, Nine};
    for (int i = 0; i < kPayingSymbols; ++i) {
        const int left = 14 + (i / 5) * 324;
        const int top = 50 + (i % 5) * 68;
        items.push_back(picture(left, top, 62, pictureOf(order[i])));
        for (int run = 5; run >= 3; --run) {
            const int row = 5 - run;
            items.push_back(text(left + 74, top + 2 + row * 20, 40, 20, std::to_string(run) + " x", 11, kAqua, true));
            items.push_back(text(left + 114, top + 2 + row * 20, 90, 20, std::to_string(linePay(order[i], run)), 11,
                                 kWhite, true));
        }
    }

    // The wild, the scatter and the feature rule along the bottom.
    const int band = 396;
    items.push_back(picture(14, band, 48, "symbols/wild"));
    items.push_back(text(68, band + 2, 190, 46, "WILD on reel 1\nstands for every symbol", 9, kGold, true));

    items.push_back(picture(250, band, 48, "symbols/scatter"));
    std::string scatter = "SCATTER pays anywhere\n";
    for (int n = 5; n >= 2; --n) {
        scatter += std::to_string(n) + " x " + std::to_string(scatterMultiplier(n)) + "x";
        if (n > 2) scatter += "   ";
    }
    scatter += "\ntimes the total bet";
    items.push_back(text(304, band + 2, 180, 56, scatter, 8.5, kGold, true));

    items.push_back(picture(488, band, 48, "symbols/cowrie-marked"));
    items.push_back(text(540, band + 2, 118, 96,
                         "WILD on reel 1 with a seahorse on reel 5 wins 15 FREE GAMES: the seahorse walks the reels "
                         "and stands for every symbol",
                         7.5, kWhite, true));
    items.push_back(text(14, 456, 470, 36,
                         "Scatters are paid in addition to line wins. Only the highest win on a line is paid.", 8,
                         kAqua));
    return items;
}

} // namespace machine
