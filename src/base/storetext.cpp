// Text to number for the settings store (rules in storetext.h).
#include "base/storetext.h"

namespace machine {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<std::int64_t> parseStoredNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Whole part. More than 18 significant digits is outside every field's
    // width; stopping there keeps the arithmetic below from overflowing.
    std::int64_t whole = 0;
    int significant = 0;
    bool anyDigit = false;
    while (!text.empty() && isDigit(text.front())) {
        anyDigit = true;
        if (whole != 0 || text.front() != '0') {
            if (++significant > 18) return std::nullopt;
        }
        whole = whole * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }

    // Fraction: its first digit and whether anything non-zero follows decide
    // the rounding (to nearest, a tie to even).
    int firstFraction = 0;
    bool restNonZero = false;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        bool first = true;
        while (!text.empty() && isDigit(text.front())) {
            anyDigit = true;
            const int d = text.front() - '0';
            if (first) firstFraction = d;
            else if (d != 0) restNonZero = true;
            first = false;
            text.remove_prefix(1);
        }
    }
    if (!text.empty() || !anyDigit) return std::nullopt;

    const bool roundUp = firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 != 0));
    if (roundUp) ++whole;
    return negative ? -whole : whole;
}

} // namespace machine
