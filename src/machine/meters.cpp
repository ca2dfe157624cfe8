// The meters' number forms.
#include "machine/meters.h"

namespace machine {

std::string plainAmount(std::int64_t credits)
{
    return std::to_string(credits);
}

std::string dollars(std::int64_t credits)
{
    const bool negative = credits < 0;
    // Work on the magnitude as unsigned so the lowest value has one too.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(credits)
                                             : static_cast<std::uint64_t>(credits);
    std::string text = "$ ";
    if (negative) text += '-';
    text += std::to_string(magnitude / 100);
    const auto cents = static_cast<unsigned>(magnitude % 100);
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

} // namespace machine
