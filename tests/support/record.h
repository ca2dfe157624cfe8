// Where the store keeps the player records, as the tests state it: the
// application "zovev", one section "player1" .. "player6" a player.
#pragma once

#include <string>

namespace test {

inline const std::string kRecordApp = "zovev";

inline std::string recordSection(int slot)
{
    return "player" + std::to_string(slot);
}

} // namespace test
