// Trigger overlaps along each moving body's path through the step. The ball crosses up
// to 2.4 units a step, more than the thin triggers it must not miss, so each mover's
// colliders are sampled along the path at spacings no wider than the thicker of the two
// shapes, and the enters and exits are queued in the order the path meets them.
#include "platform/physics/detail/world_impl.h"

#include "platform/scene/game_object.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine::detail {

namespace {

// Cap on the samples one pair gets in a step, as each one costs a narrowphase test. A path with
// more parts than this still gets one sample per part.
constexpr int kMaxSamples = 256;
constexpr float kMinSpacing = 0.01f;
constexpr float kMaxSpacing = 0.5f;

struct ContactSeen : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may report a point while there is still a gap between the shapes, so the distance
        // decides: 1e-4 or less counts as touching.
        if (cp.getDistance() <= btScalar(1e-4)) hit = true;
        return 0;
    }
};

struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct TimedEvent {
    float at;
    int order; // exits before enters at the same point, stays last
    EventKind kind;
    PairKey pair;
};

// How far the mover turns a point `reach` from its centre over the path.
float turnDistance(const btTransform& from, const btTransform& to, float reach) {
    btQuaternion dq = to.getRotation() * from.getRotation().inverse();
    // q and -q are the same rotation. With w positive the angle is the shorter way round; w = -1
    // would read as a full turn though nothing turned.
    if (dq.getW() < 0) dq = -dq;
    return static_cast<float>(dq.getAngle()) * reach;
}

} // namespace

bool probesOverlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
    ContactSeen seen;
    world.contactPairTest(&a, &b, seen);
    return seen.hit;
}

// Forgets a collider's pairs and its queued events together, so its open overlaps end without an
// exit event.
void PhysicsWorldImpl::dropPairs(std::uint64_t id) {
    auto involves = [id](const PairKey& k) { return k.a == id || k.b == id; };
    std::erase_if(triggerPairs, involves);
    std::erase_if(contactPairs, involves);
    std::erase_if(events, [&](const PhysicsEvent& e) { return involves(e.pair); });
}

// Makes one mover per body with colliders and one per standalone collider in the world. A collider
// in neither group, such as scenery, counts as standing still.
void PhysicsWorldImpl::buildMovers() {
    movers.clear();
    for (Rigidbody* r : bodies) {
        BodyState& bs = stateOf(*r);
        if (bs.colliders.empty()) continue;
        auto path = paths.find(r);
        std::vector<btTransform> poses;
        if (path != paths.end() && path->second.size() >= 2)
            poses = path->second;
        else
            poses = {bs.sweepStart, bs.body->getWorldTransform()};
        movers.push_back(Mover{r, nullptr, bs.colliders, std::move(poses)});
    }
    for (Collider* c : colliders) {
        ColliderState& st = stateOf(*c);
        if (!Access::standsAlone(*c) || !st.objectInWorld) continue;
        const btTransform now = st.object->getWorldTransform();
        // Before the first stored pose both ends are the same, so the path has no length.
        movers.push_back(Mover{nullptr, c, {c}, {st.stepStartValid ? st.stepStart : now, now}});
    }
}

