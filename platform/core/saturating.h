#pragma once
// Counters that stop at the int32 limits instead of wrapping round: a lifetime total read
// back from a damaged settings store may already sit next to the limit.
#include <cstdint>
#include <limits>

namespace engine {

constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    return static_cast<std::int32_t>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

} // namespace engine
