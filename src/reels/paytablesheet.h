// The pay table picture, laid out from the machine's own pays: the symbols
// with what three, four and five of each pay, the wild, the scatter pays
// written out and the free games' rule. The pay table window paints these
// items in order.
#pragma once

#include <string>
#include <vector>

namespace machine {

struct SheetItem {
    enum class Kind { Picture, Text, Box }; // a box: a rounded panel behind a group
    Kind kind = Kind::Text;
    int left = 0, top = 0, width = 0, height = 0; // pixels on the sheet
    std::string picture; // a picture name, for Kind::Picture
    std::string text;    // for Kind::Text
    double points = 10;
    bool bold = false;
    unsigned colour = 0xFFFFFF; // 0xRRGGBB; a box's rim
    bool centred = false;
};

inline constexpr int kSheetWidth = 661;
inline constexpr int kSheetHeight = 499;

std::vector<SheetItem> paytableSheet();

} // namespace machine