// Compares each pair's state at the end of the last step (triggerPairs) with samples along this
// step's paths and queues the changes. The current poses serve as the ends of the paths and
// standalone colliders keep theirs as the next start, so this belongs after the simulation step,
// once per step.
void PhysicsWorldImpl::collectTriggerEvents() {
    buildMovers();
    std::unordered_map<const Collider*, int> moverOf;
    for (int i = 0; i < static_cast<int>(movers.size()); ++i)
        for (Collider* c : movers[i].colliders)
            moverOf[c] = i;

    // Where a collider is a fraction `f` of the way through the step.
    auto poseAt = [&](const Collider& c, int mover, float f) -> btTransform {
        const ColliderState& st = stateOf(c);
        if (mover < 0) return st.object->getWorldTransform();
        const Mover& m = movers[mover];
        // With 5 poses, f = 0.6 gives x = 2.4: pose 2 blended 0.4 of the way to pose 3. At f = 1,
        // x is 4 and the cap holds i at 3, so the blend is 1 and lands on the last pose without
        // reading past it.
        const float x = std::clamp(f, 0.0f, 1.0f) * static_cast<float>(m.path.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(x), m.path.size() - 2);
        const btTransform pose = interpolate(m.path[i], m.path[i + 1], x - static_cast<float>(i));
        return m.body ? pose * st.localToBody : pose;
    };
    auto reachOf = [](const Collider& c) {
        btVector3 lo, hi;
        // Serves as the radius for turning. A larger figure only costs more samples.
        stateOf(c).shape->getAabb(btTransform::getIdentity(), lo, hi);
        return static_cast<float>((hi - lo).length() * 0.5f +
                                  stateOf(c).localToBody.getOrigin().length());
    };
    // How far a collider travels between fractions f0 and f1, turning included.
    auto travel = [&](const Collider& c, int mover, float f0, float f1) -> float {
        if (mover < 0) return 0.0f;
        const btTransform a = poseAt(c, mover, f0), b = poseAt(c, mover, f1);
        return static_cast<float>((b.getOrigin() - a.getOrigin()).length()) +
               turnDistance(a, b, reachOf(c));
    };
    auto partsOf = [&](int mover) {
        return mover < 0 ? 1 : static_cast<int>(movers[mover].path.size()) - 1;
    };

    std::set<PairKey> overlapping;
    std::set<PairKey> looked;
    for (int mi = 0; mi < static_cast<int>(movers.size()); ++mi) {
        std::vector<TimedEvent> timed;
        for (Collider* c : movers[mi].colliders) {
            ColliderState& cs = stateOf(*c);
            if (!cs.shape || !cs.probe) continue;
            // The box around the whole path.
            btVector3 lo, hi;
            cs.shape->getAabb(poseAt(*c, mi, 0.0f), lo, hi);
            for (std::size_t i = 1; i < movers[mi].path.size(); ++i) {
                btVector3 lo1, hi1;
                const float f =
                    static_cast<float>(i) / static_cast<float>(movers[mi].path.size() - 1);
                cs.shape->getAabb(poseAt(*c, mi, f), lo1, hi1);
                lo.setMin(lo1);
                hi.setMax(hi1);
            }
            const btVector3 pad(0.01f, 0.01f, 0.01f);
            AabbCollector near;
            broadphase.aabbTest(lo - pad, hi + pad, near);

            std::vector<Collider*> others;
            // A body stands in the broadphase for all its solids, so each solid is paired
            // separately. Its triggers have objects of their own.
            for (const btCollisionObject* o : near.found) {
                if (o->getUserIndex() == kColliderObject)
                    others.push_back(colliderOf(o, -1));
                else if (Rigidbody* r = bodyOf(o))
                    for (Collider* s : stateOf(*r).solids)
                        others.push_back(s);
            }
            for (Collider* o : others) {
                if (!o || o == c) continue;
                ColliderState& os = stateOf(*o);
                if (cs.body && os.body == cs.body) continue;
                if (!c->isTrigger() && !o->isTrigger()) continue;
                if (!layers.collides(c->layer(), o->layer())) continue;
                auto om = moverOf.find(o);
                const int oi = om == moverOf.end() ? -1 : om->second;
                if (oi == mi) continue; // two parts of one mover
                if (!os.shape || !os.probe) continue;
                const PairKey key = makeKey(c->instanceId(), o->instanceId());
                // Marks the pair as examined whatever the samples say. The last loop sends an exit
                // for old pairs not in this set, so a pair handled here gets no second one.
                if (!looked.insert(key).second) continue;

                const float spacing =
                    std::clamp(std::max(cs.thickness, os.thickness), kMinSpacing, kMaxSpacing);
                const bool wasInside = triggerPairs.count(key) != 0;
                // Starting from last step's result is why k starts at 1 below: the start of the
                // path needs no sample of its own.
                bool inside = wasInside;
                bool changed = false;
                // Part by part along both paths, each part sampled finely enough for its length.
                const int parts = std::max(partsOf(mi), partsOf(oi));
                int budget = kMaxSamples;
                for (int part = 0; part < parts; ++part) {
                    const float f0 = static_cast<float>(part) / static_cast<float>(parts);
                    const float f1 = static_cast<float>(part + 1) / static_cast<float>(parts);
                    const float length = travel(*c, mi, f0, f1) + travel(*o, oi, f0, f1);
                    // A length of 2.4 at spacing 0.5 gives 4.8, so 5 samples. With no movement
                    // there is still one, so a pair at rest is checked too.
                    int samples = std::max(1, static_cast<int>(std::ceil(length / spacing)));
                    // Holds back one sample for every part still to come: of 4 parts, the first
                    // may take at most 253 of the 256.
                    samples = std::min(samples, std::max(1, budget - (parts - part - 1)));
                    budget -= samples;
                    for (int k = 1; k <= samples; ++k) {
                        const float f =
                            f0 + (f1 - f0) * static_cast<float>(k) / static_cast<float>(samples);
                        // The probes move, not the objects in the world, so the real poses and
                        // broadphase boxes stay as the step left them.
                        cs.probe->setWorldTransform(poseAt(*c, mi, f));
                        os.probe->setWorldTransform(poseAt(*o, oi, f));
                        const bool now = probesOverlap(world, *cs.probe, *os.probe);
                        // Only a change is recorded. A ball that passes right through a trigger
                        // within one step gives an enter and an exit, each with its own fraction.
                        if (now == inside) continue;
                        timed.push_back({f, now ? 1 : 0,
                                         now ? EventKind::TriggerEnter : EventKind::TriggerExit,
                                         key});
                        inside = now;
                        changed = true;
                    }
                }
                if (inside) overlapping.insert(key);
                // Stay needs the pair inside from start to end. One that left and came back has
                // its exit and enter instead.
                if (inside && wasInside && !changed)
                    timed.push_back({1.0f, 2, EventKind::TriggerStay, key});
            }
        }
        // Sorted within one mover only; the movers' events follow each other. Ties keep the order
        // in which they were found.
        std::stable_sort(timed.begin(), timed.end(), [](const TimedEvent& x, const TimedEvent& y) {
            return x.at != y.at ? x.at < y.at : x.order < y.order;
        });
        for (const TimedEvent& e : timed)
            events.push_back(PhysicsEvent{e.kind, e.pair, {}, {}, {}});
    }
    // Pairs no mover came near any more have come apart.
    for (const PairKey& key : triggerPairs)
        if (!looked.count(key))
            events.push_back(PhysicsEvent{EventKind::TriggerExit, key, {}, {}, {}});
    // Replaced only now, because the loop above still needs the old pairs.
    triggerPairs = std::move(overlapping);

    for (Collider* c : colliders) {
        ColliderState& st = stateOf(*c);
        if (Access::standsAlone(*c) && st.objectInWorld) {
            st.stepStart = st.object->getWorldTransform();
            st.stepStartValid = true;
        }
    }
}

} // namespace engine::detail
