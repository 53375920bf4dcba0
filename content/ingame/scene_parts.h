#pragma once
// Small builders the match scene's pieces share: named objects, colliders and trigger
// volumes, flat marks on the grass. Physics and render types stay behind these calls, so a
// piece that needs both includes neither.
#include <glm/glm.hpp>

#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
class MeshRenderer;
} // namespace engine

namespace content::ingame {

engine::GameObject& place(engine::World& world, std::string name, const glm::vec3& position,
                          engine::Transform* parent = nullptr);
// An object named and tagged the same, as the game's look-ups expect.
engine::GameObject& placeTagged(engine::World& world, const std::string& nameAndTag,
                                const glm::vec3& position, engine::Transform* parent = nullptr);

// Colliders (scene_physics.cpp). Sizes in the object's local units; `center` local.
void addBoxCollider(engine::GameObject& object, const glm::vec3& size, bool trigger,
                    const glm::vec3& center = glm::vec3(0), bool enabled = true);
void addBoxTrigger(engine::GameObject& object, const glm::vec3& size);
void addSphereTrigger(engine::GameObject& object, float radius);
void addSphereCollider(engine::GameObject& object, float radius);
// Upright capsule standing on the object's origin.
void addCapsuleCollider(engine::GameObject& object, float radius, float height, bool trigger);
// A body moved by its transform (animation or code), not by forces.
void addKinematicBody(engine::GameObject& object, float mass);

// Marks (scene_visuals.cpp): unlit, no shadows cast or received.
engine::MeshRenderer& addGroundMark(engine::GameObject& object, const glm::vec2& size,
                                    const glm::vec4& color);
engine::MeshRenderer& addGroundRing(engine::GameObject& object, float innerRadius,
                                    float outerRadius, const glm::vec4& color);

} // namespace content::ingame
