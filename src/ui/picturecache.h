// The cabinet's pictures as pixmaps: each SVG of the resource library
// (:/pictures/<name>.svg) rendered once per size at the view's device pixel
// ratio and kept; the reel strips "strip/1".."strip/5" composed once from the
// symbol pictures and the strip tables. A picture the library does not have
// is drawn as a placeholder that names it.
//
// Until the first frame is shown, the pixels come from picture packs when
// they have them: the one made at build time for a ratio of 1, compiled in,
// and one kept in the cache folder for this ratio, written after a start
// that had to render what the first frame showed. A strip asked for with
// the part that will be seen is made in that part first (and its
// neighbouring cells) and whole afterwards, in steps.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QHash>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "ui/rasterpack.h"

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
    // Before the first frame, a strip with `needed` (the part of it, in its
    // own view pixels, that will be seen) may come with only that part made.
    const QPixmap& pixmap(const std::string& name, QSize size, const QRect& needed = QRect());

    // The picture in another state: dimmed as a control that is off, or
    // darkened as one held down.
    enum class Shade { Off, Down };
    const QPixmap& shaded(const std::string& name, QSize size, Shade shade);

    // A picture stretched nine-slice to `size` view pixels: its corners of
    // `margin` of its own pixels keep their shape, drawn `cornerScale` view
    // pixels per picture pixel; its sides and middle stretch.
    const QPixmap& stretched(const std::string& name, QSize size, int margin, double cornerScale);

    // Changes whenever pictures come out in other pixels for the same SVG
    // (how they are shaded, stretched or composed), so that packs made
    // before are not used.
    static constexpr int kDrawingVersion = 1;

    // Reel strips: 29 cells of 125 x 125 cabinet pixels.
    static constexpr int kCellPixels = 125;
    static bool isStrip(const std::string& name);
    // The picture that shows picture cell `cell` (0..28) of reel `reel`:
    // "symbols/crab", "symbols/starfish-marked".
    static std::string cellPicture(int reel, int cell);

    int rendered() const { return rendered_; } // pixmaps made so far

    // Whether the picture packs are used (they are unless switched off).
    void setRasterCache(bool on);
    // The folder where packs for other ratios are kept and written; none by
    // default.
    void setCacheFolder(const QString& folder) { folder_ = folder; }
    // $XDG_CACHE_HOME/vorel (~/.cache/vorel).
    static QString defaultCacheFolder();
    // The first frame is on the screen: from now on every picture is made
    // whole, and the work left over is done in finishStep().
    void firstFrameShown() { recording_ = false; }
    // One small piece of the work left over from the first frame (a strip
    // made whole, the pack for this ratio written on a thread of its own);
    // whether more remains.
    bool finishStep();
    // The pack build-time made for a ratio of 1, and what the first frame
    // asked for (to make it from).
    static QString builtinPackPath();
    std::vector<RasterPack::Entry> firstFramePictures();
    // Every picture's own size in the library, by name.
    static QHash<QString, QSizeF> librarySizes();
    // Waits for a pack being written.
    void waitForWrites();

private:
    QSvgRenderer* renderer(const std::string& name);
    // The pixmap kept under `key`, else from a pack, else `make()`.
    template <typename Make>
    const QPixmap& obtain(const std::string& key, Make make);
    QImage fromPacks(const QString& key, int firstRow, int endRow);
    void openPacks();
    const QPixmap& strip(const std::string& key, int reel, QSize size, const QRect& needed);
    QPixmap composeStrip(int reel, QSize size, int firstCell, int endCell);
    void writePack();
    QPixmap render(const std::string& name, QSize size);
    QPixmap makeShaded(const std::string& name, QSize size, Shade shade);
    QPixmap renderStretched(const std::string& name, QSize size, int margin, double cornerScale);

    double ratio_ = 1.0;
    std::unordered_map<std::string, std::unique_ptr<QSvgRenderer>> renderers_; // null: missing
    std::unordered_map<std::string, QPixmap> pixmaps_;                         // "name@WxH"
    int rendered_ = 0;

    bool packsOn_ = true;
    bool packsOpened_ = false;
    std::optional<RasterPack> builtin_; // ratio 1
    std::optional<RasterPack> kept_;    // this ratio, from the cache folder
    QString folder_;
    bool recording_ = true;
    bool missed_ = false; // something the first frame showed was in no pack
    std::vector<std::string> firstKeys_;
    std::unordered_set<std::string> firstSeen_, fromBuiltin_;
    struct Partial {
        int reel = 0;
        QSize size;
        int firstRow = 0, endRow = 0; // the device rows made right
        QImage building; // the whole strip, being made a piece at a time
        int done = 0;    // rows (from a pack) or cells (rendered) made so far
        bool fromPack = false;
    };
    // One piece of the strip `it` names made whole; whether it is.
    bool buildStrip(std::unordered_map<std::string, Partial>::iterator it);
    const RasterPack* packWith(const QString& key);
    void composeCells(QImage& image, int reel, QSize size, int firstCell, int endCell);
    std::unordered_map<std::string, Partial> partial_; // strips made only in part
    bool written_ = false;
    std::thread writer_;
};

} // namespace ui
