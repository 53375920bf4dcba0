#pragma once
// The shape of an object for the physics world. A collider on an object with a Rigidbody
// (or under one, on a child object) moves with that body; a collider with no body above it
// is static scenery, teleported when its Transform is moved. The collider's layer is its
// object's layer, its tag the object's tag.
//
// A trigger collider does not collide: it reports onTriggerEnter/Stay/Exit when another
// collider overlaps it, as long as one of the two moves with a Rigidbody or is a
// CharacterController. A disabled or destroyed collider drops out at once: it raises no
// callback at all from then on, not even an exit (on either side).
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace detail {
struct Access;
struct ColliderState;
} // namespace detail

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    // Offset of the shape in the object's local space (scaled with it).
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);

    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& material);

    // The body this collider moves with: on its object or the nearest one above it.
    Rigidbody* attachedRigidbody() const;
    int layer() const;
    const std::string& tag() const;

    // The world-space box around the shape where the Transform puts it now.
    Bounds bounds() const;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

  protected:
    // The Bullet shape at the given world scale, centred on the collider's origin.
    virtual std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const = 0;
    // The shape's orientation in the world (the character controller stays upright).
    virtual glm::quat shapeRotation() const;
    // True for colliders that never join a Rigidbody (the character controller).
    virtual bool standsAlone() const { return false; }
    // A size or orientation setting changed: rebuild the shape.
    void shapeChanged();

  private:
    friend struct detail::Access;
    std::unique_ptr<detail::ColliderState> state_;
    glm::vec3 center_{0.0f};
    PhysicMaterial material_;
    bool trigger_ = false;
};

} // namespace engine
