#pragma once
// The physics world's Bullet objects and bookkeeping. Split by job over
//   physics_world.cpp   the public face and the step
//   world_registry.cpp  registration, shapes and bodies, transform sync
//   trigger_sweep.cpp   trigger overlaps along each mover's path
//   contact_events.cpp  solid contacts, and handing every event to the components
//   physics_queries.cpp ray casts, sphere casts, overlaps, character sweeps
#include "platform/physics/detail/bullet_state.h"
#include "platform/physics/layer_matrix.h"

#include <compare>
#include <cstdint>
#include <map>
#include <set>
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

enum class EventKind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};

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
    Rigidbody* body = nullptr;
    Collider* character = nullptr;
    std::vector<Collider*> colliders;
    // The body's (or capsule's) poses through the step: where it began, then after each
    // part of the step, so a bounce inside the step bends the path.
    std::vector<btTransform> path;
};

// Solid contacts seen in any part of this step, per collider pair.
struct Touch {
    std::vector<ContactPoint> contacts; // the latest part's, from collider a's side
    glm::vec3 impulse{0.0f};            // on a, summed over the parts
};

// Broadphase pairs for the solver: layers must touch, triggers are left to our own
// sweeps, and two bodies that nothing moves (scenery, kinematic) never need a contact.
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
    float lastDt = 0.02f;

    std::vector<Collider*> colliders; // registered: enabled on active objects
    std::vector<Rigidbody*> bodies;
    std::unordered_map<std::uint64_t, Collider*> colliderById;
    bool structureDirty = false; // a collider or body joined, left or changed kind

    std::set<PairKey> triggerPairs; // overlapping after the last step
    std::set<PairKey> contactPairs; // touching after the last step
    std::vector<PhysicsEvent> events;
    std::vector<Mover> movers;
    std::map<PairKey, Touch> touching; // this step's contacts so far
    std::unordered_map<const Rigidbody*, std::vector<btTransform>> paths;

    // physics_world.cpp
    // One fixed step, split into parts short enough that no fast body skips a wall.
    void step(float dt);
    int partsFor(float dt);

    // world_registry.cpp
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c); // shape, centre or trigger flag
    void materialChanged(Collider& c);
    void addBody(Rigidbody& r);
    void removeBody(Rigidbody& r);
    void bodyChanged(Rigidbody& r); // mass, kinematic switch: back into the world differently
    // Brings Bullet up to date with joins, leaves and shape changes.
    void refresh();
    // Game code's Transform changes go into Bullet before a step.
    void sync(float dt);
    void writeBack();
    void placeBodyTriggers(Rigidbody& r);
    void readdAll(); // the layer matrix changed
    Collider* find(std::uint64_t id) const;

    Rigidbody* findBody(const Collider& c) const;
    void attach(Collider& c, Rigidbody* body);
    void detach(Collider& c);
    void buildShape(Collider& c);
    void addObject(Collider& c);
    void removeObject(Collider& c);
    void removeBodyFromWorld(Rigidbody& r);
    void rebuildBody(Rigidbody& r);
    void placeCollider(Collider& c);
    void applyMaterial(btCollisionObject& object, const PhysicMaterial& m);
    int groupOf(int layer) const { return static_cast<int>(layerBit(layer)); }
    int maskOf(int layer) const { return static_cast<int>(layers.mask(layer)); }

    // trigger_sweep.cpp
    void collectTriggerEvents();
    void buildMovers();
    void dropPairs(std::uint64_t colliderId);

    // contact_events.cpp
    void gatherContacts(); // after each part of the step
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
};

// Whether two shapes placed at their probes' poses overlap (touching counts).
bool probesOverlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b);

} // namespace engine::detail
