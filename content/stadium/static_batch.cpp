/*
 * Groups mesh pieces by material and turns each group into a single drawn object. Pieces are
 * appended, already moved, through add(); build() then makes the objects and leaves the batch
 * unchanged, so a piece has to be added before build() to be drawn.
 */
#include "content/stadium/static_batch.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace content {

StaticBatch::Part& StaticBatch::partFor(const engine::MaterialPtr& material) {
    for (Part& part : parts_)
        if (part.material == material) return part;
    // The returned reference lasts only until the next new material, as push_back may move the
    // parts.
    parts_.push_back({material, {}});
    return parts_.back();
}

void StaticBatch::add(const engine::MaterialPtr& material, engine::MeshData data,
                      const glm::mat4& at, const glm::vec4& color) {
    // `data` is the function's own copy, so recolouring leaves the caller's mesh alone.
    data.setColor(color);
    add(material, data, at);
}

void StaticBatch::add(const engine::MaterialPtr& material, const engine::MeshData& data,
                      const glm::mat4& at) {
    Part& part = partFor(material);
    if (!data.normals.empty()) {
        part.data.append(data, at);
        return;
    }
    // A piece without normals would leave the merged normals short of the positions.
    engine::MeshData piece = data;
    piece.computeNormals();
    part.data.append(piece, at);
}

engine::GameObject* StaticBatch::build(engine::World& world, engine::Transform& parent,
                                       const std::string& name, bool castShadows, int layer) const {
    engine::GameObject* first = nullptr;
    for (const Part& part : parts_) {
        if (part.data.positions.empty()) continue;
        const std::string label =
            part.material->name.empty() ? name : name + " " + part.material->name;
        engine::GameObject& object = world.createObject(label, &parent);
        auto& renderer = object.addComponent<engine::MeshRenderer>(
            engine::Mesh::create(part.data, label), part.material);
        renderer.castShadows = castShadows;
        if (layer >= 0) object.layer = layer;
        // Parts keep the order in which their materials were first added, so this is the earliest
        // one that has any positions.
        if (!first) first = &object;
    }
    return first;
}

} // namespace content
