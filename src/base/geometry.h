// Plain geometry in twips (15 per pixel) and colours: what the machine's
// controls, the payline drawings and the window share.
#pragma once

#include <cstdint>

namespace machine {

inline constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    Rect intersected(const Rect& o) const;
    Rect united(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

} // namespace machine
