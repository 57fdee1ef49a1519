#pragma once
#include <cstdint>

namespace zb {

// The one seedable random source of the game. Integer draws exclude the upper bound.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Uniform in [a, b); a when b <= a would leave nothing to draw from, and (b, a] when b < a.
    int rangeInt(int a, int b);
    // Uniform in [a, b], both ends included.
    float rangeFloat(float a, float b);
    std::uint64_t next();

    // The running engine's generator, as game code reads it.
    static int range(int a, int b);
    static float range(float a, float b);

    // Looks and sounds only (the loading tip, which cry plays, effect scatter, shake jitter): a
    // generator of its own, so what the player sees or hears never moves the game's draws and a
    // replay stays in step whatever the settings or the renderer do.
    static Random& presentation();
    static int presentationRange(int a, int b);
    static float presentationRange(float a, float b);
    static void restorePresentation();
    static constexpr std::uint64_t kPresentationSeed = 0x10c0105;

private:
    std::uint64_t below(std::uint64_t n);
    std::uint64_t state_[4] = {};
    std::uint64_t seed_ = 0;
};

}  // namespace zb
