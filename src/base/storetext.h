// How the values of the settings store convert between text and numbers.
//
// The machine writes plain decimal text ("-1", "5000"). Reading is lenient in
// the ways a person editing the store by hand might expect, and strict about
// everything else:
//   - blanks (spaces and tabs) around the number are ignored;
//   - an optional sign, then decimal digits, optionally a decimal point and a
//     fraction ("12.5"); a fraction rounds to the nearest whole number, a tie
//     to the even one ("12.5" -> 12, "13.5" -> 14, "-0.5" -> 0);
//   - anything else (empty text, letters, "1e3", "0x10", "1,000", a lone sign
//     or point) does not convert, nor does a number outside the field's width.
// A value that does not convert leaves the field unchanged.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/checked.h"

namespace machine {

// The whole number that `text` stands for, if any (range: int64 with room).
std::optional<std::int64_t> parseStoredNumber(std::string_view text);

// Converts `text` into `field` when it holds a number that fits; returns
// whether it did.
template <std::integral T>
bool readStoredNumber(std::string_view text, T& field)
{
    const auto value = parseStoredNumber(text);
    return value && checked::set(field, *value);
}

inline std::string storedText(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace machine
