#pragma once
// A body the physics world moves: gravity, forces, contacts. It takes the colliders on its
// object and on child objects (that have no Rigidbody of their own) as one compound shape;
// its centre of mass is the object's origin. Which layers its solid shapes touch follows
// the body's object's layer; each trigger keeps its own object's layer.
//
// Moving it:
//  - velocity and forces: integrated each step, swept so fast bodies miss no trigger or wall;
//  - movePosition / moveRotation: to that pose in the next step (swept along the way for a
//    kinematic body, a placement for a dynamic one);
//  - Transform::setPosition and friends, velocity kept: gravity keeps acting on a dynamic
//    body moved this way each step (the ball's straight run). A jump of up to
//    kTeleportDistance in one step counts as a move, its triggers swept along the way; a
//    longer one (and the first pose of a body new to the world) as a placement, looked at
//    only where it lands.
// A kinematic body ignores gravity and forces and follows its Transform (or movePosition);
// it still pushes dynamic bodies and raises triggers. Solid contacts are not swept along a
// jump: the body is put there and pushed out of whatever it lands in.
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace engine {

namespace detail {
struct Access;
struct BodyState;
} // namespace detail

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 7u << 0,
    FreezeRotation = 7u << 3,
    FreezeAll = 63u,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(c)) == static_cast<unsigned>(c);
}

class Rigidbody : public Component {
  public:
    static constexpr float kTeleportDistance = 3.0f;

    explicit Rigidbody(float mass = 1.0f);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    // Linear and angular drag per second: each step speed is divided by (1 + drag * dt).
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const; // radians per second, world axes
    void setAngularVelocity(const glm::vec3& velocity);
    // Velocity of the body's material at a world point (spin included).
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool freezeRotation() const {
        return hasConstraint(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);

    // The body's pose in the physics world (its Transform after each step).
    glm::vec3 position() const;
    glm::quat rotation() const;
    void movePosition(const glm::vec3& position);
    void moveRotation(const glm::quat& rotation);

    // A body at rest for a while sleeps until something touches it; fast game bodies (the
    // ball) turn that off so they never stall between bounces.
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void setSleepingAllowed(bool allowed);
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // Continuous collision against solid colliders (on by default): while a body moves
    // further than half its thinnest extent in a step, the world steps in smaller parts
    // so it cannot pass through a wall.
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool on);

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

  private:
    friend struct detail::Access;
    void applyToBody();     // mass, gravity, axis locks, CCD onto the Bullet body
    void applyActivation(); // sleeping or not
    void wake();

    std::unique_ptr<detail::BodyState> state_;
    float mass_;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool sleepingAllowed_ = true;
    bool continuous_ = true;
};

} // namespace engine
