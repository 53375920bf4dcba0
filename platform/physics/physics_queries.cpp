// Ray casts, sphere casts, overlaps and the character controller's capsule sweeps.
#include "platform/physics/detail/world_impl.h"

#include "platform/scene/game_object.h"

#include <algorithm>

namespace engine::detail {

namespace {

// The kind is tested first because colliderOf gives null for foreign objects. The index -1 is fine
// here: a collider object ignores it.
bool isTriggerObject(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderObject && colliderOf(o, -1)->isTrigger();
}

// Whether a query with this mask and trigger rule sees the collider.
bool wanted(const Collider* c, std::uint32_t layerMask, QueryTriggers triggers) {
    // Null arrives when a hit could not be matched to a collider, for instance when the child
    // index is out of range.
    if (!c) return false;
    if (c->isTrigger() && triggers == QueryTriggers::Ignore) return false;
    // A collider on layer 3 has bit 8: a mask of 5 (layers 0 and 2) misses it, a mask of 12
    // (layers 2 and 3) sees it.
    return (layerBit(c->layer()) & layerMask) != 0;
}

// Gathers the hits along a ray in whatever order Bullet finds them; castRay sorts them afterwards.
struct RayCollector : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    std::uint32_t layerMask;
    QueryTriggers triggers;
    std::vector<std::pair<btScalar, RaycastHit>> hits;

    RayCollector(const btVector3& f, const btVector3& t, std::uint32_t mask, QueryTriggers tr)
        : from(f), to(t), layerMask(mask), triggers(tr) {}

    // Replaces Bullet's own group and mask test. The layer is left to addSingleResult, because one
    // body can carry colliders on different layers and the one hit is not known yet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->getUserIndex() != kForeignObject &&
               !(triggers == QueryTriggers::Ignore && isTriggerObject(o));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child's index in m_triangleIndex. Without shape info -1
        // is passed, which still resolves for a lone collider or a body with a single solid.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction keeps the ray at full length, so an unwanted collider
        // does not hide those behind it.
        if (!wanted(c, layerMask, triggers)) return m_closestHitFraction;
        RaycastHit hit;
        hit.point = toGlm(from.lerp(to, r.m_hitFraction));
        // A local normal needs only the object's rotation, as moving a direction does not change
        // it.
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = toGlm(n.normalized());
        // The fraction runs over the whole ray: 0.25 of a ray 20 long gives a distance of 5.
        hit.distance = static_cast<float>((to - from).length() * r.m_hitFraction);
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hits.emplace_back(r.m_hitFraction, hit);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction; // keep going: every hit is collected
    }
};

// Keeps just the nearest accepted hit of a moving convex shape. The first five fields have no
// default, so the caller must fill them before the sweep; collider and the hit data mean something
// only when found is true.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    std::uint32_t layerMask;
    QueryTriggers triggers;
    const btCollisionObject* ignore;
    btVector3 direction;
    bool blockOnly; // the character: solids it moves into, not ones it leaves
    bool found = false;
    btScalar fraction = 1;
    btVector3 point, normal;
    Collider* collider = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Without ignore, a character's capsule would meet its own collision object at the start
        // of each sweep.
        if (o == ignore || o->getUserIndex() == kForeignObject) return false;
        if (triggers == QueryTriggers::Ignore && isTriggerObject(o)) return false;
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderOf(r.m_hitCollisionObject, child);
        if (!wanted(c, layerMask, triggers)) return m_closestHitFraction;
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The normal points out of the surface hit. Walking along (1, 0, 0) on a floor with normal
        // (0, 1, 0) gives 0, so the floor does not block; moving down gives -1 and does.
        if (blockOnly && n.dot(direction) >= 0) return m_closestHitFraction;
        // Both fractions start at 1, so found is needed to accept a first hit at the very end of
        // the sweep. Among equal hits the first one stays.
        if (r.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
        found = true;
        // Lowering Bullet's own limit lets it skip whatever lies farther away.
        m_closestHitFraction = fraction = r.m_hitFraction;
        // Bullet gives this point in world space in spite of its name, so it is not transformed.
        point = r.m_hitPointLocal;
        normal = n.normalized();
        collider = c;
        return fraction;
    }
};

// Turns contact points into a list of distinct colliders. Bullet may report several points for one
// collider, hence the search before adding.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    std::uint32_t layerMask;
    QueryTriggers triggers;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->getUserIndex() != kForeignObject &&
               !(triggers == QueryTriggers::Ignore && isTriggerObject(o));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        // Bullet also reports points that are still slightly apart; touching (0) and overlapping
        // (negative) ones pass.
        if (cp.getDistance() > btScalar(1e-4)) return 0;
        // One side is the query's own sphere.
        const bool aIsQuery = a->getCollisionObject() == query;
        Collider* c = aIsQuery ? colliderOf(b->getCollisionObject(), indexB)
                               : colliderOf(a->getCollisionObject(), indexA);
        if (wanted(c, layerMask, triggers) &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

} // namespace

