// vorel-explore: the random-play explorer over a long run.
//   vorel-explore --events N [--seed S] [--length L]
// plays sequences of L inputs (default 200) from seed S (default 1) on, until
// N inputs have been made, prints every failing sequence with its replay, and
// ends with "<sequences> sequences, <events> events, <violations> violations".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/explorer.h"

namespace {

bool number(const char* text, long long& out)
{
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *end == '\0' && out >= 0;
}

int usage()
{
    std::fprintf(stderr, "usage: vorel-explore --events N [--seed S] [--length L]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long long events = -1, seed = 1, length = 200;
    for (int i = 1; i < argc; ++i) {
        long long* target = nullptr;
        if (!std::strcmp(argv[i], "--events")) target = &events;
        else if (!std::strcmp(argv[i], "--seed")) target = &seed;
        else if (!std::strcmp(argv[i], "--length")) target = &length;
        if (!target || i + 1 >= argc || !number(argv[i + 1], *target)) return usage();
        ++i;
    }
    if (events < 0 || length < 1) return usage();
    const test::ExploreReport r = test::explore(static_cast<std::uint64_t>(seed), events, static_cast<int>(length));
    for (const std::string& failure : r.failures) std::printf("%s\n", failure.c_str());
    std::printf("played %lld paid games, %lld features, %lld gamble cards, %lld credits put in, %lld closes, "
                "%lld kills\n",
                static_cast<long long>(r.games), static_cast<long long>(r.features), static_cast<long long>(r.cards),
                static_cast<long long>(r.credits), static_cast<long long>(r.closes), static_cast<long long>(r.kills));
    std::printf("%d sequences, %lld events, %d violations\n", r.sequences, static_cast<long long>(r.events),
                r.violations);
    return r.violations == 0 ? 0 : 1;
}
