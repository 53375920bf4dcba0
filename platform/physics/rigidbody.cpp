/*
 * Holds a body's settings and passes them on to a Bullet body while one exists. Setters store the
 * value in the component first and then push it through applyToBody or applyActivation, which
 * return quietly when there is no Bullet body. Speeds and poses are read from Bullet while the
 * body is there, and otherwise from the stored state or the Transform. The enable, disable and
 * destroy hooks tie the component to the PhysicsWorld, with state_->world telling whether it has
 * joined.
 */
#include "platform/physics/rigidbody.h"

#include "platform/app/engine.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/scene/game_object.h"

#include <algorithm>

namespace engine {

using detail::Access;
using detail::toBt;
using detail::toGlm;

// Mass never falls below 0.0001: Bullet takes zero mass to mean an immovable body, and
// addForceAtPosition divides by it.
Rigidbody::Rigidbody(float mass)
    : state_(std::make_unique<detail::BodyState>()), mass_(std::max(mass, 1e-4f)) {}

Rigidbody::~Rigidbody() {
    // The world keeps plain pointers to its bodies, so one still listed must leave before its
    // memory goes.
    if (state_->world) state_->world->removeBody(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = std::max(mass, 1e-4f);
    applyToBody();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // A kinematic body keeps no speed of its own: it moves only where it is put.
    if (kinematic) {
        setVelocity(glm::vec3(0.0f));
        setAngularVelocity(glm::vec3(0.0f));
    }
    // The world has to know, not just the Bullet body: partsFor and the pair filter both treat
    // kinematic bodies differently.
    if (state_->world) state_->world->bodyChanged(*this);
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    applyToBody();
}

glm::vec3 Rigidbody::velocity() const {
    return state_->body ? toGlm(state_->body->getLinearVelocity()) : state_->velocity;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    // Kept even without a Bullet body, so that velocity() can return it until there is one.
    state_->velocity = velocity;
    if (!state_->body) return;
    state_->body->setLinearVelocity(toBt(velocity));
    // A sleeping body would not move with its new speed, so it is woken. Setting zero leaves a
    // sleeper asleep.
    if (glm::dot(velocity, velocity) > 0.0f) wake();
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_->body ? toGlm(state_->body->getAngularVelocity()) : state_->angularVelocity;
}

void Rigidbody::setAngularVelocity(const glm::vec3& velocity) {
    state_->angularVelocity = velocity;
    if (!state_->body) return;
    state_->body->setAngularVelocity(toBt(velocity));
    if (glm::dot(velocity, velocity) > 0.0f) wake();
}

glm::vec3 Rigidbody::pointVelocity(const glm::vec3& worldPoint) const {
    // Spin adds the cross product of angular velocity and the offset from the body's position. A
    // body at rest spinning at (0, 0, 2) gives (0, 1, 0) at a point 0.5 along x.
    return velocity() + glm::cross(angularVelocity(), worldPoint - position());
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    addForceAtPosition(force, position(), mode);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
    if (kinematic_) return;
    btRigidBody* body = state_->body.get();
    // Force and Acceleration need a time step to act over, so they are dropped here. An impulse of
    // 6 on a mass of 2 adds 3 to the stored speed; the point of attack is ignored and no spin
    // results.
    if (!body) {
        // No world steps this body: only the changes that act at once can be kept.
        if (mode == ForceMode::Impulse) state_->velocity += force / mass_;
        if (mode == ForceMode::VelocityChange) state_->velocity += force;
        return;
    }
    const btVector3 arm = toBt(worldPoint) - body->getCenterOfMassPosition();
    // Bullet divides both forces and impulses by mass, so the two modes meant to ignore mass
    // multiply by it first. An acceleration of 5 on a mass of 2 becomes a force of 10, which
    // Bullet turns back into 5.
    switch (mode) {
    case ForceMode::Force:
        body->applyForce(toBt(force), arm);
        break;
    case ForceMode::Acceleration:
        body->applyForce(toBt(force * mass_), arm);
        break;
    case ForceMode::Impulse:
        body->applyImpulse(toBt(force), arm);
        break;
    case ForceMode::VelocityChange:
        body->applyImpulse(toBt(force * mass_), arm);
        break;
    }
    wake();
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    btRigidBody* body = state_->body.get();
    if (!body) {
        // Only a direct change of spin can be kept: the other modes need an inertia or a time
        // step, and there is no body to supply them.
        if (mode == ForceMode::VelocityChange) state_->angularVelocity += torque;
        return;
    }
    const btVector3 t = toBt(torque);
    // Bullet keeps the inverse tensor, so it is inverted back to turn an angular acceleration into
    // a torque. Kinematic bodies have returned above; their inverse is zero and could not be
    // inverted.
    const btMatrix3x3 inertia = body->getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        body->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        body->applyTorque(inertia * t);
        break;
    case ForceMode::Impulse:
        body->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        // Setting the speed directly bypasses the axis locks that Bullet applies to torques, so
        // the angular factor is multiplied in by hand.
        body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
        break;
    }
    wake();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    const unsigned rotation = static_cast<unsigned>(RigidbodyConstraints::FreezeRotation);
    const unsigned c = static_cast<unsigned>(constraints_);
    // Position locks survive either way. With FreezePositionY (2) set, freezing gives 2 + 56 = 58,
    // and unfreezing returns to 2.
    setConstraints(static_cast<RigidbodyConstraints>(freeze ? (c | rotation) : (c & ~rotation)));
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    applyToBody();
}

glm::vec3 Rigidbody::position() const {
    // A pending move wins, so reading straight after movePosition returns the target before any
    // step has run.
    if (state_->movePosition) return toGlm(*state_->movePosition);
    return state_->body && state_->inWorld ? toGlm(state_->body->getWorldTransform().getOrigin())
                                           : transform().position();
}

glm::quat Rigidbody::rotation() const {
    if (state_->moveRotation) return toGlm(*state_->moveRotation);
    return state_->body && state_->inWorld ? toGlm(state_->body->getWorldTransform().getRotation())
                                           : transform().rotation();
}

void Rigidbody::movePosition(const glm::vec3& position) {
    if (!state_->world) {
        transform().setPosition(position);
        return;
    }
    // Just a request for the next step; a second call before then replaces the first.
    state_->movePosition = toBt(position);
}

void Rigidbody::moveRotation(const glm::quat& rotation) {
    if (!state_->world) {
        transform().setRotation(rotation);
        return;
    }
    state_->moveRotation = toBt(glm::normalize(rotation));
}

void Rigidbody::setSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    applyActivation();
}

