#pragma once
// Plain values shared by the physics components, their callbacks and the world queries.
#include "platform/core/bounds.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Layer masks: bit n stands for GameObject::layer n.
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
constexpr std::uint32_t layerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) & 31u);
}

enum class ForceMode {
    Force,          // newtons, spread over the next step (mass matters)
    Acceleration,   // m/s^2 over the next step (mass ignored)
    Impulse,        // N*s, at once (mass matters)
    VelocityChange, // m/s, at once (mass ignored)
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// How two colliders' values mix at a contact; when the two differ, the later one here wins.
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
    float friction = 0.6f;        // sliding friction (Bullet has one coefficient)
    float bounciness = 0.0f;      // 0: no bounce, 1: leaves as fast as it came
    float rollingFriction = 0.0f; // slows a rolling ball on the outfield
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;
};

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f; // negative when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What onCollisionEnter/Stay/Exit receive; the pointers are valid during the callback only.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the other collider's rigidbody, if it has one
    GameObject* gameObject = nullptr;   // the other collider's object
    Collider* thisCollider = nullptr;   // which of this side's colliders touched
    std::vector<ContactPoint> contacts; // empty on exit
    // The other side's velocity minus this side's, taken before the step that made the
    // contact: a ball dropping onto the pitch sees it coming up at it.
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 impulse{0.0f}; // total impulse the solver gave this side in the step
};

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

// An axis-aligned box in world space.

} // namespace engine
