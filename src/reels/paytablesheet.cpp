// The pay table picture's layout, generated from the pay table itself.
#include "reels/paytablesheet.h"

#include <cctype>

#include "reels/paytable.h"
#include "reels/symbols.h"

namespace machine {

namespace {

// 0xRRGGBB values, as SheetItem::colour holds; kRim colours every box rim.
constexpr unsigned kGold = 0xFFD75A;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kAqua = 0x9FE8FF;
constexpr unsigned kRim = 0xD9A21E;

std::string pictureOf(Symbol s)
{
    std::string name = symbolName(s);
    // tolower gets an unsigned char so a negative char never reaches it.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A symbol named "Crab" becomes "symbols/crab".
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

SheetItem box(int left, int top, int width, int height)
{
    SheetItem item;
    item.kind = SheetItem::Kind::Box;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.colour = kRim;
    return item;
}

// kind stays at its default, Text, so only the text fields are set.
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
    // All positions are sheet pixels inside kSheetWidth by kSheetHeight, and items paint in push
    // order.
    items.push_back(text(14, 8, 230, 34, "PAY TABLE", 19, kGold, true));
    items.push_back(text(368, 8, 284, 34, "Line wins: the amount shown times the\ncredits bet per line, from either side",
                         8.5, kAqua));

    // The ten paying symbols, richest first, in two rows of five.
    const Symbol order[kPayingSymbols] = {Cowrie, Crab, Angelfish, Anchor, Jellyfish,
                                          Starfish, King, Queen, Jack, Nine};
    for (int i = 0; i < kPayingSymbols; ++i) {
        // Columns sit 128 px apart and rows 80 px apart: i = 7 gives left 12 + 2 * 128 = 268 and
        // top 48 + 80 = 128.
        const int left = 12 + (i % 5) * 128;
        const int top = 48 + (i / 5) * 80;
        // The box goes in before its picture and figures so it paints behind them; 124 px wide in
        // a 128 px column leaves a 4 px gap.
        items.push_back(box(left, top, 124, 76));
        items.push_back(picture(left + 4, top + 6, 60, pictureOf(order[i])));
        for (int run = 5; run >= 3; --run) {
            // Run 5 takes the top row and run 3 the bottom, each 21 px below the last.
            const int row = 5 - run;
            items.push_back(text(left + 66, top + 7 + row * 21, 22, 21, std::to_string(run) + " x", 9.5, kAqua, true));
            // The figure comes from linePay itself, so the sheet follows any change to the pays.
            items.push_back(text(left + 88, top + 7 + row * 21, 34, 21, std::to_string(linePay(order[i], run)), 10.5,
                                 kWhite, true));
        }
    }

    // The wild, the scatters and the free games, each in a box of its own.
    const int band = 214;
    // The second symbol row's boxes end at 128 + 76 = 204, so the band starts 10 px below; 214 +
    // 252 = 466 ends before the footer at 472.
    const int height = 252;
    // Three boxes at 12, 228 and 444, the last 205 wide so it ends at 649.
    items.push_back(box(12, band, 204, height));
    items.push_back(picture(20, band + 8, 64, "symbols/wild"));
    items.push_back(text(90, band + 10, 120, 26, "WILD", 15, kGold, true));
    items.push_back(text(90, band + 36, 120, 36, "on reel 1 only", 10, kAqua, true));
    items.push_back(text(22, band + 80, 186, 160,
                         "Stands in for every paying symbol to make a line win.\n\n"
                         "It does not stand in for the scatter.",
                         10.5, kWhite, true));

    items.push_back(box(228, band, 204, height));
    items.push_back(picture(236, band + 8, 64, "symbols/scatter"));
    items.push_back(text(306, band + 10, 120, 26, "SCATTER", 15, kGold, true));
    items.push_back(text(306, band + 36, 120, 36, "pays anywhere on the reels", 9, kAqua, true));
    // Five scatters at the top down to two, 26 px apart.
    for (int n = 5; n >= 2; --n) {
        const int row = 5 - n;
        items.push_back(text(240, band + 84 + row * 26, 86, 24, std::to_string(n) + " scatters", 10.5, kAqua, true));
        // The multiple is read from scatterMultiplier, so the text matches what the evaluation
        // pays.
        items.push_back(text(326, band + 84 + row * 26, 100, 24,
                             "pay " + std::to_string(scatterMultiplier(n)) + " x the bet", 10.5, kWhite, true));
    }
    items.push_back(text(240, band + 190, 184, 56, "The bet is the total bet: credits per line x lines. Added to line wins.",
                         9, kAqua));

    items.push_back(box(444, band, 205, height));
    items.push_back(picture(452, band + 8, 64, "symbols/cowrie-marked"));
    items.push_back(text(522, band + 6, 124, 60, "15 FREE GAMES", 14, kGold, true));
    items.push_back(text(454, band + 80, 188, 166,
                         "WILD on reel 1 and a seahorse on reel 5 win 15 free games at the same bet.\n\n"
                         "A seahorse walks over the reels, one cell a game, standing in for every paying symbol "
                         "on the lines through it.\n\n"
                         "Free game wins are paid when the 15th game ends.",
                         9.5, kWhite, true));

    // Centred across 636 px from 14, ending at 494, inside the 499 px sheet.
    items.push_back(text(14, 472, 636, 22,
                         "Each line pays its highest win only. Only the lines played can win. M: sound on/off.", 9,
                         kAqua, false,
                         true));
    return items;
}

} // namespace machine
