#pragma once
// Components that put meshes on screen. A MeshRenderer draws one mesh with its object's
// transform; renderers sharing a mesh and a material are drawn in one instanced call.
// An InstancedMeshRenderer draws many copies of one mesh (the crowd in a stand), each
// with its own transform and colour, relative to its object, in one call.
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A sphere around what a renderer draws, in world space, for culling.
struct BoundingSphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    glm::vec4 tint{1.0f}; // multiplies the material colour for this object only
    bool castShadows = true;
    bool receiveShadows = true;
    // A coarser copy of `mesh` for when the thing it belongs to is small on screen: drawn
    // when `farSize` world units (a whole cricketer's height, not the piece's) would take
    // fewer than kFarPixels at the piece's distance, and always for its shadow.
    MeshPtr farMesh;
    float farSize = 0.0f;
    static constexpr float kFarPixels = 110.0f;

    const glm::mat4& localToWorld() const;
    BoundingSphere worldBounds() const;
};

struct MeshInstance {
    glm::mat4 transform{1.0f}; // relative to the renderer's object
    glm::vec4 color{1.0f};
};

class InstancedMeshRenderer : public Component {
  public:
    InstancedMeshRenderer() = default;
    InstancedMeshRenderer(MeshPtr mesh, MaterialPtr material)
        : mesh(std::move(mesh)), material(std::move(material)) {}
    ~InstancedMeshRenderer() override;

    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = false;
    bool receiveShadows = true;

    void add(const glm::mat4& transform, const glm::vec4& color = glm::vec4(1.0f));
    void set(std::size_t index, const MeshInstance& instance);
    void clear();
    const std::vector<MeshInstance>& instances() const { return instances_; }
    std::size_t count() const { return instances_.size(); }

    BoundingSphere worldBounds() const;
    // Binds the instance buffer, uploading it after a change. Needs a GL context.
    unsigned instanceBuffer();

    // The per-instance vertex layout: the transform's 4 columns, then RGBA bytes.
    static constexpr int kStride = 68;

  private:
    void refreshLocalBounds() const;

    std::vector<MeshInstance> instances_;
    unsigned buffer_ = 0;
    bool dirty_ = true;
    mutable bool boundsDirty_ = true;
    mutable BoundingSphere localBounds_;
};

// Packs an instance into the layout above (kStride bytes at `out`).
void packInstance(const glm::mat4& transform, const glm::vec4& color, unsigned char* out);

} // namespace engine
