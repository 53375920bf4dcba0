#pragma once
// The Bullet side of the physics components, kept out of their public headers.
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {

struct PhysicsWorldImpl;

// What a Bullet object's user pointer is, by its user index.
enum ObjectKind : int { kForeignObject = 0, kColliderObject = 1, kBodyObject = 2 };

struct ColliderState {
    PhysicsWorldImpl* world = nullptr; // set while registered
    std::unique_ptr<btCollisionShape> shape;
    // In the Bullet world on its own: scenery, every trigger, the character controller.
    // A solid collider riding on a body is a child of the body's compound instead.
    std::unique_ptr<btCollisionObject> object;
    // Never in the world: placed along sweeps for the overlap tests.
    std::unique_ptr<btCollisionObject> probe;
    Rigidbody* body = nullptr;
    btTransform localToBody = btTransform::getIdentity();
    glm::vec3 builtScale{0.0f};
    unsigned version = 0;   // Transform::version() when last placed
    int layer = 0;          // the layer the Bullet object was added with
    float thickness = 0.0f; // half the thinnest extent of the shape
    bool shapeDirty = true; // size, centre or trigger flag changed
    bool objectInWorld = false;
    // Character controllers: where the capsule stood after the last step.
    btTransform stepStart = btTransform::getIdentity();
    bool stepStartValid = false;
};

struct BodyState {
    PhysicsWorldImpl* world = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btSphereShape> placeholder; // the shape of a body with no solid collider
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders;                    // all attached, solid and trigger
    std::vector<Collider*> solids;                       // Bullet child shape index -> collider
    btTransform sweepStart = btTransform::getIdentity(); // where this step's sweep begins
    btVector3 preStepVelocity{0, 0, 0};
    btVector3 userForce{0, 0, 0}; // what game code applied for this step, re-applied per part
    btVector3 userTorque{0, 0, 0};
    std::optional<btVector3> movePosition;
    std::optional<btQuaternion> moveRotation;
    // Kept while the body is out of a world (no physics system, or disabled).
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
    unsigned version = 0;
    int layer = 0;
    float thickness = 0.0f;
    bool inWorld = false;
    bool dirty = true;      // shape, mass or kinematic switch changed
    bool stepped = false;   // has been through a step
    bool writeBack = false; // a kinematic body moved by movePosition
};

// The one door from the physics sources into the components' private parts.
struct Access {
    static ColliderState& state(const Collider& c) { return *c.state_; }
    static BodyState& state(const Rigidbody& r) { return *r.state_; }
    static PhysicsWorldImpl& impl(PhysicsWorld& w) { return *w.impl_; }
    static std::unique_ptr<btCollisionShape> buildShape(const Collider& c, const glm::vec3& s) {
        return c.buildShape(s);
    }
    static glm::quat shapeRotation(const Collider& c) { return c.shapeRotation(); }
    static bool standsAlone(const Collider& c) { return c.standsAlone(); }
    static void applyToBody(Rigidbody& r) { r.applyToBody(); }
    static void applyActivation(Rigidbody& r) { r.applyActivation(); }
};

inline ColliderState& stateOf(const Collider& c) {
    return Access::state(c);
}
inline BodyState& stateOf(const Rigidbody& r) {
    return Access::state(r);
}

// The collider behind a Bullet object, given the child shape index Bullet reports.
inline Collider* colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
    case kColliderObject:
        return static_cast<Collider*>(object->getUserPointer());
    case kBodyObject: {
        const auto& solids = stateOf(*static_cast<Rigidbody*>(object->getUserPointer())).solids;
        if (solids.size() == 1) return solids.front();
        if (childIndex >= 0 && childIndex < static_cast<int>(solids.size()))
            return solids[childIndex];
        return nullptr;
    }
    default:
        return nullptr;
    }
}

inline Rigidbody* bodyOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kBodyObject
               ? static_cast<Rigidbody*>(object->getUserPointer())
               : nullptr;
}

// Half the thinnest extent of a shape: how far it may travel between overlap samples.
inline float thicknessOf(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    return static_cast<float>(btMin(half.x(), btMin(half.y(), half.z())));
}

// Where a collider's shape sits in the world according to its Transform.
btTransform colliderPose(const Collider& c);
// Where a body sits according to its Transform.
btTransform bodyPose(const Rigidbody& r);

} // namespace engine::detail