std::vector<RaycastHit> PhysicsWorldImpl::castRay(const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  std::uint32_t layerMask, QueryTriggers triggers,
                                                  bool all) {
    // Colliders that joined, left or changed shape since the last step must be in Bullet before it
    // is asked.
    refresh();
    std::vector<RaycastHit> out;
    // A direction shorter than about 1e-6 cannot be normalized reliably. Writing the distance test
    // as a negation also turns away NaN.
    if (glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0.0f)) return out;
    const btVector3 from = toBt(origin);
    // The cap keeps the end point finite when maxDistance is infinite.
    const btVector3 to = toBt(origin + glm::normalize(direction) * std::min(maxDistance, 1e6f));
    RayCollector cb(from, to, layerMask, triggers);
    world.rayTest(from, to, cb);
    // All hits share one ray, so order by fraction is order by distance; equal ones keep the order
    // in which they were reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [fraction, hit] : cb.hits) {
        out.push_back(hit);
        if (!all) break;
    }
    return out;
}

// On false, hit is left as the caller passed it.
bool PhysicsWorldImpl::castSphere(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                                  QueryTriggers triggers) {
    refresh();
    if (glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0.0f)) return false;
    const glm::vec3 dir = glm::normalize(direction);
    // A zero or negative radius becomes a tiny sphere, so the shape stays valid.
    btSphereShape sphere(std::max(radius, 0.0005f));
    const btTransform from(btQuaternion::getIdentity(), toBt(origin));
    const btTransform to(btQuaternion::getIdentity(),
                         toBt(origin + dir * std::min(maxDistance, 1e6f)));
    SweepCollector cb;
    cb.layerMask = layerMask;
    cb.triggers = triggers;
    cb.ignore = nullptr;
    cb.direction = toBt(dir);
    cb.blockOnly = false;
    world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return false;
    hit.point = toGlm(cb.point);
    hit.normal = toGlm(cb.normal);
    // Uses the same cap as the end point, or the fraction would be scaled by the wrong length.
    // This is how far the centre travels, not the distance from origin to hit.point.
    hit.distance = static_cast<float>(cb.fraction) * std::min(maxDistance, 1e6f);
    hit.collider = cb.collider;
    hit.rigidbody = cb.collider->attachedRigidbody();
    return true;
}

std::vector<Collider*> PhysicsWorldImpl::overlapSphere(const glm::vec3& center, float radius,
                                                       std::uint32_t layerMask,
                                                       QueryTriggers triggers) {
    refresh();
    btSphereShape sphere(std::max(radius, 0.0005f));
    // The probe is never added to the world. It and the sphere need to live only until contactTest
    // returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollector cb;
    // Lets the collector tell the sphere's side of a contact from the collider's, since either may
    // come first.
    cb.query = &probe;
    cb.layerMask = layerMask;
    cb.triggers = triggers;
    world.contactTest(&probe, cb);
    return cb.found;
}

// dir must have length 1 for hitDistance to be a true distance. The two outputs are written only
// when the result is true.
bool PhysicsWorldImpl::sweepCharacter(const CharacterController& cc, const btTransform& from,
                                      const btVector3& dir, float distance, float& hitDistance,
                                      btVector3& hitNormal) {
    const ColliderState& st = stateOf(cc);
    // A missing or non-convex shape gives null, and the sweep then reports nothing in the way.
    const auto* shape = dynamic_cast<const btConvexShape*>(st.shape.get());
    if (!shape || distance <= 0.0f) return false;
    btTransform to = from;
    to.setOrigin(from.getOrigin() + dir * distance);
    SweepCollector cb;
    // The character meets the layers its own row of the matrix allows, as in the solver, rather
    // than a mask from the caller.
    cb.layerMask = layers.mask(cc.layer());
    cb.triggers = QueryTriggers::Ignore;
    cb.ignore = st.object.get();
    cb.direction = dir;
    cb.blockOnly = true;
    world.convexSweepTest(shape, from, to, cb);
    if (!cb.found) return false;
    // Only the part of the move before the hit: fraction 0.4 of a 0.5 move gives 0.2.
    hitDistance = static_cast<float>(cb.fraction) * distance;
    hitNormal = cb.normal;
    return true;
}

} // namespace engine::detail
