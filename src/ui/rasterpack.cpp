// Reading and writing picture packs.
//
// The layout: 32 bytes of header (the magic "VORELRP1", a byte-order mark,
// the index's length and its checksum), the index (a QDataStream: the stamp,
// the ratio, the pictures' own sizes, and for each picture its key, size in
// device pixels, pixel format, where its rows start and one checksum per
// band of rows), then the rows themselves, four bytes a pixel (RGB32 or
// premultiplied ARGB), from a 16-byte boundary.
#include "ui/rasterpack.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace ui {

namespace {

constexpr char kMagic[8] = {'V', 'O', 'R', 'E', 'L', 'R', 'P', '1'};
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr std::size_t kHeader = 32;
constexpr int kLargest = 1 << 14; // device pixels a side
constexpr int kMostEntries = 1 << 12;

std::size_t align16(std::size_t n)
{
    return (n + 15) & ~std::size_t(15);
}

} // namespace

std::uint64_t packChecksum(const uchar* data, std::size_t size)
{
    // Running sums of sums (as Fletcher's) in four lanes over 32 bytes at a
    // time: any changed byte, and bytes swapped, change it; about as quick
    // as reading the memory.
    std::uint64_t sum[4] = {1, 2, 3, 4}, sumOfSums[4] = {0, 0, 0, 0};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        std::uint64_t w[4];
        std::memcpy(w, data + at, 32);
        for (int i = 0; i < 4; ++i) {
            sum[i] += w[i];
            sumOfSums[i] += sum[i];
        }
    }
    std::uint64_t h = size;
    for (int i = 0; i < 4; ++i) h = (h ^ sum[i]) * 0x9E3779B97F4A7C15ull ^ sumOfSums[i] * 0xC2B2AE3D27D4EB4Full;
    for (; at < size; ++at) h = (h ^ data[at]) * 0x100000001B3ull;
    return h;
}

std::optional<RasterPack> RasterPack::open(const uchar* data, std::size_t size, std::shared_ptr<void> owner,
                                           const QString& stamp, double ratio)
{
    if (!data || size < kHeader || std::memcmp(data, kMagic, sizeof kMagic) != 0) return std::nullopt;
    std::uint32_t order = 0;
    std::uint64_t indexSize = 0, indexSum = 0;
    std::memcpy(&order, data + 8, 4);
    std::memcpy(&indexSize, data + 16, 8);
    std::memcpy(&indexSum, data + 24, 8);
    if (order != kByteOrder || indexSize > size - kHeader) return std::nullopt;
    if (packChecksum(data + kHeader, indexSize) != indexSum) return std::nullopt;
    const std::size_t dataStart = align16(kHeader + indexSize);
    if (dataStart > size) return std::nullopt;

    RasterPack pack;
    const QByteArray index = QByteArray::fromRawData(reinterpret_cast<const char*>(data + kHeader),
                                                     static_cast<qsizetype>(indexSize));
    QDataStream in(index);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 sizeCount = 0, entryCount = 0;
    in >> pack.stamp_ >> pack.ratio_ >> sizeCount;
    if (in.status() != QDataStream::Ok || (!stamp.isEmpty() && pack.stamp_ != stamp) || pack.ratio_ != ratio ||
        sizeCount > kMostEntries)
        return std::nullopt;
    for (quint32 i = 0; i < sizeCount; ++i) {
        QString name;
        double w = 0, h = 0;
        in >> name >> w >> h;
        pack.sizes_.insert(name, QSizeF(w, h));
    }
    in >> entryCount;
    if (in.status() != QDataStream::Ok || entryCount > kMostEntries) return std::nullopt;
    const std::size_t room = size - dataStart;
    for (quint32 i = 0; i < entryCount; ++i) {
        QString key;
        Place place;
        qint32 w = 0, h = 0, format = 0;
        quint64 offset = 0;
        quint32 bands = 0;
        in >> key >> w >> h >> format >> offset >> bands;
        if (in.status() != QDataStream::Ok || w <= 0 || h <= 0 || w > kLargest || h > kLargest) return std::nullopt;
        if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) return std::nullopt;
        place.format = QImage::Format(format);
        const std::uint64_t bytes = std::uint64_t(w) * std::uint64_t(h) * 4;
        if (offset % 4 != 0 || offset > room || bytes > room - offset) return std::nullopt;
        if (bands != std::uint32_t((h + kBandRows - 1) / kBandRows)) return std::nullopt;
        place.width = w;
        place.height = h;
        place.offset = dataStart + offset;
        place.bands.resize(bands);
        for (std::uint64_t& sum : place.bands) {
            quint64 v = 0;
            in >> v;
            sum = v;
        }
        if (in.status() != QDataStream::Ok) return std::nullopt;
        pack.index_.insert(key, std::move(place));
    }
    pack.owner_ = std::move(owner);
    pack.data_ = data;
    pack.size_ = size;
    return pack;
}

