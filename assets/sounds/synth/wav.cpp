// Levelling and WAV encoding.
#include "wav.h"

#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace synth {

namespace {

// The largest absolute sample over all channels; 0 when every channel is silent.
double peakOf(const std::vector<Buffer>& channels) {
    double peak = 0;
    for (const Buffer& b : channels)
        for (double v : b.samples()) peak = std::max(peak, std::abs(v));
    return peak;
}

// A look-ahead limiter shared by all channels: the gain eases down over a few
// milliseconds before each peak above the threshold and recovers slowly.
void limit(std::vector<Buffer>& channels, double db) {
    // Length and rate are taken from the first channel, and every channel is indexed up to that
    // length.
    const std::size_t n = channels.front().size();
    const int rate = channels.front().rate();
    // The threshold is relative to the current peak: with db = 3 it is about 0.71 of that peak.
    const double ceiling = peakOf(channels) * std::pow(10.0, -db / 20.0);
    const std::size_t ahead = std::size_t(0.002 * rate);
    // level holds the largest absolute value over the channels at each sample, so every channel
    // gets the same gain and their balance is kept.
    std::vector<double> level(n, 0.0), gain(n, 1.0);
    for (const Buffer& b : channels)
        for (std::size_t i = 0; i < n; ++i) level[i] = std::max(level[i], std::abs(b[i]));
    // The loudest level within `ahead` samples either side, by a sliding
    // window whose candidates are kept in falling order.
    std::deque<std::size_t> window;
    // The loop runs `ahead` steps past the end so the last samples also get a centred window. Each
    // centre sees the maximum over [centre − ahead, centre + ahead].
    for (std::size_t i = 0; i < n + ahead; ++i) {
        if (i < n) {
            while (!window.empty() && level[window.back()] <= level[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < ahead) continue;
        const std::size_t centre = i - ahead;
        while (window.front() + ahead < centre) window.pop_front();
        const double loudest = level[window.front()];
        // This is the gain that would bring the window's loudest sample down exactly to the
        // threshold.
        gain[centre] = loudest > ceiling ? ceiling / loudest : 1.0;
    }
    const double release = 1.0 - std::exp(-1.0 / (0.08 * rate));
    const double attack = 1.0 - std::exp(-1.0 / (0.002 * rate));
    // The forward pass lets the gain rise back toward 1 only by the release fraction per sample
    // (an 80 ms time constant). Taking the minimum means it never exceeds the gain a peak needs.
    for (std::size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * release);
    // The backward pass makes the gain start falling before each dip, with a 2 ms time constant.
    // It has to run after the release pass so that it shapes the final curve.
    for (std::size_t i = n - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + (1.0 - gain[i + 1]) * attack);
    for (Buffer& b : channels)
        for (std::size_t i = 0; i < n; ++i) b[i] *= gain[i];
}

// Takes away DC. A loop just loses its mean, which keeps its join intact; a
// one-shot sound goes through a 10 Hz high-pass, so that its silent tail
// settles at zero rather than at an offset.
void removeDc(Buffer& b, bool loop) {
    std::vector<double>& s = b.samples();
    if (loop) {
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
        for (double& v : s) v -= mean;
        return;
    }
    // A one-pole high-pass at 10 Hz; at 44100 Hz, r is about 0.99858.
    const double r = std::exp(-2.0 * kPi * 10.0 / b.rate());
    double previous = 0, out = 0;
    for (double& v : s) {
        out = v - previous + r * out;
        previous = v;
        v = out;
    }
}

} // namespace

// The order is DC removal, limiting, fades, then scaling to loudness, so the loudness is measured
// on the sound as it will be written.
void finish(std::vector<Buffer>& channels, const Finish& how) {
    for (Buffer& b : channels) removeDc(b, how.loop);
    if (how.limitDb > 0 && !how.loop) limit(channels, how.limitDb);
    for (Buffer& b : channels) {
        std::vector<double>& s = b.samples();
        if (!how.loop) {
            const std::size_t in = std::size_t(how.fadeIn * b.rate());
            const std::size_t out = std::size_t(how.fadeOut * b.rate());
            for (std::size_t i = 0; i < in && i < s.size(); ++i)
                s[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in));
            for (std::size_t i = 0; i < out && i < s.size(); ++i)
                s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(out));
        }
    }
    // A sound with no nonzero sample cannot be levelled, so it is rejected before any loudness is
    // measured.
    if (peakOf(channels) == 0) throw std::runtime_error("silent sound");
    const double ceiling = std::pow(10.0, kCeilingDb / 20.0);
    for (int round = 0;; ++round) {
        // Each round rescales the channels to the target. For example, measured −20 LUFS against a
        // target of −17 gives a gain of about 1.41.
        const double gain = std::pow(10.0, (how.lufs - integratedLoudness(channels)) / 20.0);
        for (Buffer& b : channels)
            for (double& v : b.samples()) v *= gain;
        const double over = peakOf(channels) / ceiling;
        if (over <= 1.0) return;
        if (how.loop || round == 8) throw std::runtime_error("too loud to fit under the ceiling");
        // The limit is the overshoot in dB plus a 0.3 dB margin. Limiting lowers the loudness, so
        // the next round measures and scales again; after nine rounds the sound is rejected.
        limit(channels, 20.0 * std::log10(over) + 0.3);
    }
}

namespace {

void put(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// Little-endian: the lowest byte goes first.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> encodeWav(const machine::SoundFormat& format, const std::vector<Buffer>& channels) {
    if (int(channels.size()) != format.channels) throw std::runtime_error("channel count");
    const std::size_t frames = channels.front().size();
    const std::uint32_t bytesPerSample = std::uint32_t(format.bits / 8);
    const std::uint32_t blockAlign = bytesPerSample * std::uint32_t(format.channels);
    const std::uint32_t dataSize = std::uint32_t(frames) * blockAlign;
    // The pad byte counts toward the RIFF size but not toward the data chunk's declared size.
    const std::uint32_t pad = dataSize & 1u; // chunks are word aligned

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize + pad);
    put(out, "RIFF");
    // The RIFF size counts "WAVE" (4 bytes), the fmt chunk with its header (8 + 16) and the data
    // chunk with its header and pad.
    put(out, 4 + (8 + 16) + (8 + dataSize + pad), 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, std::uint32_t(format.channels), 2);
    put(out, std::uint32_t(format.rate), 4);
    // Byte rate: bytes per second for all channels together.
    put(out, std::uint32_t(format.rate) * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, std::uint32_t(format.bits), 2);
    put(out, "data");
    put(out, dataSize, 4);
    // Dither from a fixed seed: the same file on every build.
    Noise dither(std::uint64_t(format.rate) * 31 + std::uint64_t(frames));
    // Full scale (±1.0) maps to ±127 for 8-bit files and ±32767 for 16-bit files.
    const double steps = format.bits == 8 ? 127.0 : 32767.0;
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Buffer& b : channels) {
            // Averaging two independent draws gives a triangular distribution.
            const double tpdf = 0.5 * (dither.next() + dither.next());
            // The clamp keeps dither and overshoot within ±steps, so 8-bit values stay in 1..255
            // after the 128 offset.
            const long q = std::clamp(std::lround(b[i] * steps + tpdf), -long(steps), long(steps));
            if (format.bits == 8) out.push_back(std::uint8_t(128 + q));
            else put(out, std::uint32_t(std::uint16_t(std::int16_t(q))), 2);
        }
    }
    if (pad) out.push_back(0);
    return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream's state reports a failure either to open the file or to write it.
    return bool(f);
}

} // namespace synth
