// A fixed-size array indexed from 1: the machine's control arrays and its
// per-reel, per-cell and per-payline tables are numbered from 1.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace machine {

template <class T, int N>
struct Array1 {
    std::array<T, N> items{};

    static constexpr int first() { return 1; }
    static constexpr int last() { return N; }
    static constexpr int size() { return N; }
    static constexpr bool has(int i) { return i >= 1 && i <= N; }

    constexpr T& operator[](int i)
    {
        assert(has(i));
        return items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const
    {
        assert(has(i));
        return items[static_cast<std::size_t>(i - 1)];
    }

    constexpr void fill(const T& value) { items.fill(value); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const Array1&, const Array1&) = default;
};

} // namespace machine
