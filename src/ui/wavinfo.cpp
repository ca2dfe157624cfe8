// The WAV header reader.
#include "ui/wavinfo.h"

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {

// Four bytes from `at` as a little-endian number: bytes 10 00 00 00 give 16. The caller keeps `at
// + 3` inside `bytes`.
std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    const auto u = [&](qsizetype i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

std::uint16_t le16(const QByteArray& b, qsizetype at)
{
    const auto u = [&](qsizetype i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at + i])); };
    return static_cast<std::uint16_t>(u(0) | (u(1) << 8));
}

} // namespace

std::optional<WavInfo> parseWav(const QByteArray& bytes)
{
    // The RIFF size field at offset 4 is not read: the chunks are walked to the end of the bytes
    // actually given.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    qsizetype at = 12;
    // Each chunk is an id and a size, 8 bytes together, then its body. The walk ends when fewer
    // than 8 bytes remain, or at the data chunk.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // The format body must hold its first 16 bytes: the tag at 0, channels at 2, rate at
            // 4, bits at 14.
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            if (le16(bytes, body) != 1) return std::nullopt; // PCM only
            info.channels = le16(bytes, body + 2);
            info.rate = static_cast<int>(le32(bytes, body + 4));
            info.bits = le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Samples before any format cannot be read, so that file is refused.
            if (!haveFormat) return std::nullopt;
            // A recording cut short keeps what it has.
            info.dataBytes = std::min<qint64>(size, bytes.size() - body);
            info.dataOffset = body;
            break;
        }
        // A chunk of size 15 puts the next one 16 bytes after its body.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    // At least one whole frame is needed: stereo at 16 bits needs 4 data bytes.
    const bool usable = haveFormat && info.rate > 0 && (info.channels == 1 || info.channels == 2) &&
                        (info.bits == 8 || info.bits == 16) && info.dataBytes >= info.channels * (info.bits / 8);
    return usable ? std::optional<WavInfo>(info) : std::nullopt;
}

} // namespace ui
