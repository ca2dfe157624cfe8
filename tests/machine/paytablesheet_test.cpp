// The pay table picture shows exactly what the machine pays.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reels/paytable.h"
#include "reels/paytablesheet.h"
#include "reels/symbols.h"

namespace {

TEST(PayTableSheet, ShowsEveryLinePayOfTheEvaluation)
{
    // The sheet is a flat sequence of picture and text items, and the loop below reads the pay
    // rows back out of it in order.
    const auto items = machine::paytableSheet();
    // Read the sheet back: each symbol picture is followed by its rows of
    // "<run> x" and the amount.
    std::map<std::string, std::map<int, int>> shown;
    std::string current;
    int run = 0;
    for (const auto& item : items) {
        if (item.kind == machine::SheetItem::Kind::Picture) {
            current = item.picture;
            continue;
        }
        if (item.kind != machine::SheetItem::Kind::Text) continue;
        // A three-character text ending in " x", such as "4 x", gives the run length, and the next
        // text is read as its amount.
        if (item.text.size() == 3 && item.text.substr(1) == " x") {
            run = item.text[0] - '0';
            continue;
        }
        if (run != 0 && !current.empty()) {
            shown[current][run] = std::stoi(item.text);
            // Resetting run ties each amount to a single row, so text not preceded by a run row is
            // skipped.
            run = 0;
        }
    }
    // Every paying symbol code is checked, looked up by the picture path "symbols/" followed by
    // its lowercased name; at() throws, failing the test, when a run from 3 to 5 is missing from
    // the sheet.
    for (int code = 1; code <= machine::kPayingSymbols; ++code) {
        const auto symbol = static_cast<machine::Symbol>(code);
        std::string name = machine::symbolName(symbol);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto& pays = shown["symbols/" + name];
        for (int r = 3; r <= 5; ++r) EXPECT_EQ(pays.at(r), machine::linePay(symbol, r)) << name << " " << r;
    }
}

TEST(PayTableSheet, ShowsTheScatterPaysAndStaysOnTheSheet)
{
    std::string all;
    for (const auto& item : machine::paytableSheet()) {
        // Texts are joined with newlines, so each scatter phrase below must come from consecutive
        // text items.
        all += item.text + "\n";
        EXPECT_GE(item.left, 0);
        EXPECT_GE(item.top, 0);
        // No item, text or picture, may reach past the sheet's width or height.
        EXPECT_LE(item.left + item.width, machine::kSheetWidth) << item.text << item.picture;
        EXPECT_LE(item.top + item.height, machine::kSheetHeight) << item.text << item.picture;
    }
    // Each scatter pay written out: "<n> scatters", then what they pay.
    for (int n = 2; n <= 5; ++n)
        EXPECT_NE(all.find(std::to_string(n) + " scatters\npay " + std::to_string(machine::scatterMultiplier(n)) +
                           " x the bet"),
                  std::string::npos)
            << n;
    EXPECT_NE(all.find("15 FREE GAMES"), std::string::npos);
    EXPECT_NE(all.find("does not stand in for the scatter"), std::string::npos);
}

} // namespace
