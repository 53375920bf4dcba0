#pragma once
// Small shapes and placements the ground's builders share.
#include "platform/render/mesh.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace content::stadium {

// The point `radius` from the middle at `degrees` (from +z toward +x), `height` up.
glm::vec3 around(float radius, float degrees, float height = 0.0f);
// Stands a piece at that point turned so its local -z faces the middle.
glm::mat4 facingMiddle(float radius, float degrees, float height = 0.0f);

// A vertical curved band at `radius` between two heights over an arc, seen from the
// middle (draw it double-sided to see it from behind too).
engine::MeshData arcWall(float radius, float bottom, float top, float startDegrees,
                         float endDegrees, int segments);

// Deterministic numbers: the same ground on every run and machine.
class Hash {
  public:
    explicit Hash(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0x1000000);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

} // namespace content::stadium
