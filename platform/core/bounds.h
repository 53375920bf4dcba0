#pragma once
// An axis-aligned box, min and max corners: a mesh's extent, a collider's world bounds.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    // Half the diagonal: the radius of a sphere through the corners.
    float radius() const { return glm::length(max - min) * 0.5f; }
    bool contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
};

} // namespace engine
