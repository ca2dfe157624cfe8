// The case table and the UTF-8 walk.
#include "players/casemap.h"

#include <cstdint>

namespace machine {

namespace {

// A run of letters whose upper case lies at a fixed distance.
struct Shift {
    // Upper case is c + delta for every c from first to last; delta is negative, so 'a' (0x61)
    // plus -0x20 gives 'A' (0x41).
    char32_t first, last;
    int delta;
};

// Runs of pairs, upper case first: the lower case is every second letter
// (odd or even as `lowerOdd` says) and maps to the one before it.
struct Pairs {
    // A letter whose parity matches lowerOdd is lower case and maps to c - 1; the other parity is
    // already upper and maps to itself. In {0x0100, 0x012F, true}, 0x0101 gives 0x0100; in
    // {0x0139, 0x0148, false}, 0x013A gives 0x0139.
    char32_t first, last;
    bool lowerOdd;
};

// A lone mapping; several lower letters may share one upper, as 0x01C5 and 0x01C6 both give
// 0x01C4.
struct Single {
    char32_t lower, upper;
};

constexpr Shift kShifts[] = {
    {U'a', U'z', -0x20},          {0x00E0, 0x00F6, -0x20},     {0x00F8, 0x00FE, -0x20}, // Latin-1
    {0x03B1, 0x03C1, -0x20},      {0x03C3, 0x03CB, -0x20},     {0x03AD, 0x03AF, -0x25}, // Greek
    {0x03CD, 0x03CE, -0x3F},      {0x0430, 0x044F, -0x20},     {0x0450, 0x045F, -0x50}, // Cyrillic
    {0x0561, 0x0586, -0x30},                                                            // Armenian
    {0x2170, 0x217F, -0x10},      {0x24D0, 0x24E9, -0x1A},     {0xFF41, 0xFF5A, -0x20}, // numerals, circled, full width
};

constexpr Pairs kPairs[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true},  {0x01F8, 0x021F, true},
    {0x0222, 0x0233, true},  {0x0246, 0x024F, true},  {0x0370, 0x0373, true},  {0x03D8, 0x03EF, true},
    {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
    {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

constexpr Single kSingles[] = {
    {0x00B5, 0x039C}, {0x00FF, 0x0178}, {0x0131, U'I'},   {0x017F, U'S'},   {0x0180, 0x0243}, {0x0183, 0x0182},
    {0x0185, 0x0184}, {0x0188, 0x0187}, {0x018C, 0x018B}, {0x0192, 0x0191}, {0x0195, 0x01F6}, {0x0199, 0x0198},
    {0x019A, 0x023D}, {0x019E, 0x0220}, {0x01A1, 0x01A0}, {0x01A3, 0x01A2}, {0x01A5, 0x01A4}, {0x01A8, 0x01A7},
    {0x01AD, 0x01AC}, {0x01B0, 0x01AF}, {0x01B4, 0x01B3}, {0x01B6, 0x01B5}, {0x01B9, 0x01B8}, {0x01BD, 0x01BC},
    {0x01BF, 0x01F7}, {0x01C5, 0x01C4}, {0x01C6, 0x01C4}, {0x01C8, 0x01C7}, {0x01C9, 0x01C7}, {0x01CB, 0x01CA},
    {0x01CC, 0x01CA}, {0x01DD, 0x018E}, {0x01F2, 0x01F1}, {0x01F3, 0x01F1}, {0x01F5, 0x01F4}, {0x023C, 0x023B},
    {0x0242, 0x0241}, {0x0253, 0x0181}, {0x0254, 0x0186}, {0x0256, 0x0189}, {0x0257, 0x018A}, {0x0259, 0x018F},
    {0x025B, 0x0190}, {0x0260, 0x0193}, {0x0263, 0x0194}, {0x0268, 0x0197}, {0x0269, 0x0196}, {0x026F, 0x019C},
    {0x0272, 0x019D}, {0x0275, 0x019F}, {0x0280, 0x01A6}, {0x0283, 0x01A9}, {0x0288, 0x01AE}, {0x0289, 0x0244},
    {0x028A, 0x01B1}, {0x028B, 0x01B2}, {0x028C, 0x0245}, {0x0292, 0x01B7}, {0x0377, 0x0376}, {0x037B, 0x03FD},
    {0x037C, 0x03FE}, {0x037D, 0x03FF}, {0x03AC, 0x0386}, {0x03C2, 0x03A3}, {0x03CC, 0x038C}, {0x03D7, 0x03CF},
    {0x03F2, 0x03F9}, {0x03F3, 0x037F}, {0x03F8, 0x03F7}, {0x03FB, 0x03FA}, {0x04CF, 0x04C0}, {0x1E9B, 0x1E60},
};

// The code point at `text[i]` and its length in bytes; 0 bytes when the
// sequence there is not valid UTF-8.
char32_t decode(std::string_view text, std::size_t i, std::size_t& length)
{
    // Bytes are read as unsigned so that tests such as b0 < 0x80 hold where char is signed.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t b0 = byte(i);
    // Every early return below leaves length at 0, which is how upperUtf8 tells an invalid
    // sequence.
    length = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    std::size_t n;
    char32_t c;
    char32_t least;
    // The lead byte gives the length and its payload bits; least is the smallest value that needs
    // that length, so an overlong form such as C0 80 (value 0) is refused at the range check.
    if ((b0 & 0xE0) == 0xC0) n = 2, c = b0 & 0x1F, least = 0x80;
    else if ((b0 & 0xF0) == 0xE0) n = 3, c = b0 & 0x0F, least = 0x800;
    else if ((b0 & 0xF8) == 0xF0) n = 4, c = b0 & 0x07, least = 0x10000;
    else return 0;
    // A sequence cut off by the end of the text is invalid.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        // Each following byte must be a continuation byte, 10xxxxxx, adding six payload bits.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Values past 0x10FFFF and the surrogates 0xD800..0xDFFF are not code points that UTF-8 may
    // carry.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    length = n;
    return c;
}

// Writes c as UTF-8, the inverse of decode: 0xE9 becomes C3 A9, since 0xC0 | (0xE9 >> 6) is 0xC3
// and 0x80 | (0xE9 & 0x3F) is 0xA9.
void encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t upperLetter(char32_t c)
{
    // The tables are tried in order, shifts, then pairs, then singles, and the first match
    // decides.
    for (const Shift& s : kShifts)
        if (c >= s.first && c <= s.last) return static_cast<char32_t>(static_cast<int>(c) + s.delta);
    for (const Pairs& p : kPairs)
        if (c >= p.first && c <= p.last) return ((c & 1) != 0) == p.lowerOdd ? c - 1 : c;
    for (const Single& s : kSingles)
        if (c == s.lower) return s.upper;
    return c;
}

std::string upperUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = decode(text, i, length);
        // An invalid byte is copied unchanged and the walk moves on by one byte, so a bad sequence
        // leaves the text after it untouched.
        if (length == 0) {
            out += text[i++];
            continue;
        }
        encode(upperLetter(c), out);
        i += length;
    }
    return out;
}

} // namespace machine
