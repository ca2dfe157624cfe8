// The cabinet's pictures as pixmaps: each SVG of the resource library
// (:/pictures/<name>.svg) rendered once per size at the view's device pixel
// ratio and kept; the reel strips "strip/1".."strip/5" composed once from the
// symbol pictures and the strip tables. A picture the library does not have
// is drawn as a placeholder that names it.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>

class QSvgRenderer;

namespace ui {

class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Pixmaps are made for this ratio of device to view pixels.
    void setDevicePixelRatio(double ratio);
    double devicePixelRatio() const { return ratio_; }
    void clear();

    // Whether the library has the picture (the strips always exist).
    bool has(const std::string& name);
    // The picture's own size in cabinet pixels; `fallback` when it is missing.
    QSizeF naturalSize(const std::string& name, QSizeF fallback);
    // The picture at `size` view pixels (a placeholder when it is missing).
    const QPixmap& pixmap(const std::string& name, QSize size);

    // The picture in another state: dimmed as a control that is off, or
    // darkened as one held down.
    enum class Shade { Off, Down };
    const QPixmap& shaded(const std::string& name, QSize size, Shade shade);

    // A picture stretched nine-slice to `size` view pixels: its corners of
    // `margin` of its own pixels keep their shape, drawn `cornerScale` view
    // pixels per picture pixel; its sides and middle stretch.
    const QPixmap& stretched(const std::string& name, QSize size, int margin, double cornerScale);

    // Reel strips: 29 cells of 125 x 125 cabinet pixels.
    static constexpr int kCellPixels = 125;
    static bool isStrip(const std::string& name);
    // The picture that shows picture cell `cell` (0..28) of reel `reel`:
    // "symbols/crab", "symbols/starfish-marked".
    static std::string cellPicture(int reel, int cell);

    int rendered() const { return rendered_; } // pixmaps made so far

private:
    QSvgRenderer* renderer(const std::string& name);
    QPixmap render(const std::string& name, QSize size);
    QPixmap composeStrip(int reel, QSize size);
    QPixmap renderStretched(const std::string& name, QSize size, int margin, double cornerScale);

    double ratio_ = 1.0;
    std::unordered_map<std::string, std::unique_ptr<QSvgRenderer>> renderers_; // null: missing
    std::unordered_map<std::string, QPixmap> pixmaps_;                         // "name@WxH"
    int rendered_ = 0;
};

} // namespace ui
