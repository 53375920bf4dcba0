#pragma once
// The physics world's Bullet objects and bookkeeping. Split by job over
//   physics_world.cpp   registration, shapes and bodies, transform sync, the step
//   trigger_sweep.cpp   trigger overlaps along each mover's path
//   contact_events.cpp  solid contacts, and handing every event to the components
//   physics_queries.cpp ray casts, sphere casts, overlaps, character sweeps
#include "platform/physics/detail/bullet_state.h"
#include "platform/physics/layer_matrix.h"

#include <compare>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::detail {

struct PairKey {
    std::uint64_t a = 0; // the lower collider id
    std::uint64_t b = 0;
    auto operator<=>(const PairKey&) const = default;
};
inline PairKey makeKey(std::uint64_t x, std::uint64_t y) {
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

// A callback waiting for afterFixedStep; contacts are from collider a's side.
struct PhysicsEvent {
    EventKind kind;
    PairKey pair;
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f}; // b's velocity minus a's
    glm::vec3 impulse{0.0f};          // given to a
};

// A body (or character controller) whose colliders are swept for triggers this step.
struct Mover {
    std::uint64_t id = 0;
    Rigidbody* body = nullptr;
    std::vector<Collider*> colliders;
    btTransform from;
    btTransform to;
    bool teleported = false;
    int samples = 1; // overlap tests along the path, the end included
};

// Broadphase pairs for the solver: layers must touch, triggers are left to our own
// queries, and scenery never needs a contact with other scenery.
struct SolverPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(Engine& engine);
    ~PhysicsWorldImpl();

    Engine& engine;
    SolverPairFilter filter; // before the broadphase that points at it
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerMatrix layers;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<Collider*> colliders; // registered: enabled on active objects
    std::vector<Rigidbody*> bodies;
    std::unordered_map<std::uint64_t, Collider*> colliderById;

    std::vector<PairKey> triggerPairs; // overlapping after the last step, sorted
    std::vector<PairKey> contactPairs; // touching after the last step, sorted
    std::vector<PhysicsEvent> events;
    std::vector<Mover> movers;

    // physics_world.cpp
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void materialChanged(Collider& c);
    void addBody(Rigidbody& r);
    void removeBody(Rigidbody& r);
    void bodyChanged(Rigidbody& r); // kinematic switch: back into the world differently
    void sync();
    void step(float dt);
    void setGravity(const glm::vec3& g);
    void setLayerCollision(int a, int b, bool collide);
    Collider* find(std::uint64_t id) const;

    Rigidbody* findBody(const Collider& c) const;
    void attach(Collider& c, Rigidbody* body);
    void detach(Collider& c);
    void buildShape(Collider& c);
    void placeCollider(Collider& c);
    void rebuildBody(Rigidbody& r);
    void addBodyToWorld(Rigidbody& r);
    void reattachAll();
    void syncCollider(Collider& c);
    void syncBody(Rigidbody& r);
    void writeBack();
    void placeBodyTriggers(Rigidbody& r);
    void wakeBodiesNear(const btCollisionObject& object);
    int groupOf(int layer) const { return static_cast<int>(layerBit(layer)); }
    int maskOf(int layer) const { return static_cast<int>(layers.mask(layer)); }

    // trigger_sweep.cpp
    void collectTriggerEvents();
    void buildMovers();
    int ownerOf(const Collider& a, const Collider& b) const;
    bool acceptsTriggerPair(const Collider& self, const Collider& other, int mover) const;
    bool outranks(int x, int y) const;
    void gatherCandidates(int mover, std::vector<std::vector<const btCollisionObject*>>& out);
    void overlapsAt(int mover, const btTransform& pose,
                    const std::vector<std::vector<const btCollisionObject*>>& candidates,
                    std::vector<PairKey>& out);
    void dropPairs(std::uint64_t colliderId);

    // contact_events.cpp
    void collectContactEvents();
    void dispatchEvents();
    btVector3 velocityOf(const Collider& c) const;

    // physics_queries.cpp
    std::vector<RaycastHit> castRay(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, std::uint32_t layerMask,
                                    QueryTriggers triggers, bool all);
    bool castSphere(const glm::vec3& origin, float radius, const glm::vec3& direction,
                    float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                    QueryTriggers triggers);
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask, QueryTriggers triggers);
    // The first solid collider a character's capsule meets going from `from` along `dir`.
    bool sweepCharacter(const CharacterController& cc, const btTransform& from,
                        const btVector3& dir, float distance, float& hitDistance,
                        btVector3& hitNormal);
    // Pushes the capsule at `pose` out of anything solid it overlaps.
    btVector3 depenetrateCharacter(const CharacterController& cc, const btTransform& pose);
};

} // namespace engine::detail
