// Solid contacts read from Bullet's manifolds after the step, and the hand-over of every
// queued event to the components of both objects. No game code runs inside Bullet.
#include "platform/physics/detail/world_impl.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

#include <map>

namespace engine::detail {

namespace {

// Bullet keeps contact points up to this far apart; closer counts as touching.
constexpr btScalar kTouching = 0.02f;

// The objects whose components hear about a collider: its own, and its body's.
std::vector<GameObject*> listenersOf(Collider& c) {
    // The collider's own object comes first. The body's object is added only when it is a
    // different one, otherwise its components would hear the same event twice.
    std::vector<GameObject*> out{&c.gameObject()};
    if (Rigidbody* r = c.attachedRigidbody(); r && &r->gameObject() != &c.gameObject())
        out.push_back(&r->gameObject());
    // The result holds one entry or two, so a collider on a child object reaches both its own
    // components and those beside the rigidbody.
    return out;
}

template <class F> void tellComponents(World& world, Collider& c, F&& call) {
    for (GameObject* object : listenersOf(c)) {
        // A callback may add or destroy components: walk a copy, skip the dead.
        std::vector<std::pair<Component*, std::uint64_t>> list;
        for (const auto& comp : object->components())
            list.emplace_back(comp.get(), comp->instanceId());
        // The id decides, not the pointer: an earlier callback may have destroyed a component, so
        // its pointer is followed only after alive(id) agrees. Components added to this object
        // meanwhile are not in the copy and miss this event.
        for (auto [comp, id] : list)
            if (world.alive(id)) call(*comp);
    }
}

// Events are stored from the side of pair.a, so b's view is made by flipping signs. If a falls at
// -5 in y onto a still b, the stored velocity is 0 - (-5) = +5; a is told +5 and b is told -5.
Collision collisionFor(Collider& self, Collider& other, const PhysicsEvent& e, bool selfIsA) {
    Collision out;
    out.collider = &other;
    out.rigidbody = other.attachedRigidbody();
    out.gameObject = &other.gameObject();
    out.thisCollider = &self;
    out.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
    out.impulse = selfIsA ? e.impulse : -e.impulse;
    out.contacts = e.contacts;
    // The flip works on the copy in out, so the queued event keeps a's view.
    if (!selfIsA)
        for (ContactPoint& p : out.contacts) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
    return out;
}

} // namespace

btVector3 PhysicsWorldImpl::velocityOf(const Collider& c) const {
    const ColliderState& st = stateOf(c);
    // A collider without a body counts as standing still. For the rest the velocity from before
    // the step is used, because the solver has already changed the current one by the time
    // contacts are read.
    return st.body ? stateOf(*st.body).preStepVelocity : btVector3(0, 0, 0);
}

// Adds this part's contacts to touching. A pair that touched only in an earlier part keeps its
// entry, so a short bounce within the step is still reported.
void PhysicsWorldImpl::gatherContacts() {
    std::set<PairKey> seenThisPart;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* objA = m->getBody0();
        const btCollisionObject* objB = m->getBody1();
        if (!objA->hasContactResponse() || !objB->hasContactResponse()) continue;
        // Pairs are worked out per point, not per manifold, since one manifold between two bodies
        // can cover several of their child colliders.
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Overlapping points have a negative distance and pass; 0.015 passes too, 0.03 does
            // not.
            if (pt.getDistance() > kTouching) continue;
            Collider* ca = colliderOf(objA, pt.m_index0);
            Collider* cb = colliderOf(objB, pt.m_index1);
            if (!ca || !cb || ca == cb || ca->isTrigger() || cb->isTrigger()) continue;
            const PairKey key = makeKey(ca->instanceId(), cb->instanceId());
            // The first touch creates an entry with zero impulse. Only the points are cleared for
            // a new part; the impulse carries on adding up.
            Touch& touch = touching[key];
            // The latest part's points replace earlier ones.
            if (seenThisPart.insert(key).second) touch.contacts.clear();
            // Bullet's normal points from B to A.
            const bool aFirst = ca->instanceId() == key.a;
            ContactPoint cp;
            cp.point = toGlm(aFirst ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
            // Bullet's A and B need not follow the id order. With id 7 as A and id 3 as B, key.a
            // is 3 and aFirst is false; the normal from 3 to 7 is negated and points towards 3,
            // the side the contact is stored for.
            cp.normal = toGlm(aFirst ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
            cp.separation = static_cast<float>(pt.getDistance());
            cp.thisCollider = aFirst ? ca : cb;
            cp.otherCollider = aFirst ? cb : ca;
            touch.contacts.push_back(cp);
            // The normal points towards key.a, so this is the push on that collider. Friction
            // along the surface is not part of it.
            touch.impulse += cp.normal * static_cast<float>(pt.getAppliedImpulse());
        }
    }
}

// Compares the pairs touched in this step with those of the last one: new pairs enter, known pairs
// stay, and vanished pairs exit. It must run after the last gatherContacts of the step.
void PhysicsWorldImpl::collectContactEvents() {
    std::set<PairKey> now;
    for (auto& [key, touch] : touching) {
        // Noted before the lookup, so a pair whose collider is not found gets no Enter or Stay
        // here, but no Exit either.
        now.insert(key);
        Collider* a = find(key.a);
        Collider* b = find(key.b);
        if (!a || !b) continue;
        PhysicsEvent e{
            contactPairs.count(key) ? EventKind::CollisionStay : EventKind::CollisionEnter, key,
            std::move(touch.contacts), toGlm(velocityOf(*b) - velocityOf(*a)), touch.impulse};
        events.push_back(std::move(e));
    }
    for (const PairKey& key : contactPairs)
        if (!now.count(key))
            events.push_back(PhysicsEvent{EventKind::CollisionExit, key, {}, {}, {}});
    // Replaced only now, because both loops above compare against the previous step's pairs.
    contactPairs = std::move(now);
    touching.clear();
}

void PhysicsWorldImpl::dispatchEvents() {
    // The queue is taken out first, so an event queued by a callback waits for the next dispatch
    // and cannot disturb this loop.
    std::vector<PhysicsEvent> pending = std::move(events);
    events.clear();
    World& scene = engine.world;
    for (const PhysicsEvent& e : pending) {
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side: a callback may have switched either one off.
            Collider* a = find(e.pair.a);
            Collider* b = find(e.pair.b);
            // Leaves only the loop over sides; later events still go out. If a's callbacks remove
            // either collider, b is not told about this event.
            if (!a || !b) break;
            Collider& self = side == 0 ? *a : *b;
            Collider& other = side == 0 ? *b : *a;
            switch (e.kind) {
            case EventKind::TriggerEnter:
                tellComponents(scene, self, [&](Component& c) { c.onTriggerEnter(other); });
                break;
            case EventKind::TriggerStay:
                tellComponents(scene, self, [&](Component& c) { c.onTriggerStay(other); });
                break;
            case EventKind::TriggerExit:
                tellComponents(scene, self, [&](Component& c) { c.onTriggerExit(other); });
                break;
            case EventKind::CollisionEnter:
            case EventKind::CollisionStay:
            case EventKind::CollisionExit: {
                const Collision info = collisionFor(self, other, e, side == 0);
                tellComponents(scene, self, [&](Component& c) {
                    if (e.kind == EventKind::CollisionEnter)
                        c.onCollisionEnter(info);
                    else if (e.kind == EventKind::CollisionStay)
                        c.onCollisionStay(info);
                    else
                        c.onCollisionExit(info);
                });
                break;
            }
            }
        }
    }
}

} // namespace engine::detail
