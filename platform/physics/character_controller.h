#pragma once
// A walking capsule moved by game code, not by forces: move() sweeps it through the world,
// stopping at solid colliders and sliding along them. It stays upright whatever the
// object's rotation, pushes dynamic bodies it walks into (as a kinematic body) and raises
// triggers. Steps are not climbed: anything in the way is a wall.
#include "platform/physics/collider.h"

namespace engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(CollisionFlags set, CollisionFlags f) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}

class CharacterController : public Collider {
  public:
    // `height` is end to end, caps included; the capsule stands on the object's origin
    // plus center().
    explicit CharacterController(float radius = 0.5f, float height = 2.0f)
        : radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    // The gap kept between the capsule and what it touches.
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float skin) { skinWidth_ = skin > 0.001f ? skin : 0.001f; }
    // Steepest ground, in degrees, that counts as standing on something.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }

    // Moves by `motion` (world units) at once, blocked and deflected by solid colliders.
    CollisionFlags move(const glm::vec3& motion);
    // Walks at `speed` (units per second; y ignored) for this frame's deltaTime, falling
    // under the physics world's gravity when not grounded. True when grounded afterwards.
    bool simpleMove(const glm::vec3& speed);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // What the last move actually covered, per second of this frame.
    glm::vec3 velocity() const { return velocity_; }

  protected:
    std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;
    glm::quat shapeRotation() const override { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    bool standsAlone() const override { return true; }

  private:
    float radius_;
    float height_;
    float skinWidth_ = 0.02f;
    float slopeLimit_ = 45.0f;
    float verticalSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
};

} // namespace engine
