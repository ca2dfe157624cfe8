// Checked arithmetic for money and counters: every update of such a field goes
// through here, and a result that does not fit the field leaves it unchanged.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace machine::checked {

template <std::integral T>
constexpr bool fits(std::int64_t value)
{
    return value >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           value <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
}

// field = value, when value fits; returns whether the field was written.
template <std::integral T>
constexpr bool set(T& field, std::int64_t value)
{
    if (!fits<T>(value)) return false;
    field = static_cast<T>(value);
    return true;
}

template <std::integral T>
constexpr bool add(T& field, std::int64_t delta)
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(static_cast<std::int64_t>(field), delta, &result)) return false;
    return set(field, result);
}

template <std::integral T>
constexpr bool sub(T& field, std::int64_t delta)
{
    std::int64_t result = 0;
    if (__builtin_sub_overflow(static_cast<std::int64_t>(field), delta, &result)) return false;
    return set(field, result);
}

template <std::integral T>
constexpr bool mul(T& field, std::int64_t factor)
{
    std::int64_t result = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(field), factor, &result)) return false;
    return set(field, result);
}

} // namespace machine::checked
