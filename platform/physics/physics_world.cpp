/*
 * Runs the fixed step of a Bullet world and answers ray, sphere and layer queries against it. A
 * step first brings components and Bullet into agreement, picks how finely to cut dt, then runs
 * Bullet once per part while recording each body's path and its contacts. The trigger and contact
 * collectors run last, when all parts are done, and their events wait until afterFixedStep hands
 * them out. Pair filtering and material mixing are hooks that Bullet calls back into while it
 * steps. PhysicsWorld itself is a thin front: the bodies, colliders, gravity and layer table live
 * in PhysicsWorldImpl.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/collider.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace detail {

namespace {

float combine(float a, float b, MaterialCombine mode) {
    switch (mode) {
    case MaterialCombine::Average:
        return (a + b) * 0.5f;
    case MaterialCombine::Minimum:
        return std::min(a, b);
    case MaterialCombine::Multiply:
        return a * b;
    case MaterialCombine::Maximum:
        return std::max(a, b);
    }
    // Reached when mode holds a value outside the four cases; it then mixes as Average does.
    return (a + b) * 0.5f;
}

// Bullet calls this for every new contact point: the two colliders' materials mix here.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    const Collider* a = colliderOf(w0->getCollisionObject(), index0);
    const Collider* b = colliderOf(w1->getCollisionObject(), index1);
    // Returning here leaves the friction and restitution that Bullet has already put in the
    // contact point.
    if (!a || !b) return false;
    const PhysicMaterial& ma = a->material();
    const PhysicMaterial& mb = b->material();
    // When two materials ask for different modes, the one with the larger enum value wins, so the
    // result does not depend on which collider comes first. Reordering MaterialCombine would
    // change how such pairs mix.
    const MaterialCombine friction = std::max(ma.frictionCombine, mb.frictionCombine);
    const MaterialCombine bounce = std::max(ma.bounceCombine, mb.bounceCombine);
    cp.m_combinedFriction = combine(ma.friction, mb.friction, friction);
    cp.m_combinedRestitution = combine(ma.bounciness, mb.bounciness, bounce);
    // Rolling friction has no mode of its own and follows the friction mode.
    cp.m_combinedRollingFriction = combine(ma.rollingFriction, mb.rollingFriction, friction);
    return true;
}

} // namespace

// Decides whether a pair of overlapping boxes goes on to Bullet's contact and solver stages. Both
// sides must accept each other's group; one willing mask is not enough.
bool SolverPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Objects without contact response, such as a body made only of triggers, never need solving;
    // triggers are found by the sweeps after the step. Two static or kinematic objects are dropped
    // next because neither can be pushed.
    if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    return true;
}

PhysicsWorldImpl::PhysicsWorldImpl(Engine& e) : engine(e) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(toBt(gravity));
    // Only what moves gets new boxes each step; moved scenery is updated where it moves.
    world.setForceUpdateAllAabbs(false);
    // This hook is one global for the whole process, not a member of the world. combineMaterials
    // keeps no state, so several worlds can share it.
    gContactAddedCallback = combineMaterials;
}

namespace {

// The first solid thing a body would meet on its way through the step.
struct SolidAhead : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    explicit SolidAhead(const btCollisionObject* me)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(me) {
        // The sweep takes over the body's own layer filter, so it stops only at things the body
        // could touch. The handle exists only while the body is in the Bullet world, which
        // partsFor checks first.
        m_collisionFilterGroup = me->getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = me->getBroadphaseHandle()->m_collisionFilterMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The swept sphere starts on top of the body itself, so without the self test it would hit
        // at once.
        return o != self && o->hasContactResponse() &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
};

} // namespace

// Returns how many equal parts the step is cut into, from 1 to 32: the largest need among the
// bodies, since all of them are stepped together. With a thickness of 0.1, a body at 27.5 units
// per second covers about 0.55 in a step of 0.02, and 5.5 rounds up to 6 parts.
int PhysicsWorldImpl::partsFor(float dt) {
    constexpr int kMaxParts = 32;
    int parts = 1;
    const btVector3 fall = toBt(gravity) * (0.5f * dt * dt);
    for (const Rigidbody* r : bodies) {
        const BodyState& bs = stateOf(*r);
        // The thickness test also keeps the division below from dividing by zero.
        if (r->isKinematic() || !r->continuousCollision() || bs.thickness <= 0.0f) continue;
        if (!bs.body->isActive() || !bs.inWorld || bs.solids.empty()) continue;
        // A body may move its own half-size per part: it cannot cross a wall unseen.
        const btVector3 move = bs.body->getLinearVelocity() * dt + fall;
        const int needed = static_cast<int>(std::ceil(move.length() / bs.thickness));
        // The sweep is the costly part, so it runs just for a body that would raise the count.
        if (needed <= parts) continue;
        // Only worth it when something solid lies ahead: a ball in the air takes one part.
        btVector3 lo, hi;
        bs.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        // A sphere looks the same from all sides, so the box can be measured at identity and the
        // body's rotation left out. Its radius is half the box diagonal plus a small allowance.
        btSphereShape reach(static_cast<float>((hi - lo).length() * 0.5f) + 0.05f);
        const btTransform& from = bs.body->getWorldTransform();
        const btTransform to(from.getBasis(), from.getOrigin() + move);
        SolidAhead ahead(bs.body.get());
        world.convexSweepTest(&reach, from, to, ahead);
        if (ahead.hasHit()) parts = needed;
    }
    // The cap bounds the cost of one step: a need of 40 still runs as 32.
    return std::min(parts, kMaxParts);
}

void PhysicsWorldImpl::step(float dt) {
    lastDt = dt;
    refresh();
    sync(dt);
    const int parts = partsFor(dt);
    const float h = dt / static_cast<float>(parts);
    paths.clear();
    for (Rigidbody* r : bodies) {
        BodyState& bs = stateOf(*r);
        paths[r] = {bs.sweepStart};
        // Saved before Bullet runs, because stepSimulation clears them. The axis locks are already
        // multiplied in, and as those factors are 0 or 1, applying the saved values again changes
        // nothing further.
        bs.userForce = bs.body->getTotalForce();
        bs.userTorque = bs.body->getTotalTorque();
    }
    touching.clear();
    for (int part = 1; part <= parts; ++part) {
        // Bullet forgets applied forces after each call: game forces act over the whole step.
        if (part > 1)
            for (Rigidbody* r : bodies) {
                BodyState& bs = stateOf(*r);
                if (r->isKinematic()) continue;
                bs.body->applyCentralForce(bs.userForce);
                bs.body->applyTorque(bs.userTorque);
            }
        // Zero substeps makes Bullet advance by exactly h in one go, with no leftover time carried
        // to the next call.
        world.stepSimulation(h, 0, h);
        const float f = static_cast<float>(part) / static_cast<float>(parts);
        // Each path ends up with parts + 1 poses, the first being sweepStart. In part 1 of 4 a
        // kinematic body is recorded a quarter of the way along.
        for (Rigidbody* r : bodies) {
            BodyState& bs = stateOf(*r);
            const btTransform& now = bs.body->getWorldTransform();
            // A kinematic body stands at its target all step; its path is the move.
            paths[r].push_back(r->isKinematic() ? interpolate(bs.sweepStart, now, f) : now);
        }
        // Gathered after each part: a bounce that begins and ends inside the step may have left
        // Bullet's contact data by the last part.
        gatherContacts();
    }
    writeBack();
    collectTriggerEvents();
    collectContactEvents();
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Both loops rely on the removal taking the entry off its list; otherwise they would never
    // end.
    while (!colliders.empty())
        removeCollider(*colliders.back());
    while (!bodies.empty())
        removeBody(*bodies.back());
    // Cleared last, so that nothing queued up to this point is delivered.
    events.clear();
}

} // namespace detail

using detail::Access;
using detail::stateOf;
using detail::toBt;

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<detail::PhysicsWorldImpl>(engine)) {
    // A scene built before the world was installed joins it now.
    for (Rigidbody* r : engine.world.findObjectsOfType<Rigidbody>())
        if (r->isActiveAndEnabled()) impl_->addBody(*r);
    for (Collider* c : engine.world.findObjectsOfType<Collider>())
        if (c->isActiveAndEnabled()) impl_->addCollider(*c);
}

// Defined here because the header only forward-declares PhysicsWorldImpl, and unique_ptr needs the
// full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// The step, in order: joins and leaves, game code's moves into Bullet, the Bullet step
// (in parts while something is fast), drag and poses back to the Transforms, then the
// trigger sweeps and contacts are queued for afterFixedStep.
void PhysicsWorld::fixedStep(float dt) {
    // A zero or negative dt skips the step entirely, so forces added so far stay on the bodies for
    // the next real one.
    if (dt > 0.0f) impl_->step(dt);
}

void PhysicsWorld::afterFixedStep() {
    impl_->dispatchEvents();
}

glm::vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    impl_->gravity = gravity;
    impl_->world.setGravity(toBt(gravity));
    // Bullet's own setGravity passes over sleeping bodies, so each body is updated here too. This
    // reads impl_->gravity, which must be set first, and wakes the bodies; those with gravity
    // turned off keep zero.
    for (Rigidbody* r : impl_->bodies)
        Access::applyToBody(*r);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (impl_->layers.collides(a, b) == collide) return;
    impl_->layers.set(a, b, collide);
    // Bullet stores group and mask when an object is added, so a changed layer table takes effect
    // only on objects added again. The early return above avoids that work when nothing changes.
    impl_->readdAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return impl_->layers.collides(a, b);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit, QueryTriggers triggers) {
    auto hits = impl_->castRay(origin, direction, maxDistance, layerMask, triggers, false);
    // On a miss, hit keeps whatever the caller had in it.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) {
    return impl_->castRay(origin, direction, maxDistance, layerMask, triggers, true);
}

bool PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                              QueryTriggers triggers) {
    return impl_->castSphere(origin, radius, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggers triggers) {
    return impl_->overlapSphere(center, radius, layerMask, triggers);
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}
std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}

} // namespace engine
