#pragma once
// What the fielder's files share inside the fielding code: the ball he fields and where a
// point stands on the grass.
#include "bowling/ball_script.h"

#include <glm/glm.hpp>

namespace fielder_internal {

// The point on the grass under `p`.
inline glm::vec3 onGround(const glm::vec3& p) {
    return {p.x, 0.0f, p.z};
}

// The match's ball, or none outside a match.
inline BallScript* ball() {
    return BallScript::SharedInstance();
}

} // namespace fielder_internal
