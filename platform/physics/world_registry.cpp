// Colliders and bodies joining and leaving the Bullet world, and the Transform sync.
#include "platform/physics/detail/world_impl.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

#include <algorithm>

namespace engine::detail {

namespace {

template <class T> void eraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

void clearCompound(btCompoundShape& compound) {
    // Taken from the end, so no other child has to change its index. The shapes themselves belong
    // to the colliders and live on.
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
}

} // namespace

Collider* PhysicsWorldImpl::find(std::uint64_t id) const {
    auto it = colliderById.find(id);
    return it == colliderById.end() ? nullptr : it->second;
}

// Only registers the collider. Its shape, its body and its Bullet object are settled at the next
// refresh().
void PhysicsWorldImpl::addCollider(Collider& c) {
    ColliderState& st = stateOf(c);
    st.world = this;
    st.body = nullptr;
    st.stepStartValid = false;
    colliders.push_back(&c);
    colliderById[c.instanceId()] = &c;
    structureDirty = true;
}

void PhysicsWorldImpl::removeCollider(Collider& c) {
    ColliderState& st = stateOf(c);
    if (st.world != this) return;
    // Detached while the state still names its body and object; after that no compound points at
    // its shape.
    detach(c);
    dropPairs(c.instanceId());
    eraseValue(colliders, &c);
    colliderById.erase(c.instanceId());
    st.world = nullptr;
}

// Rebuilds nothing yet: several changes before the next refresh() cost one new shape.
void PhysicsWorldImpl::colliderChanged(Collider& c) {
    stateOf(c).shapeDirty = true;
    structureDirty = true;
}

void PhysicsWorldImpl::materialChanged(Collider& c) {
    ColliderState& st = stateOf(c);
    if (st.object) applyMaterial(*st.object, c.material());
    if (st.body && stateOf(*st.body).body) applyMaterial(*stateOf(*st.body).body, c.material());
}

void PhysicsWorldImpl::applyMaterial(btCollisionObject& object, const PhysicMaterial& m) {
    // The contact callback mixes the two sides per point; these are Bullet's fallbacks.
    object.setFriction(m.friction);
    object.setRestitution(m.bounciness);
    object.setRollingFriction(m.rollingFriction);
    // Added to the flags already set, so addObject() sets its own flags first; the other order
    // would wipe this bit.
    object.setCollisionFlags(object.getCollisionFlags() |
                             btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

void PhysicsWorldImpl::addBody(Rigidbody& r) {
    BodyState& bs = stateOf(r);
    bs.world = this;
    // Bullet needs a shape for the body even while it has no solids; rebuildBody() swaps in the
    // real one.
    if (!bs.placeholder) bs.placeholder = std::make_unique<btSphereShape>(0.05f);
    if (!bs.compound) bs.compound = std::make_unique<btCompoundShape>();
    // No motion state is given: sync() and writeBack() carry the pose between the Transform and
    // Bullet.
    btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, bs.placeholder.get());
    bs.body = std::make_unique<btRigidBody>(info);
    bs.body->setUserPointer(&r);
    bs.body->setUserIndex(kBodyObject);
    const btTransform pose = bodyPose(r);
    bs.body->setWorldTransform(pose);
    bs.body->setInterpolationWorldTransform(pose);
    // Puts back the velocities that removeBody() saved, so they survive a removal and a return.
    bs.body->setLinearVelocity(toBt(bs.velocity));
    bs.body->setAngularVelocity(toBt(bs.angularVelocity));
    bs.sweepStart = pose;
    bs.version = r.transform().version();
    // Until the first step the Transform decides the pose, and sync() treats any move as a jump.
    bs.stepped = false;
    bs.dirty = true;
    bodies.push_back(&r);
    // Colliders below that stood alone as scenery join this body at the next refresh.
    structureDirty = true;
}

void PhysicsWorldImpl::removeBody(Rigidbody& r) {
    BodyState& bs = stateOf(r);
    if (bs.world != this) return;
    if (bs.body) {
        // Read before the Bullet body is destroyed below.
        bs.velocity = toGlm(bs.body->getLinearVelocity());
        bs.angularVelocity = toGlm(bs.body->getAngularVelocity());
    }
    removeBodyFromWorld(r);
    if (bs.compound) clearCompound(*bs.compound);
    for (Collider* c : bs.colliders) {
        ColliderState& st = stateOf(*c);
        // Cleared so that nothing places the collider by a body that is about to go.
        st.body = nullptr;
        // Back as scenery (or a static trigger) at the next refresh.
        if (st.objectInWorld) removeObject(*c);
        // Needed even though the shape is still good. If no other body takes the collider,
        // refresh() finds wanted and st.body both null, and without this flag it would skip the
        // collider and leave it out of the world.
        st.shapeDirty = true;
    }
    bs.colliders.clear();
    bs.solids.clear();
    bs.movePosition.reset();
    bs.moveRotation.reset();
    eraseValue(bodies, &r);
    bs.body.reset();
    bs.world = nullptr;
    structureDirty = true;
}

void PhysicsWorldImpl::bodyChanged(Rigidbody& r) {
    BodyState& bs = stateOf(r);
    bs.dirty = true;
    structureDirty = true;
    // The switch shows at once (velocity reads, queries), not only at the next step.
    refresh();
}

// The nearest body wins, starting at the collider's own object and going up through the parents.
// Bodies not registered with this world are passed over.
Rigidbody* PhysicsWorldImpl::findBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (Rigidbody* r : t->gameObject().getComponents<Rigidbody>())
            if (stateOf(*r).world == this) return r;
    return nullptr;
}

void PhysicsWorldImpl::removeBodyFromWorld(Rigidbody& r) {
    BodyState& bs = stateOf(r);
    if (bs.inWorld) world.removeRigidBody(bs.body.get());
    bs.inWorld = false;
}

void PhysicsWorldImpl::detach(Collider& c) {
    ColliderState& st = stateOf(c);
    if (st.body) {
        BodyState& bs = stateOf(*st.body);
        eraseValue(bs.colliders, &c);
        // Only solids are part of the body's shape. A trigger riding on the body has its own
        // object, so the body can stay in the world.
        if (std::find(bs.solids.begin(), bs.solids.end(), &c) != bs.solids.end()) {
            // The compound points at this collider's shape: take it apart now.
            removeBodyFromWorld(*st.body);
            clearCompound(*bs.compound);
            bs.solids.clear();
            // A body with one centred solid uses that collider's shape directly, so emptying the
            // compound is not enough to let go of it.
            bs.body->setCollisionShape(bs.placeholder.get());
        }
        // The body is out of the world now; the next refresh() rebuilds it from the solids that
        // remain.
        bs.dirty = true;
        structureDirty = true;
        st.body = nullptr;
    }
    if (st.objectInWorld) removeObject(c);
}

void PhysicsWorldImpl::buildShape(Collider& c) {
    ColliderState& st = stateOf(c);
    // A mirrored object has a negative scale, but a shape needs positive sizes: (-2, 1, 1) builds
    // as (2, 1, 1).
    const glm::vec3 scale = glm::abs(c.transform().lossyScale());
    st.shape = Access::buildShape(c, scale);
    st.builtScale = scale;
    st.thickness = thicknessOf(*st.shape);
    // A second object for the trigger samples. It shares the shape but can be moved along a path
    // without disturbing the one in the world.
    if (!st.probe) st.probe = std::make_unique<btCollisionObject>();
    st.probe->setCollisionShape(st.shape.get());
    st.probe->setUserPointer(&c);
    st.probe->setUserIndex(kColliderObject);
    if (st.object) st.object->setCollisionShape(st.shape.get());
    st.shapeDirty = false;
}

// Needs a built shape. It serves standalone colliders, scenery and triggers; a body's solids go
// into the body's shape instead.
void PhysicsWorldImpl::addObject(Collider& c) {
    ColliderState& st = stateOf(c);
    if (!st.object) st.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *st.object;
    o.setCollisionShape(st.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderObject);
    int flags = 0;
    if (Access::standsAlone(c)) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags =
            st.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // Bullet still finds the overlaps of such an object but pushes nothing away from it.
        if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Scenery sleeps: the broadphase keeps it in its fixed set until it is moved.
        o.forceActivationState(st.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    o.setCollisionFlags(flags);
    applyMaterial(o, c.material());
    // Placed before it is added, so the broadphase first sees it at the right spot.
    placeCollider(c);
    // Kept because Bullet takes the group and mask only on adding; sync() compares it to notice a
    // change of layer.
    st.layer = c.layer();
    world.addCollisionObject(&o, groupOf(st.layer), maskOf(st.layer));
    st.objectInWorld = true;
}

void PhysicsWorldImpl::removeObject(Collider& c) {
    ColliderState& st = stateOf(c);
    if (st.objectInWorld) world.removeCollisionObject(st.object.get());
    st.objectInWorld = false;
}

void PhysicsWorldImpl::placeCollider(Collider& c) {
    ColliderState& st = stateOf(c);
    if (!st.object) return;
    btTransform pose = colliderPose(c);
    // A rider follows the body's pose in Bullet, with the offset last stored for it, not its own
    // Transform.
    if (st.body) pose = stateOf(*st.body).body->getWorldTransform() * st.localToBody;
    st.object->setWorldTransform(pose);
    st.object->setInterpolationWorldTransform(pose);
    // Moves the broadphase box at once, so a search before the next step finds the collider here.
    if (st.objectInWorld) world.updateSingleAabb(st.object.get());
    st.version = c.transform().version();
}

void PhysicsWorldImpl::rebuildBody(Rigidbody& r) {
    BodyState& bs = stateOf(r);
    // Taken out before its shape and layer change; adding it again below gives it a fitting box,
    // group and mask.
    removeBodyFromWorld(r);
    clearCompound(*bs.compound);
    bs.solids.clear();
    // Where the body is now: Bullet's pose once stepped, else where the game put it.
    const btTransform pose = bs.stepped ? bs.body->getWorldTransform() : bodyPose(r);
    // The offsets are measured between Transforms, on both sides, because Bullet's pose may differ
    // from the Transform at this moment. Mixing the two would shift the colliders on the body.
    const btTransform toLocal = bodyPose(r).inverse();
    float thickness = 0.0f;
    for (Collider* c : bs.colliders) {
        ColliderState& st = stateOf(*c);
        st.localToBody = toLocal * colliderPose(*c);
        // A trigger gets its offset but stays out of the compound, where it would act as a solid.
        if (c->isTrigger()) continue;
        bs.compound->addChildShape(st.localToBody, st.shape.get());
        bs.solids.push_back(c);
        // The thinnest solid counts: 0.5 and 0.2 give 0.2. The first one is taken as it is, since
        // the starting 0 would win every min().
        thickness = bs.solids.size() == 1 ? st.thickness : std::min(thickness, st.thickness);
    }
    bs.thickness = thickness;
    // Bullet sweeps only convex bodies against walls, so a body made of one centred
    // shape (the ball) uses that shape itself.
    if (bs.solids.empty())
        bs.body->setCollisionShape(bs.placeholder.get());
    else if (bs.solids.size() == 1 && isIdentity(stateOf(*bs.solids.front()).localToBody))
        bs.body->setCollisionShape(stateOf(*bs.solids.front()).shape.get());
    else
        bs.body->setCollisionShape(bs.compound.get());
    // Friction and bounce of the body's own object: its first solid's.
    if (!bs.solids.empty()) applyMaterial(*bs.body, bs.solids.front()->material());
    bs.body->setWorldTransform(pose);
    bs.body->setInterpolationWorldTransform(pose);
    Access::applyToBody(r);
    bs.layer = r.gameObject().layer;
    world.addRigidBody(bs.body.get(), groupOf(bs.layer), maskOf(bs.layer));
    // addRigidBody hands world gravity to every body not opted out; ours opt out.
    Access::applyToBody(r);
    bs.inWorld = true;
    bs.dirty = false;
    // The offsets may have changed above, so triggers already in the world are moved to match.
    placeBodyTriggers(r);
}

void PhysicsWorldImpl::placeBodyTriggers(Rigidbody& r) {
    for (Collider* c : stateOf(r).colliders)
        if (c->isTrigger()) placeCollider(*c);
}

void PhysicsWorldImpl::refresh() {
    if (!structureDirty) return;
    structureDirty = false;
    // Which body each collider rides on now; the ones that change or need a new shape
    // are taken out first, so no compound keeps a shape that is about to go.
    std::vector<std::pair<Collider*, Rigidbody*>> pending;
    for (Collider* c : colliders) {
        ColliderState& st = stateOf(*c);
        Rigidbody* wanted = Access::standsAlone(*c) ? nullptr : findBody(*c);
        // A collider of its own that was switched off and on again is out of the world
        // with its shape still built: it goes back in like a new one.
        const bool sceneryOut = !wanted && !st.objectInWorld;
        if (wanted != st.body || st.shapeDirty || !st.shape || sceneryOut) {
            detach(*c);
            pending.emplace_back(c, wanted);
        }
    }
    for (auto [c, body] : pending) {
        ColliderState& st = stateOf(*c);
        if (st.shapeDirty || !st.shape || st.builtScale != glm::abs(c->transform().lossyScale()))
            buildShape(*c);
        st.body = body;
        if (body) {
            BodyState& bs = stateOf(*body);
            bs.colliders.push_back(c);
            bs.dirty = true;
        } else {
            addObject(*c);
        }
    }
    for (Rigidbody* r : bodies) {
        BodyState& bs = stateOf(*r);
        if (!bs.dirty) continue;
        rebuildBody(*r);
        // Triggers riding on the body get their own objects once the body stands.
        for (Collider* c : bs.colliders)
            if (c->isTrigger() && !stateOf(*c).objectInWorld) addObject(*c);
    }
    structureDirty = false;
}

// Groups and masks are read only when an object is added, so taking everything out and putting it
// back makes Bullet use the current ones. Bodies get there through rebuildBody().
void PhysicsWorldImpl::readdAll() {
    for (Collider* c : colliders)
        if (stateOf(*c).objectInWorld) {
            removeObject(*c);
            addObject(*c);
        }
    for (Rigidbody* r : bodies)
        stateOf(*r).dirty = true;
    structureDirty = true;
    refresh();
}

// Carries the game's changes into Bullet before a step. Colliders come first, then refresh(), then
// the bodies, whose poses and speeds need the rebuilt objects.
void PhysicsWorldImpl::sync(float dt) {
    // Scenery: moved, stretched or moved to another layer by game code.
    for (Collider* c : colliders) {
        ColliderState& st = stateOf(*c);
        if (st.body) {
            // A collider on a child object that moves against its body (an animated arm).
            if (&c->gameObject() == &st.body->gameObject()) continue;
            const btTransform local = bodyPose(*st.body).inverse() * colliderPose(*c);
            // Rounding alone makes the offset differ a little; without the tolerance such noise
            // would count as movement.
            if (nearlyEqual(local, st.localToBody, 1e-4f)) continue;
            BodyState& bs = stateOf(*st.body);
            const auto solid = std::find(bs.solids.begin(), bs.solids.end(), c);
            if (c->isTrigger()) {
                // Storing the offset is enough: placeBodyTriggers() below moves the object.
                st.localToBody = local;
            } else if (solid != bs.solids.end() &&
                       bs.body->getCollisionShape() == bs.compound.get()) {
                // Moved within the compound: cheaper than taking the body apart.
                st.localToBody = local;
                // rebuildBody() adds children and solids in the same order, so the place in
                // `solids` is also the child's index.
                bs.compound->updateChildTransform(static_cast<int>(solid - bs.solids.begin()),
                                                  local);
            } else {
                // A solid used directly as the body's shape has no offset to update, so the body
                // has to be rebuilt around a compound.
                colliderChanged(*c);
            }
            continue;
        }
        if (st.objectInWorld && st.layer != c->layer()) {
            removeObject(*c);
            addObject(*c);
        }
        if (st.version == c->transform().version()) continue;
        // A new scale needs a new shape; for a plain move it is enough to place the object.
        if (st.builtScale != glm::abs(c->transform().lossyScale()))
            colliderChanged(*c);
        else
            placeCollider(*c);
    }
    for (Rigidbody* r : bodies)
        if (stateOf(*r).layer != r->gameObject().layer) stateOf(*r).dirty = structureDirty = true;
    refresh();

    for (Rigidbody* r : bodies) {
        BodyState& bs = stateOf(*r);
        btRigidBody& body = *bs.body;
        const btTransform current = body.getWorldTransform();
        std::optional<btTransform> target;
        bool placed = false; // a jump, not a path
        if (bs.movePosition || bs.moveRotation) {
            // Starts from the current pose, so a request for only a position keeps the rotation,
            // and the other way round.
            btTransform t = current;
            if (bs.movePosition) t.setOrigin(*bs.movePosition);
            if (bs.moveRotation) t.setRotation(*bs.moveRotation);
            target = t;
            // The Transform does not know about this move yet, and writeBack() leaves kinematic
            // bodies alone unless told.
            bs.writeBack = true;
            // For a kinematic body the move is a path that can push others; for a dynamic one it
            // is a jump.
            placed = !r->isKinematic();
        } else if (bs.version != r->transform().version()) {
            target = bodyPose(*r);
            const float jump = (target->getOrigin() - current.getOrigin()).length();
            placed = jump > Rigidbody::kTeleportDistance;
        }
        // A request holds for one sync, used or not.
        bs.movePosition.reset();
        bs.moveRotation.reset();
        if (!bs.stepped) placed = true;

        if (r->isKinematic()) {
            btVector3 v(0, 0, 0), w(0, 0, 0);
            // Moving 0.1 units in 0.02 s gives a speed of 5. A jump keeps zero, since its huge
            // speed would fling whatever it touches.
            if (target && !placed && dt > 0.0f) {
                // The speed of the move, so dynamic bodies it meets are pushed.
                v = (target->getOrigin() - current.getOrigin()) / dt;
                btQuaternion dq = target->getRotation() * current.getRotation().inverse();
                if (dq.getW() < 0) dq = -dq;
                const btScalar angle = dq.getAngle();
                // With almost no turn the axis is not reliable, so w stays zero.
                if (angle > 1e-6f) w = dq.getAxis() * (angle / dt);
            }
            body.setLinearVelocity(v);
            body.setAngularVelocity(w);
        }
        if (target) {
            body.setWorldTransform(*target);
            body.setInterpolationWorldTransform(*target);
            body.activate(true);
            world.updateSingleAabb(&body);
        }
        // After a jump the path starts at the new place, so triggers in between are not swept.
        // After a normal move it starts where the body was.
        bs.sweepStart = placed && target ? *target : current;
        // Kept from before the solver runs, as contacts will change the velocity.
        bs.preStepVelocity = body.getLinearVelocity();
        placeBodyTriggers(*r);
    }
}

void PhysicsWorldImpl::writeBack() {
    for (Rigidbody* r : bodies) {
        BodyState& bs = stateOf(*r);
        btRigidBody& body = *bs.body;
        if (r->isKinematic()) {
            // Its speed was only for the solver.
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            const float dt = lastDt;
            // Dividing slows the body without ever turning it round: drag 2 and dt 0.5 halve the
            // speed, where multiplying by 1 - drag * dt would stop it dead.
            if (r->drag() > 0.0f)
                body.setLinearVelocity(body.getLinearVelocity() / (1.0f + r->drag() * dt));
            if (r->angularDrag() > 0.0f)
                body.setAngularVelocity(body.getAngularVelocity() / (1.0f + r->angularDrag() * dt));
        }
        // A kinematic body normally follows its Transform, so it is written back only after a
        // requested move.
        if (!r->isKinematic() || bs.writeBack) {
            const btTransform& pose = body.getWorldTransform();
            Transform& t = r->transform();
            t.setPosition(toGlm(pose.getOrigin()));
            t.setRotation(toGlm(pose.getRotation()));
        }
        bs.writeBack = false;
        // Read after the writes above; otherwise the next sync() would take them for a move by the
        // game.
        bs.version = r->transform().version();
        bs.stepped = true;
        placeBodyTriggers(*r);
    }
}

} // namespace engine::detail
