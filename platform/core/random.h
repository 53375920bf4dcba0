#pragma once
// The one seeded generator every random draw of the game comes from, so a run with the
// same seed and input replays exactly. The arithmetic is our own (not <random>'s
// distributions) so sequences are identical across standard libraries.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Integers uniform over [min, max): max is excluded. An empty range gives min.
    int range(int min, int max);
    // Floats uniform over [min, max]: both ends included.
    float range(float min, float max);
    // Uniform over [0, 1].
    float value();

    std::uint64_t nextBits();

  private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

} // namespace engine
