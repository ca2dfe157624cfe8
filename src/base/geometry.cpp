/*
 * Intersection and union of rectangles held as left, top, width and height.
 */
#include "base/geometry.h"

#include <algorithm>

namespace machine {

Rect Rect::intersected(const Rect& o) const
{
    const int l = std::max(left, o.left);
    const int t = std::max(top, o.top);
    const int r = std::min(right(), o.right());
    const int b = std::min(bottom(), o.bottom());
    // Disjoint or edge-touching rectangles give zero size at the overlap's corner: {0,0,10,10}
    // with {10,0,5,5} gives l=r=10, so {10,0,0,0}.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

Rect Rect::united(const Rect& o) const
{
    // An empty rectangle adds nothing, so its corner never stretches the union.
    if (empty()) return o;
    if (o.empty()) return *this;
    const int l = std::min(left, o.left);
    const int t = std::min(top, o.top);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

} // namespace machine
