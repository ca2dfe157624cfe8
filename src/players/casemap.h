// Upper case for the players' names, the same on every machine and in every
// locale: the one-to-one mappings of the Latin, Greek, Cyrillic and Armenian
// letters (and a few letter-like symbols), so a name keeps its number of
// characters. Text that is not valid UTF-8 passes through byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace machine {

// The upper-case letter of `c`, or `c` itself when it has none.
char32_t upperLetter(char32_t c);

// `text` (UTF-8) with every letter upper-cased.
std::string upperUtf8(std::string_view text);

} // namespace machine
