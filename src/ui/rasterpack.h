// A pack of pictures as pixels: each picture the cabinet draws, kept as the
// exact device pixels its SVG was rendered to at one device pixel ratio, so
// that a start can show them without parsing or rendering an SVG. The pack
// names what it was made from (its stamp) and its ratio; one made from
// other pictures, at another ratio, or damaged anywhere (a checksum guards
// the index and every band of rows) is not used. The pixels are read from
// the pack's bytes only as asked, band by band.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QFile;

namespace ui {

class RasterPack {
public:
    struct Entry {
        QString key;
        QImage image; // RGB32 (opaque) or premultiplied ARGB32, at the pack's ratio
    };

    // The pack in `data` (kept alive by `owner`, which may be null when it
    // lives as long as the program), when it is one of `stamp` at `ratio`;
    // nothing otherwise. An empty `stamp` accepts any.
    static std::optional<RasterPack> open(const uchar* data, std::size_t size, std::shared_ptr<void> owner,
                                          const QString& stamp, double ratio);
    // The pack in a file; nothing when the file is missing or not such a
    // pack.
    static std::optional<RasterPack> openFile(const QString& path, const QString& stamp, double ratio);

    // The bytes of a pack of `entries` (and the pictures' own sizes).
    static QByteArray write(const QString& stamp, double ratio, const QHash<QString, QSizeF>& sizes,
                            const std::vector<Entry>& entries);

    const QString& stamp() const { return stamp_; }
    double ratio() const { return ratio_; }
    // The pictures' own sizes, by name, that the pack was made with.
    const QHash<QString, QSizeF>& sizes() const { return sizes_; }
    bool contains(const QString& key) const { return index_.contains(key); }
    QSize deviceSize(const QString& key) const;

    // The picture `key`: every device row from `firstRow` up to `endRow` as
    // it was rendered, the others transparent (all of them by default). A
    // null image when the pack does not have it or its rows are damaged.
    QImage image(const QString& key, int firstRow = 0, int endRow = -1) const;
    // Copies rows [firstRow, endRow) of `key` into `image` (the picture's
    // size); false when they are damaged.
    bool fill(QImage& image, const QString& key, int firstRow, int endRow) const;

    static constexpr int kBandRows = 32;

private:
    struct Place {
        int width = 0, height = 0;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        std::uint64_t offset = 0;
        std::vector<std::uint64_t> bands; // checksum of each band of kBandRows rows
    };
    std::shared_ptr<void> owner_;
    const uchar* data_ = nullptr; // the whole pack; null when its rows are read from fd_
    int fd_ = -1;
    std::size_t size_ = 0;
    QString stamp_;
    double ratio_ = 1;
    QHash<QString, QSizeF> sizes_;
    QHash<QString, Place> index_;
};

// A checksum of `size` bytes, quick enough to run over every pixel read.
std::uint64_t packChecksum(const uchar* data, std::size_t size);

} // namespace ui
