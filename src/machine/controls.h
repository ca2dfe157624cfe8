// Controls as plain data: what the window shows (visibility, enabled state,
// caption, picture, position, look), with every change recorded as damage so
// the view repaints only what changed. Positions are in twips (15 per pixel),
// relative to the control's container.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace machine {

enum class ControlKind : std::uint8_t {
    Label,         // text on the container's surface
    Image,         // a picture, or a face (a picture that works as a button)
    PictureBox,    // a container with an optional picture and back colour
    Panel,         // a raised 3-D panel with a caption
    CommandButton, // a 3-D command button with a caption or picture
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// What the cabinet draws under a panel's or command button's picture and
// caption: its glossy button (a panel: its notice plate), a light tile that
// a picture stands on, or nothing when the picture is a button itself.
enum class Dress : std::uint8_t { Button, Tile, Bare };

// How a control looks, beyond its picture and caption.
struct Look {
    Colour fore{255, 255, 255};
    std::optional<Colour> back; // none: transparent
    std::string font;           // "Comic Sans MS" (the cabinet's), another family, or "" for the default
    double points = 8.25;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool autosize = false; // the label's width follows its text
    bool stretch = false;  // the picture is stretched to the control
    // Otherwise the picture keeps its natural size, placed here inside the
    // control (twips) and clipped to it.
    int pictureLeft = 0;
    int pictureTop = 0;
    Dress dress = Dress::Button;
    bool face = false;             // a picture that works as a button: dimmed while disabled
    std::optional<Colour> outline; // the lettering's outline, none: plain lettering
};

// A picture by name: "faces/pplay3", "ImageList1/9". `under`, when set, is a
// second picture drawn first, showing through the empty parts of `name`.
struct Picture {
    std::string name;
    std::string under;

    bool empty() const { return name.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// Picture `index` of the image list `list`: "ImageList1/9".
Picture listPicture(std::string_view list, int index);

// What changed since the view last painted, in window twips.
class Damage {
public:
    void add(const Rect& r);
    void addAll() { all_ = true; ++revision_; }
    bool any() const { return all_ || !rects_.empty(); }
    bool all() const { return all_; }
    const std::vector<Rect>& rects() const { return rects_; }
    void clear()
    {
        rects_.clear();
        all_ = false;
    }
    std::uint64_t revision() const { return revision_; }

private:
    std::vector<Rect> rects_;
    bool all_ = false;
    std::uint64_t revision_ = 0;
};

class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Set once by the window's layout.
    void define(Damage* damage, std::string name, int index, ControlKind kind, Control* container, Rect rect,
                Look look = {});

    const std::string& name() const { return name_; }
    int index() const { return index_; } // 0 for a control that is not in an array
    ControlKind kind() const { return kind_; }
    Control* container() const { return container_; }
    const Look& look() const { return look_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string_view text);

    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);

    const Rect& rect() const { return rect_; }
    void move(int left, int top);
    void setRect(Rect r);

    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string_view text) { tooltip_ = text; }

    // Visible with every container up the chain visible.
    bool shown() const;
    // Enabled with every container up the chain enabled.
    bool live() const;
    // The control's area in window twips, clipped by its containers.
    Rect windowRect() const;
    // Unclipped position of the control's top-left corner in window twips.
    int windowLeft() const;
    int windowTop() const;

private:
    void touch();
    bool shownIgnoringSelf() const;

    Damage* damage_ = nullptr;
    std::string name_;
    int index_ = 0;
    ControlKind kind_ = ControlKind::Image;
    Control* container_ = nullptr;
    Look look_;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Picture picture_;
    std::string tooltip_;
};

// A straight line drawn on the window's own surface (under its child windows).
class LineControl {
public:
    void define(Damage* damage, std::string name, int index, int x1, int y1, int x2, int y2, int widthPixels,
                Colour colour);

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    int widthPixels() const { return width_; }
    Colour colour() const { return colour_; }
    bool visible() const { return visible_; }

    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setEnds(int x1, int y1, int x2, int y2);
    void setColour(Colour c);
    Rect bounds() const;

private:
    void touch();

    Damage* damage_ = nullptr;
    std::string name_;
    int index_ = 0;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    Colour colour_;
    bool visible_ = true;
};

// An entry of the window's menu bar.
struct MenuItem {
    std::string name;    // "mnuexit"
    std::string caption; // "&exit"
    bool visible = true;
    bool enabled = true;
};

} // namespace machine
