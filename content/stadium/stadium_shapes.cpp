/*
 * Places points and pieces on circles round the ground's middle and builds curved walls there.
 * Both go through the same polar conversion, so a piece and a wall given the same radius and
 * degrees line up.
 */
#include "content/stadium/stadium_shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace content::stadium {

glm::vec3 around(float radius, float degrees, float height) {
    const float a = glm::radians(degrees);
    // Sine goes to x and cosine to z: 0 degrees gives (0, height, radius), 90 gives (radius,
    // height, 0).
    return {std::sin(a) * radius, height, std::cos(a) * radius};
}

glm::mat4 facingMiddle(float radius, float degrees, float height) {
    // Yawing by the angle turns local +z outward, so local -z looks at the middle.
    return glm::rotate(glm::translate(glm::mat4(1.0f), around(radius, degrees, height)),
                       glm::radians(degrees), glm::vec3(0, 1, 0));
}

engine::MeshData arcWall(float radius, float bottom, float top, float startDegrees,
                         float endDegrees, int segments) {
    // At least one segment, since t divides by the count.
    segments = std::max(1, segments);
    engine::MeshData m;
    // One column more than there are segments: 4 segments from 30 to 70 degrees stand at 30, 40,
    // 50, 60 and 70.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float degrees = startDegrees + (endDegrees - startDegrees) * t;
        const glm::vec3 inward = -around(1.0f, degrees);
        m.positions.push_back(around(radius, degrees, bottom));
        m.positions.push_back(around(radius, degrees, top));
        m.normals.push_back(inward);
        m.normals.push_back(inward);
        m.uvs.push_back({t, 0.0f});
        m.uvs.push_back({t, 1.0f});
    }
    // Front faces toward the middle; the winding depends on which way the arc runs.
    const bool increasing = endDegrees > startDegrees;
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<std::uint32_t>(2 * i);
        // Vertices lie in bottom, top pairs: a and b are this column, d and c the next.
        const std::uint32_t a = k, b = k + 1, c = k + 3, d = k + 2;
        if (increasing)
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        else
            m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
    }
    return m;
}

} // namespace content::stadium
