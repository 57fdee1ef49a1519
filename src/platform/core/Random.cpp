/*
 * Draws repeatable random numbers: setSeed spreads one seed over the four state words, next steps
 * them, and the range functions shape the result. The engine's generator and the presentation one
 * have separate states, so draws from one never shift the other.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace zb {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must be 1 to 63, as shifting by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : state_) s = splitmix(x);
}

// xoshiro256**: fast, well distributed, and the same sequence on every machine.
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

// n must not be 0, which rangeInt ensures by returning early when a equals b. The limit is a
// multiple of n: if the maximum were 255 and n 10, it would be 250, and 250 to 255 would be drawn
// again.
std::uint64_t Random::below(std::uint64_t n) {
    // Rejection keeps the draw unbiased.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return v % n;
}

int Random::rangeInt(int a, int b) {
    if (a == b) return a;
    if (b < a) {
        // Widened first because a - b can overflow an int. For a = 5 and b = 2 the span is 3,
        // giving 3, 4 or 5.
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a) - b);
        return static_cast<int>(b + 1 + static_cast<std::int64_t>(below(span)));
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

float Random::rangeFloat(float a, float b) {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    const float u = static_cast<float>(next() >> 40) / 16777215.0f;
    return a + (b - a) * u;
}

int Random::range(int a, int b) { return Engine::current().random().rangeInt(a, b); }
float Random::range(float a, float b) { return Engine::current().random().rangeFloat(a, b); }

Random& Random::presentation() {
    static Random generator(kPresentationSeed);
    return generator;
}
int Random::presentationRange(int a, int b) { return presentation().rangeInt(a, b); }
float Random::presentationRange(float a, float b) { return presentation().rangeFloat(a, b); }
void Random::restorePresentation() { presentation().setSeed(kPresentationSeed); }

}  // namespace zb
