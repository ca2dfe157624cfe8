// Fuzz loop over the store's text rules (core/storetext): mutated texts are
// converted and judged against a second, independent reading of the rules,
// and against what must hold whatever the text: blanks around a number do
// not matter, a minus sign mirrors the value, zeros after a fraction change
// nothing, every number a field holds reads back from the text the machine
// writes for it, and a field that does not take the value keeps its own.
//   vorel_textfuzz [--iterations N] [--seconds S] [--seed N]
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "base/storetext.h"
#include "mutator.h"

namespace {

using machine::parseStoredNumber;

// The rules read a second way: the text is split into its parts first, then
// the whole part is summed in 128 bits and the fraction compared with one
// half as a string.
std::optional<std::int64_t> oracle(std::string_view t)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t b = 0, e = t.size();
    while (b < e && blank(t[b])) ++b;
    while (e > b && blank(t[e - 1])) --e;
    t = t.substr(b, e - b);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    const std::size_t point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
    for (char c : whole)
        if (!digit(c)) return std::nullopt;
    for (char c : fraction)
        if (!digit(c)) return std::nullopt;
    if (whole.empty() && fraction.empty()) return std::nullopt;

    __int128 value = 0;
    for (char c : whole) {
        value = value * 10 + (c - '0');
        if (value >= static_cast<__int128>(1'000'000'000'000'000'000LL)) return std::nullopt; // 19 digits
    }
    std::string f(fraction);
    while (!f.empty() && f.back() == '0') f.pop_back();
    const int versusHalf = f.empty() ? -1 : f.compare("5"); // < 0, 0 (exactly a half), > 0
    if (versusHalf > 0 || (versusHalf == 0 && value % 2 != 0)) ++value;
    return static_cast<std::int64_t>(negative ? -value : value);
}

int failures = 0;

void fail(const char* what, const std::string& text)
{
    if (++failures > 20) return;
    std::printf("FAIL %s: \"", what);
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') std::putchar(c);
        else std::printf("\\x%02x", c);
    }
    std::puts("\"");
}

template <class T>
void checkField(const std::string& text)
{
    const auto value = parseStoredNumber(text);
    T field = static_cast<T>(-7);
    const bool took = machine::readStoredNumber(text, field);
    const bool fits = value && *value >= std::numeric_limits<T>::min() && *value <= std::numeric_limits<T>::max();
    if (took != fits || (took && field != *value) || (!took && field != static_cast<T>(-7)))
        fail("a field took what it should not, or lost its own", text);
}

void checkText(const std::string& text)
{
    const auto value = parseStoredNumber(text);
    if (value != oracle(text)) fail("differs from the second reading", text);
    if (parseStoredNumber(" \t" + text + "\t ") != value) fail("blanks around it changed it", text);
    if (value && text.find('.') != std::string::npos && text.find_first_of(" \t") == std::string::npos &&
        parseStoredNumber(text + "0") != value)
        fail("a zero after the fraction changed it", text);
    if (value && !text.empty() && text[0] >= '0' && text[0] <= '9' && parseStoredNumber("-" + text) != -*value)
        fail("a minus sign does not mirror it", text);
    // A value any field can hold reads back from the text the machine writes
    // for it. (Rounding may carry 18 nines to 19 digits, which no field holds
    // and the rules refuse as text.)
    if (value && *value >= std::numeric_limits<std::int32_t>::min() && *value <= std::numeric_limits<std::int32_t>::max() &&
        parseStoredNumber(machine::storedText(*value)) != value)
        fail("its value does not read back", text);
    checkField<std::int16_t>(text);
    checkField<std::int32_t>(text);
}

} // namespace

int main(int argc, char** argv)
{
    const fuzz::Bounds bounds = fuzz::Bounds::parse(argc, argv, 200000);
    fuzz::Mutator mutator(bounds.seed,
                          {"0", "-1", "5000", "-2147483648", "2147483647", "32767", "-32768", "  25 ", "\t-3\t",
                           "+7", "007", "12.5", "13.5", "-0.5", ".5", "2.", "999999999999999999",
                           "1000000000000000000", "0.50000000000000000001", ""},
                          {"0", "5", "9", "-", "+", ".", " ", "\t", "00000000", "99999999", "5", ".5", "e",
                           "x", "\n", std::string(1, '\0'), "\xff", "1,0"});
    std::uint64_t i = 0;
    for (; bounds.go(i); ++i) checkText(mutator.next());
    // Every number a field can hold is written and read back, at the edges
    // and at random.
    for (std::int64_t v : {std::int64_t{std::numeric_limits<std::int32_t>::min()}, std::int64_t{-1}, std::int64_t{0},
                           std::int64_t{std::numeric_limits<std::int32_t>::max()}}) {
        if (parseStoredNumber(machine::storedText(v)) != v) fail("a written number", machine::storedText(v));
    }
    for (int k = 0; k < 100000; ++k) {
        const auto v = static_cast<std::int32_t>(mutator.rng()());
        std::int32_t field = 0;
        if (!machine::readStoredNumber(machine::storedText(v), field) || field != v)
            fail("a written number", machine::storedText(v));
    }
    std::printf("text fuzz: %" PRIu64 " mutated texts, seed %" PRIu64 ", %d failures\n", i, bounds.seed, failures);
    return failures == 0 ? 0 : 1;
}