bool Rigidbody::isSleeping() const {
    // A body that Bullet is merely considering for sleep still counts as awake, as does one
    // without a Bullet body.
    return state_->body && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
    // With sleeping disallowed the Bullet body is in a state that setActivationState cannot leave,
    // so the request is refused up front.
    if (!state_->body || kinematic_ || !sleepingAllowed_) return;
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    wake();
}

void Rigidbody::wake() {
    if (state_->body) state_->body->activate(true);
}

void Rigidbody::setContinuousCollision(bool on) {
    continuous_ = on;
    applyToBody();
}

void Rigidbody::onEnable() {
    // The body may already have joined through the PhysicsWorld constructor. If no physics system
    // exists yet, that constructor picks up active bodies later.
    if (state_->world) return;
    if (auto* physics = engine().system<PhysicsWorld>()) Access::impl(*physics).addBody(*this);
}

void Rigidbody::onDisable() {
    if (state_->world) state_->world->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (state_->world) state_->world->removeBody(*this);
}

void Rigidbody::applyActivation() {
    btRigidBody* body = state_->body.get();
    if (!body) return;
    // Plain setActivationState cannot leave DISABLE_DEACTIVATION, so the state is forced in both
    // directions.
    if (kinematic_ || !sleepingAllowed_)
        body->forceActivationState(DISABLE_DEACTIVATION);
    else if (body->getActivationState() == DISABLE_DEACTIVATION)
        body->forceActivationState(ACTIVE_TAG);
    // Also restarts Bullet's rest timer. As applyToBody ends here, changing mass, gravity use or
    // constraints wakes the body.
    body->activate(true);
}

void Rigidbody::applyToBody() {
    btRigidBody* body = state_->body.get();
    if (!body) return;
    // Without the custom material flag Bullet would not call combineMaterials for this body's
    // contacts.
    int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags = kinematic_ ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                       : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // A body made only of triggers has a stand-in shape that must not touch anything.
    flags = state_->solids.empty() ? (flags | btCollisionObject::CF_NO_CONTACT_RESPONSE)
                                   : (flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body->setCollisionFlags(flags);

    if (kinematic_) {
        // Zero mass means infinite mass to Bullet: contacts push others and never this body.
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body->setMassProps(mass_, inertia);
    }
    const unsigned c = static_cast<unsigned>(constraints_);
    auto free = [c](unsigned bit) { return (c & bit) ? btScalar(0) : btScalar(1); };
    // A factor of 0 locks an axis and 1 leaves it free. Constraints of 58 (FreezePositionY with
    // FreezeRotation) give a linear factor of (1, 0, 1) and an angular factor of (0, 0, 0).
    body->setLinearFactor(btVector3(free(1u), free(2u), free(4u)));
    body->setAngularFactor(btVector3(free(8u), free(16u), free(32u)));

    const bool gravity = useGravity_ && !kinematic_;
    // The flag stops Bullet from writing the world's gravity over a body that has its own turned
    // off.
    int bodyFlags = body->getFlags();
    bodyFlags =
        gravity ? (bodyFlags & ~BT_DISABLE_WORLD_GRAVITY) : (bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body->setFlags(bodyFlags);
    // Comes after setMassProps because Bullet works out the gravity force from the mass the body
    // has at this moment.
    body->setGravity(gravity && state_->world ? toBt(state_->world->gravity) : btVector3(0, 0, 0));
    // Drag is applied by the world after each step, the game's way.
    body->setDamping(0, 0);

    // Bullet's own swept contacts lose a fast ball's bounce; the world splits the step
    // for fast bodies instead (see PhysicsWorldImpl::partsFor).
    body->setCcdMotionThreshold(0);
    // setMassProps changes just the local inertia; this refreshes the world-space tensor that
    // addTorque reads.
    body->updateInertiaTensor();
    applyActivation();
}

} // namespace engine
