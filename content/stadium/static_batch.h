#pragma once
// Collects a ground's static pieces by material and hands each material's pieces to one
// merged mesh, so a stand full of parts costs one draw call rather than one per part.
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace content {

class StaticBatch {
  public:
    // Adds `data` moved by `at`, coloured `color` (its vertex colours are replaced).
    void add(const engine::MaterialPtr& material, engine::MeshData data, const glm::mat4& at,
             const glm::vec4& color);
    // Adds `data` moved by `at`, keeping its own vertex colours.
    void add(const engine::MaterialPtr& material, const engine::MeshData& data,
             const glm::mat4& at = glm::mat4(1.0f));

    // One object per material below `parent`, named `name` followed by the material's
    // name (just `name` for an unnamed material), each on `layer` (-1: the default one);
    // nothing for a batch with no pieces. Returns the first object made, or none.
    engine::GameObject* build(engine::World& world, engine::Transform& parent,
                              const std::string& name, bool castShadows = true,
                              int layer = -1) const;
    bool empty() const { return parts_.empty(); }

  private:
    struct Part {
        engine::MaterialPtr material;
        engine::MeshData data;
    };
    Part& partFor(const engine::MaterialPtr& material);
    std::vector<Part> parts_;
};

} // namespace content
