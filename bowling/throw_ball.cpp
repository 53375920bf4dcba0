#include "bowling/throw_ball.h"

#include "platform/app/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

// How fast the thrower turns to face the ball (share of the turn per second).
constexpr float kTurnRate = 4.0f;
// The launch rises this far above the straight line to the target, within these bounds.
constexpr float kExtraElevation = 15.0f;
constexpr float kMinElevation = 10.0f;
constexpr float kMaxElevation = 85.0f;

} // namespace

void ThrowBall::LobTrajectory(engine::Transform& object, const engine::Transform& to, float dt) {
    if (startPos == glm::vec3(0.0f)) {
        startPos = object.position();
        lerpPos = 0.0f;
    }
    lerpPos = std::clamp(lerpPos + dt * speed, 0.0f, 1.0f);
    glm::vec3 p = glm::mix(startPos, to.position(), lerpPos);
    p.y += trajectoryHeight * std::sin(lerpPos * glm::pi<float>());
    object.setPosition(p);
}

void ThrowBall::update() {
    if (!ballToThrow) return;
    const float dt = engine().time.deltaTime;
    const glm::vec3 to = ballToThrow->position() - transform().position();
    if (glm::length(to) > 1e-4f) {
        const glm::quat from = transform().rotation();
        transform().lookAt(ballToThrow->position());
        const glm::quat facing = transform().rotation();
        transform().setRotation(glm::slerp(from, facing, std::clamp(kTurnRate * dt, 0.0f, 1.0f)));
    }
    if (target) LobTrajectory(*ballToThrow, *target, dt);
}

float ThrowBall::ElevationAngle(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    return glm::degrees(std::atan2(d.y, flat));
}

glm::vec3 ThrowBall::BallisticVel(const glm::vec3& from, const glm::vec3& to, float angleDeg,
                                  float gravity) {
    const glm::vec3 d = to - from;
    const float h = d.y;
    const float r = std::sqrt(d.x * d.x + d.z * d.z);
    const float a = glm::radians(angleDeg);
    const float cosA = std::cos(a);
    const float tanA = std::tan(a);
    // The arc through the target: y = x tan a - g x^2 / (2 v^2 cos^2 a) at x = r, y = h.
    // On level ground this is the familiar v^2 = r g / sin 2a.
    const float rise = r * tanA - h;
    if (r <= 1e-6f || cosA <= 1e-6f || tanA <= 1e-6f || rise <= 0.0f || gravity <= 0.0f)
        return glm::vec3(0.0f);
    const float square = gravity * r * r / (2.0f * cosA * cosA * rise);
    const glm::vec3 direction = glm::normalize(glm::vec3(d.x, r * tanA, d.z));
    return direction * std::sqrt(square);
}

void ThrowBall::ballThrow() {
    if (!ballToThrow || !player) return;
    const glm::vec3 from = ballToThrow->position();
    const glm::vec3 to = player->position();
    const float angle =
        std::clamp(ElevationAngle(from, to) + kExtraElevation, kMinElevation, kMaxElevation);
    float gravity = 9.81f;
    if (auto* physics = engine().system<engine::PhysicsWorld>())
        gravity = glm::length(physics->gravity());
    if (auto* rb = ballToThrow->gameObject().getComponent<engine::Rigidbody>())
        rb->setVelocity(BallisticVel(from, to, angle, gravity));
}
