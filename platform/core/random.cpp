/*
 * Spreads a 64-bit seed over four words of state and turns the bits drawn from them into integers
 * and floats. A draw advances the state, so the order of calls matters for a replay; an empty
 * range returns early and draws nothing.
 */
#include "platform/core/random.h"

namespace engine {
namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // The generator would stay at zero forever if all four words were zero; splitMix yields four
    // different words, so even seed 0 works.
    for (auto& s : state_)
        s = splitMix(x);
}

// xoshiro256**: fast, small state, good statistical quality.
std::uint64_t Random::nextBits() {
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

int Random::range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t bits;
    // limit is a multiple of span, so the accepted values hold each remainder equally often. With
    // span 10 the top 6 of the 2^64 values are redrawn.
    do {
        bits = nextBits();
    } while (bits >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

float Random::value() {
    // 24 bits over [0, 2^24 - 1] so both 0 and 1 can come out.
    constexpr std::uint64_t steps = (1u << 24) - 1;
    return static_cast<float>(static_cast<double>(nextBits() >> 40) / static_cast<double>(steps));
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    const float v = min + (max - min) * value();
    // Rounding in the line above can land just past max.
    return v > max ? max : v;
}

} // namespace engine
