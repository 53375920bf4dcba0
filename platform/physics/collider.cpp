/*
 * Connects a collider component to the physics world and keeps the two in step. Enabling registers
 * it; disabling, destroying or deleting it takes it out. While state_->world is set, setters pass
 * their changes on to that world; otherwise they only update the collider's own data.
 */
#include "platform/physics/collider.h"

#include "platform/app/engine.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/scene/game_object.h"

namespace engine {

using detail::Access;
using detail::stateOf;

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

// The derived part is already gone here, so the removal must not depend on overrides such as
// buildShape().
Collider::~Collider() {
    if (state_->world) state_->world->removeCollider(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

// A material does not affect the geometry, so the shape is not marked for rebuilding.
void Collider::setMaterial(const PhysicMaterial& material) {
    material_ = material;
    if (state_->world) state_->world->materialChanged(*this);
}

void Collider::shapeChanged() {
    // Set even without a world, so the change is on record for later.
    state_->shapeDirty = true;
    if (state_->world) state_->world->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (standsAlone()) return nullptr;
    // Inside a world the stored body is used; outside it the parents are searched on each call.
    if (state_->world) return state_->body;
    return gameObject().getComponentInParent<Rigidbody>();
}

int Collider::layer() const {
    return gameObject().layer;
}
const std::string& Collider::tag() const {
    return gameObject().tag;
}

Bounds Collider::bounds() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    std::unique_ptr<btCollisionShape> temporary;
    const btCollisionShape* shape = state_->shape.get();
    // The stored shape only fits the scale it was built for. Otherwise a temporary one is measured
    // and freed on return, leaving the stored shape untouched.
    if (!shape || state_->builtScale != scale) {
        temporary = buildShape(scale);
        shape = temporary.get();
    }
    btVector3 lo, hi;
    shape->getAabb(detail::colliderPose(*this), lo, hi);
    return Bounds{detail::toGlm(lo), detail::toGlm(hi)};
}

glm::quat Collider::shapeRotation() const {
    return transform().rotation();
}

void Collider::onEnable() {
    if (state_->world) return;
    // With no PhysicsWorld system the collider simply stays unregistered.
    if (auto* physics = engine().system<PhysicsWorld>()) Access::impl(*physics).addCollider(*this);
}

void Collider::onDisable() {
    if (state_->world) state_->world->removeCollider(*this);
}

void Collider::onDestroy() {
    if (state_->world) state_->world->removeCollider(*this);
}

namespace detail {

btTransform colliderPose(const Collider& c) {
    const Transform& t = c.transform();
    // The character controller stands upright on its origin; other shapes turn and
    // stretch with their object.
    const glm::vec3 origin =
        Access::standsAlone(c) ? t.position() + c.center() : t.transformPoint(c.center());
    return makePose(origin, Access::shapeRotation(c));
}

btTransform bodyPose(const Rigidbody& r) {
    // Scale is left out, since a btTransform pose here carries only position and rotation.
    return makePose(r.transform().position(), r.transform().rotation());
}

} // namespace detail
} // namespace engine
