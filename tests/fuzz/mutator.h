// A seeded mutation engine for the fuzz loops: it takes a sample from its
// corpus (or one of its own recent outputs) and changes it a few times over,
// by bytes, by tokens of the format under test, and by splicing samples
// together. The same seed gives the same inputs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> corpus, std::vector<std::string> tokens)
        : rng_(seed), corpus_(std::move(corpus)), tokens_(std::move(tokens))
    {
    }

    std::mt19937_64& rng() { return rng_; }
    std::uint64_t below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }

    std::string next()
    {
        std::string s = (recent_.empty() || below(3) == 0) ? corpus_[below(corpus_.size())]
                                                            : recent_[below(recent_.size())];
        const int changes = 1 + static_cast<int>(below(8));
        for (int i = 0; i < changes; ++i) mutate(s);
        if (s.size() > kLongest) s.resize(kLongest);
        if (recent_.size() < kRecent) recent_.push_back(s);
        else recent_[below(kRecent)] = s;
        return s;
    }

private:
    static constexpr std::size_t kLongest = 4096;
    static constexpr std::size_t kRecent = 64;

    std::size_t at(const std::string& s) { return s.empty() ? 0 : below(s.size() + 1); }

    void mutate(std::string& s)
    {
        switch (below(8)) {
        case 0: // flip a bit
            if (!s.empty()) s[below(s.size())] ^= static_cast<char>(1u << below(8));
            break;
        case 1: // a random byte in
            s.insert(at(s), 1, static_cast<char>(below(256)));
            break;
        case 2: // a token in
        case 3: s.insert(at(s), tokens_[below(tokens_.size())]); break;
        case 4: // a stretch out
            if (!s.empty()) {
                const std::size_t from = below(s.size());
                s.erase(from, 1 + below(std::min<std::size_t>(16, s.size() - from)));
            }
            break;
        case 5: // a stretch doubled
            if (!s.empty()) {
                const std::size_t from = below(s.size());
                const std::string piece = s.substr(from, 1 + below(std::min<std::size_t>(32, s.size() - from)));
                s.insert(at(s), piece);
            }
            break;
        case 6: { // spliced with another sample
            const std::string& other = corpus_[below(corpus_.size())];
            s = s.substr(0, at(s)) + other.substr(other.empty() ? 0 : below(other.size()));
            break;
        }
        default: // a byte replaced by a token's first byte
            if (!s.empty()) s[below(s.size())] = tokens_[below(tokens_.size())][0];
            break;
        }
    }

    std::mt19937_64 rng_;
    std::vector<std::string> corpus_;
    std::vector<std::string> tokens_;
    std::vector<std::string> recent_;
};

// The loop's bounds from its command line: "--iterations N", "--seconds S"
// (whichever ends first; at least one given), "--seed N".
struct Bounds {
    std::uint64_t iterations = 0;
    double seconds = 0;
    std::uint64_t seed = 1;

    static Bounds parse(int argc, char** argv, std::uint64_t defaultIterations)
    {
        Bounds b;
        for (int i = 1; i + 1 < argc; i += 2) {
            if (!std::strcmp(argv[i], "--iterations")) b.iterations = std::strtoull(argv[i + 1], nullptr, 10);
            else if (!std::strcmp(argv[i], "--seconds")) b.seconds = std::strtod(argv[i + 1], nullptr);
            else if (!std::strcmp(argv[i], "--seed")) b.seed = std::strtoull(argv[i + 1], nullptr, 10);
        }
        if (b.iterations == 0 && b.seconds <= 0) b.iterations = defaultIterations;
        return b;
    }

    // Whether iteration `i` is still to run.
    bool go(std::uint64_t i) const
    {
        using Clock = std::chrono::steady_clock;
        static const Clock::time_point start = Clock::now();
        if (iterations > 0 && i >= iterations) return false;
        if (seconds > 0 && (i % 64) == 0 &&
            std::chrono::duration<double>(Clock::now() - start).count() >= seconds)
            return false;
        return true;
    }
};

} // namespace fuzz
