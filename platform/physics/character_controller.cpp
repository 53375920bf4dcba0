/*
 * Moves an upright capsule by sweeping it through the physics world and sliding along what it
 * hits. simpleMove() adds gravity and hands the combined step to move(), which updates the
 * position, collision flags, grounded state and velocity. The grounded state left by one move
 * decides how the next simpleMove() treats falling.
 */
#include "platform/physics/character_controller.h"

#include "platform/app/engine.h"
#include "platform/physics/detail/world_impl.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::stateOf;
using detail::toBt;
using detail::toGlm;

namespace {
// Upper limit on sweeps per move; motion still left after the last one is dropped.
constexpr int kSlideIterations = 4;
}

void CharacterController::setRadius(float radius) {
    radius_ = std::max(radius, 0.001f);
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    height_ = std::max(height, 0.0f);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::buildShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const float radius = std::max(radius_ * std::max(s.x, s.z), 0.001f);
    const float straight = std::max(height_ * s.y - 2.0f * radius, 0.0f);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

CollisionFlags CharacterController::move(const glm::vec3& motion) {
    detail::ColliderState& st = stateOf(*this);
    const glm::vec3 start = transform().position();
    flags_ = CollisionFlags::None;
    if (!st.world) {
        // No physics world: nothing to collide with.
        transform().setPosition(start + motion);
        grounded_ = false;
    } else {
        detail::PhysicsWorldImpl& w = *st.world;
        w.refresh();
        btTransform pose = detail::colliderPose(*this);
        btVector3 remaining = toBt(motion);
        // Compared with the y of a hit normal: at a 45 degree limit, ground needs about 0.707 or
        // more.
        const float groundCos = std::cos(glm::radians(std::clamp(slopeLimit_, 0.0f, 90.0f)));
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = static_cast<float>(remaining.length());
            if (length < 1e-6f) break;
            const btVector3 dir = remaining / length;
            float hitDistance = 0.0f;
            btVector3 normal;
            // Looks one skin width further than the motion, so a surface just beyond the end still
            // stops the capsule with the gap intact.
            if (!w.sweepCharacter(*this, pose, dir, length + skinWidth_, hitDistance, normal)) {
                pose.setOrigin(pose.getOrigin() + remaining);
                break;
            }
            // Stop a skin short of what was hit, then slide along it with what is left.
            const float travel = std::clamp(hitDistance - skinWidth_, 0.0f, length);
            pose.setOrigin(pose.getOrigin() + dir * travel);
            if (normal.y() >= groundCos)
                flags_ = flags_ | CollisionFlags::Below;
            else if (normal.y() <= -0.7f)
                flags_ = flags_ | CollisionFlags::Above;
            else
                flags_ = flags_ | CollisionFlags::Sides;
            remaining = dir * (length - travel);
            // A negative dot product means the rest still heads into the surface. Removing that
            // part leaves motion along it for the next sweep.
            const btScalar into = remaining.dot(normal);
            if (into < 0) remaining -= normal * into;
        }
        // Undoes the unscaled offset that colliderPose() added for this shape.
        transform().setPosition(toGlm(pose.getOrigin()) - center());
        grounded_ = hasFlag(flags_, CollisionFlags::Below);
        w.placeCollider(*this);
    }
    const float dt = engine().time.deltaTime;
    velocity_ = dt > 0.0f ? (transform().position() - start) / dt : glm::vec3(0.0f);
    return flags_;
}

bool CharacterController::simpleMove(const glm::vec3& speed) {
    const float dt = engine().time.deltaTime;
    const detail::ColliderState& st = stateOf(*this);
    const float g = st.world ? st.world->gravity.y : -9.81f;
    // On the ground the speed restarts at one frame of gravity instead of building up. That small
    // downward push lets the sweep find the floor again and keeps the capsule grounded.
    verticalSpeed_ = grounded_ ? g * dt : verticalSpeed_ + g * dt;
    move(glm::vec3(speed.x, 0.0f, speed.z) * dt + glm::vec3(0.0f, verticalSpeed_ * dt, 0.0f));
    if (grounded_) verticalSpeed_ = 0.0f;
    return grounded_;
}

} // namespace engine
