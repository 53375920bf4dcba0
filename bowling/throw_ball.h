#pragma once
// A small lob: each frame the object turns towards ballToThrow and lobs it towards
// target along an arc (the ball's own lob to the keeper works the same way). It also
// carries a one-shot ballistic launch at a player.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class ThrowBall : public engine::Component {
  public:
    engine::Transform* ballToThrow = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* player = nullptr; // whom ballThrow() aims at

    float speed = 1.0f;             // share of the path per second
    float trajectoryHeight = 10.0f; // the arc's peak above the straight line
    glm::vec3 startPos{0.0f};       // zero: taken from the ball at the first step
    float lerpPos = 0.0f;

    // One lob step of `dt` seconds for `object` towards `to`.
    void LobTrajectory(engine::Transform& object, const engine::Transform& to, float dt);

    // Sets ballToThrow's velocity to reach the player on an arc 15 degrees above the
    // straight line to him (kept within 10..85 degrees).
    void ballThrow();

    // The angle in degrees between the line from `from` to `to` and the ground; negative
    // when `to` is lower.
    static float ElevationAngle(const glm::vec3& from, const glm::vec3& to);
    // The launch velocity from `from` that lands on `to` when fired `angleDeg` above the
    // ground, under gravity of magnitude `gravity`. Zero when no arc at that angle gets
    // there (the target is above the angle's line, or the angle is flat or vertical).
    static glm::vec3 BallisticVel(const glm::vec3& from, const glm::vec3& to, float angleDeg,
                                  float gravity);

    void update() override;
};
