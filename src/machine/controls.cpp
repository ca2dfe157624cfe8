// Controls as plain data, recording what changed.
#include "machine/controls.h"

#include <algorithm>
#include <utility>

namespace machine {

// Joins the list name, a slash and the index in decimal, so ("imagelistcards", 10) gives
// "imagelistcards/10"; `under` stays empty.
Picture listPicture(std::string_view list, int index)
{
    Picture p;
    p.name.reserve(list.size() + 4);
    p.name.append(list);
    p.name.push_back('/');
    p.name.append(std::to_string(index));
    return p;
}

// An empty rectangle changes nothing, not even the revision. Any other rectangle bumps the
// revision, even once the whole window is marked, so a view comparing revisions still sees the
// change.
void Damage::add(const Rect& r)
{
    if (r.empty()) return;
    ++revision_;
    if (all_) return;
    rects_.push_back(r);
    // The 65th rectangle switches to a full repaint and drops the list; only clear() turns this
    // off again.
    if (rects_.size() > 64) {
        // Many small changes at once: one repaint of the lot is cheaper.
        all_ = true;
        rects_.clear();
    }
}

void Control::define(Damage* damage, std::string name, int index, ControlKind kind, Control* container, Rect rect,
                     Look look)
{
    damage_ = damage;
    name_ = std::move(name);
    index_ = index;
    kind_ = kind;
    container_ = container;
    rect_ = rect;
    look_ = std::move(look);
}

// Records the clipped window area only while every container is shown. The control's own
// visibility is not checked here, so a hide still records the area it leaves.
void Control::touch()
{
    if (damage_ && shownIgnoringSelf()) damage_->add(windowRect());
}

bool Control::shownIgnoringSelf() const
{
    for (const Control* c = container_; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

// The flag changes before the touch, and touch ignores it, so showing and hiding both record the
// same area.
void Control::setVisible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    touch();
}

void Control::setEnabled(bool e)
{
    if (enabled_ == e) return;
    enabled_ = e;
    // A disabled command button, panel or face is drawn greyed; other
    // pictures and labels look the same.
    if (kind_ == ControlKind::CommandButton || kind_ == ControlKind::Panel || look_.face) {
        if (visible_) touch();
    }
}

void Control::setCaption(std::string_view text)
{
    if (caption_ == text) return;
    if (visible_) touch();
    caption_ = text;
    if (visible_) touch();
}

void Control::setPicture(Picture p)
{
    if (picture_ == p) return;
    picture_ = std::move(p);
    if (visible_) touch();
}

void Control::move(int left, int top)
{
    setRect({left, top, rect_.width, rect_.height});
}

// Touching before and after the change records both the old and the new area, so the vacated spot
// is repainted too.
void Control::setRect(Rect r)
{
    if (rect_ == r) return;
    if (visible_) touch();
    rect_ = r;
    if (visible_) touch();
}

bool Control::shown() const
{
    return visible_ && shownIgnoringSelf();
}

bool Control::live() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

int Control::windowLeft() const
{
    int x = rect_.left;
    for (const Control* c = container_; c; c = c->container_) x += c->rect_.left;
    return x;
}

int Control::windowTop() const
{
    int y = rect_.top;
    for (const Control* c = container_; c; c = c->container_) y += c->rect_.top;
    return y;
}

// Positions add up the container chain, and each container's window rectangle then clips the
// result; a control at left 100 inside a panel at left 500 starts at 600.
Rect Control::windowRect() const
{
    Rect r{windowLeft(), windowTop(), rect_.width, rect_.height};
    for (const Control* c = container_; c; c = c->container_)
        r = r.intersected({c->windowLeft(), c->windowTop(), c->rect_.width, c->rect_.height});
    return r;
}

void LineControl::define(Damage* damage, std::string name, int index, int x1, int y1, int x2, int y2,
                         int widthPixels, Colour colour)
{
    damage_ = damage;
    name_ = std::move(name);
    index_ = index;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    width_ = widthPixels;
    colour_ = colour;
}

// The pad is half the pen width plus one pixel, in twips: a 2-pixel line gives 30, so (0,0) to
// (300,0) is bounded by {-30, -30, 360, 60}.
Rect LineControl::bounds() const
{
    const int pad = (width_ * kTwipsPerPixel) / 2 + kTwipsPerPixel;
    const int l = std::min(x1_, x2_) - pad;
    const int t = std::min(y1_, y2_) - pad;
    return {l, t, std::abs(x2_ - x1_) + 2 * pad, std::abs(y2_ - y1_) + 2 * pad};
}

void LineControl::touch()
{
    if (damage_ && visible_) damage_->add(bounds());
}

// Unlike touch, this records the bounds whatever the new state, so hiding a line repaints where it
// was.
void LineControl::setVisible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    if (damage_) damage_->add(bounds());
}

// Touching before and after the move records both the old and the new extent.
void LineControl::setEnds(int x1, int y1, int x2, int y2)
{
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    touch();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    touch();
}

void LineControl::setColour(Colour c)
{
    if (c == colour_) return;
    colour_ = c;
    touch();
}

} // namespace machine