std::optional<RasterPack> RasterPack::openFile(const QString& path, const QString& stamp, double ratio)
{
    // The header and the index are read and checked here; the rows later,
    // as asked, straight into their pictures.
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 size = file->size();
    if (size < qint64(kHeader)) return std::nullopt;
    QByteArray head = file->read(qint64(kHeader));
    std::uint64_t indexSize = 0;
    if (head.size() != qsizetype(kHeader)) return std::nullopt;
    std::memcpy(&indexSize, head.constData() + 16, 8);
    if (indexSize > std::uint64_t(size) - kHeader) return std::nullopt;
    head += file->read(qint64(indexSize));
    if (head.size() != qsizetype(kHeader + indexSize)) return std::nullopt;
    auto bytes = std::make_shared<QByteArray>(std::move(head));
    std::optional<RasterPack> pack = open(reinterpret_cast<const uchar*>(bytes->constData()), std::size_t(size),
                                          nullptr, stamp, ratio);
    if (!pack) return std::nullopt;
    // Only the header and index are in memory: the rows come from the file.
    pack->data_ = nullptr;
    pack->fd_ = file->handle();
    pack->owner_ = file;
    return pack;
}

QByteArray RasterPack::write(const QString& stamp, double ratio, const QHash<QString, QSizeF>& sizes,
                             const std::vector<Entry>& entries)
{
    QByteArray index;
    QByteArray pixels;
    {
        QDataStream out(&index, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << stamp << ratio << quint32(sizes.size());
        // In order of name, so the same pictures make the same bytes.
        QStringList names = sizes.keys();
        names.sort();
        for (const QString& name : names) out << name << sizes[name].width() << sizes[name].height();
        out << quint32(entries.size());
        for (const Entry& e : entries) {
            const QImage image = e.image.format() == QImage::Format_RGB32
                                     ? e.image
                                     : e.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const int w = image.width(), h = image.height();
            const quint64 offset = quint64(pixels.size());
            for (int y = 0; y < h; ++y)
                pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(w) * 4);
            const quint32 bands = quint32((h + kBandRows - 1) / kBandRows);
            out << e.key << qint32(w) << qint32(h) << qint32(image.format()) << offset << bands;
            for (quint32 b = 0; b < bands; ++b) {
                const int first = int(b) * kBandRows, end = std::min(h, first + kBandRows);
                const auto* start = reinterpret_cast<const uchar*>(pixels.constData()) + offset + quint64(first) * w * 4;
                out << quint64(packChecksum(start, std::size_t(end - first) * std::size_t(w) * 4));
            }
        }
    }
    QByteArray pack(qsizetype(kHeader), '\0');
    std::memcpy(pack.data(), kMagic, sizeof kMagic);
    const std::uint64_t indexSize = std::uint64_t(index.size());
    const std::uint64_t indexSum = packChecksum(reinterpret_cast<const uchar*>(index.constData()), indexSize);
    std::memcpy(pack.data() + 8, &kByteOrder, 4);
    std::memcpy(pack.data() + 16, &indexSize, 8);
    std::memcpy(pack.data() + 24, &indexSum, 8);
    pack.append(index);
    pack.append(QByteArray(qsizetype(align16(std::size_t(pack.size())) - std::size_t(pack.size())), '\0'));
    pack.append(pixels);
    return pack;
}

QSize RasterPack::deviceSize(const QString& key) const
{
    const auto it = index_.constFind(key);
    return it == index_.constEnd() ? QSize() : QSize(it->width, it->height);
}

bool RasterPack::fill(QImage& image, const QString& key, int firstRow, int endRow) const
{
    const auto it = index_.constFind(key);
    if (it == index_.constEnd() || image.size() != QSize(it->width, it->height) || image.format() != it->format)
        return false;
    const Place& place = *it;
    const std::size_t line = std::size_t(place.width) * 4;
    if (std::size_t(image.bytesPerLine()) != line) return false;
    firstRow = std::clamp(firstRow, 0, place.height);
    endRow = std::clamp(endRow < 0 ? place.height : endRow, firstRow, place.height);
    // Whole bands are checked and copied.
    const int firstBand = firstRow / kBandRows, endBand = (endRow + kBandRows - 1) / kBandRows;
    for (int b = firstBand; b < endBand; ++b) {
        const int first = b * kBandRows, end = std::min(place.height, first + kBandRows);
        const std::size_t at = place.offset + std::size_t(first) * line;
        const std::size_t bytes = std::size_t(end - first) * line;
        if (!data_) {
            // From the file straight into the picture, then checked there.
            uchar* into = image.scanLine(first);
            std::size_t got = 0;
            while (got < bytes) {
                const ssize_t n = ::pread(fd_, into + got, bytes - got, off_t(at + got));
                if (n <= 0) return false;
                got += std::size_t(n);
            }
            if (packChecksum(into, bytes) != place.bands[std::size_t(b)]) return false;
            continue;
        }
        const uchar* rows = data_ + at;
        if (packChecksum(rows, bytes) != place.bands[std::size_t(b)]) return false;
        std::memcpy(image.scanLine(first), rows, bytes);
    }
    return true;
}

QImage RasterPack::image(const QString& key, int firstRow, int endRow) const
{
    const auto it = index_.constFind(key);
    if (it == index_.constEnd()) return {};
    // Rows never filled stay as the allocator gave them: zero, transparent,
    // and never touched (a strip's rows out of view cost nothing). A pixmap
    // takes the image over as it is.
    const std::size_t bytes = std::size_t(it->width) * std::size_t(it->height) * 4;
    auto* buffer = static_cast<uchar*>(std::calloc(bytes, 1));
    if (!buffer) return {};
    QImage image(buffer, it->width, it->height, it->width * 4, it->format, std::free, buffer);
    image.setDevicePixelRatio(ratio_);
    if (!fill(image, key, firstRow, endRow)) return {};
    return image;
}

} // namespace ui
