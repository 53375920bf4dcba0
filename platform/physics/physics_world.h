#pragma once
// The physics system on Bullet. Add it once (engine.addSystem<PhysicsWorld>(engine)); the
// Rigidbody, Collider and CharacterController components join it when enabled.
//
// Each fixed step (0.02 s of scaled time; none while the time scale is 0):
//  1. Transforms game code changed since the last step go into Bullet (teleports for
//     dynamic bodies and scenery, moves for kinematic bodies); a body new to the world is
//     placed where its Transform says;
//  2. Bullet steps, in up to 32 equal parts while a fast body has something solid
//     ahead (each part moves it no more than half its thinnest extent), so it neither
//     passes through a wall nor loses its bounce;
//  3. dynamic bodies' poses are written back to their Transforms;
//  4. every moving body's colliders are swept along the path they took through the step
//     (from where they were, through each part), so a ball crossing several thin
//     triggers in one step enters and leaves each of them, in the order it met them;
//  5. afterFixedStep hands the queued contacts and trigger events to the components of
//     both objects (and of a child collider's Rigidbody object). No game code runs inside
//     Bullet. Disabled components still hear these callbacks: only the colliders count,
//     and a collider that was disabled or destroyed never raises one again.
#include "platform/app/engine.h"
#include "platform/physics/physics_types.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct PhysicsWorldImpl;
struct Access;
} // namespace detail

class PhysicsWorld : public EngineSystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;
    void afterFixedStep() override;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity); // (0, -9.81, 0) to begin with

    // Symmetric; every pair of layers collides until switched off. Applies to contacts,
    // triggers and character controllers; ray casts use their own layer mask.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // The nearest collider on the ray within maxDistance whose layer is in layerMask.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider on the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, std::uint32_t layerMask,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // A ball of `radius` swept along the ray: the first collider it would touch.
    bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                    float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                    QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders overlapping the sphere, each once.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

  private:
    friend struct detail::Access;
    std::unique_ptr<detail::PhysicsWorldImpl> impl_;
};

} // namespace engine
