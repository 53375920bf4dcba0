#pragma once
// The six planes of a view volume, from a GL view-projection matrix (perspective or
// orthographic), for culling bounding spheres.
#include <glm/glm.hpp>

#include <array>

namespace engine {

class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(const glm::vec3& center, float radius) const;

  private:
    std::array<glm::vec4, 6> planes_; // xyz normal (unit, pointing in), w distance
};

} // namespace engine
