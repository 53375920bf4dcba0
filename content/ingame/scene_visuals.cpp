/*
 * Turns flat shapes into unlit marks. The two public functions choose the geometry and hand it to
 * addMark(), which makes a new material and mesh on each call, so recolouring one mark leaves the
 * others alone.
 */
#include "content/ingame/scene_parts.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/game_object.h"

namespace content::ingame {
namespace {

engine::MeshRenderer& addMark(engine::GameObject& object, engine::MeshData data, const char* name,
                              const glm::vec4& color) {
    auto material = engine::makeMaterial(color, false);
    // Only a see-through colour gets alpha blending: 0.5 blends, 1 keeps the material's default
    // mode. The choice is made once, so fading an opaque mark later needs the blend mode set as
    // well.
    if (color.a < 1.0f) material->blend = engine::BlendMode::Alpha;
    auto& renderer = object.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(std::move(data), name), material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return renderer;
}

} // namespace

engine::MeshRenderer& addGroundMark(engine::GameObject& object, const glm::vec2& size,
                                    const glm::vec4& color) {
    return addMark(object, engine::shapes::plane(size), "ground mark", color);
}

engine::MeshRenderer& addGroundRing(engine::GameObject& object, float innerRadius,
                                    float outerRadius, const glm::vec4& color) {
    return addMark(object, engine::shapes::ring(innerRadius, outerRadius, 96), "ground ring",
                   color);
}

} // namespace content::ingame
