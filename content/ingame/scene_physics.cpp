/*
 * Creates named objects in a world and fits them with colliders or a body through thin wrappers
 * round the component calls. placeTagged() builds on place() and addBoxTrigger() on
 * addBoxCollider(), so a change to either base reaches its wrapper too. Objects come back by
 * reference, ready for the next call.
 */
#include "content/ingame/scene_parts.h"

#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace content::ingame {

engine::GameObject& place(engine::World& world, std::string name, const glm::vec3& position,
                          engine::Transform* parent) {
    engine::GameObject& object = world.createObject(std::move(name), parent);
    // Relative to the parent when one is given, otherwise to the world.
    object.transform().setLocalPosition(position);
    return object;
}

engine::GameObject& placeTagged(engine::World& world, const std::string& nameAndTag,
                                const glm::vec3& position, engine::Transform* parent) {
    engine::GameObject& object = place(world, nameAndTag, position, parent);
    object.tag = nameAndTag;
    return object;
}

void addBoxCollider(engine::GameObject& object, const glm::vec3& size, bool trigger,
                    const glm::vec3& center, bool enabled) {
    auto& box = object.addComponent<engine::BoxCollider>(size);
    box.setCenter(center);
    box.setTrigger(trigger);
    // A disabled box stays attached, so it can be switched on later without being rebuilt.
    box.setEnabled(enabled);
}

void addBoxTrigger(engine::GameObject& object, const glm::vec3& size) {
    addBoxCollider(object, size, true);
}

void addSphereTrigger(engine::GameObject& object, float radius) {
    object.addComponent<engine::SphereCollider>(radius).setTrigger(true);
}

void addSphereCollider(engine::GameObject& object, float radius) {
    object.addComponent<engine::SphereCollider>(radius);
}

void addCapsuleCollider(engine::GameObject& object, float radius, float height, bool trigger) {
    auto& capsule = object.addComponent<engine::CapsuleCollider>(radius, height);
    // Raising the centre by half the height puts the foot on the origin: a height of 1.8 gives a
    // centre at 0.9.
    capsule.setCenter({0, height * 0.5f, 0});
    capsule.setTrigger(trigger);
}

void addKinematicBody(engine::GameObject& object, float mass) {
    object.addComponent<engine::Rigidbody>(mass).setKinematic(true);
}

} // namespace content::ingame
