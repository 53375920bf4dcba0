#pragma once
// What one pass draws, worked out on the CPU: the renderers that survive culling, sorted
// (opaque by material and mesh so equal ones merge into one instanced draw; transparent
// back to front), with the per-instance data of merged renderers packed for upload.
// Equal means drawn the same: meshes of identical data and materials of identical
// settings count as one, and the shadow pass, which writes depth alone, merges by mesh.
// Small opaque pieces of one look whose meshes differ (a cricketer's limbs, head and
// kit) go further: their vertices are moved into the world on the CPU and drawn in one
// call, where instancing would take one call per mesh.
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// One instanced draw call.
struct DrawBatch {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    bool receiveShadows = true;
    // Drawn through a mirroring transform (a negative scale): its triangles run the other
    // way round on screen, so the front face flips for this batch.
    bool mirrored = false;
    // Merged MeshRenderers: `count` instances at `streamOffset` bytes of the pass's
    // instance stream, drawn with an identity model matrix.
    std::size_t streamOffset = 0;
    // An InstancedMeshRenderer: its own buffer, drawn with its object's matrix.
    InstancedMeshRenderer* instanced = nullptr;
    glm::mat4 model{1.0f};
    std::size_t count = 0;
    // Small pieces merged in world space: `indexCount` indices from `firstIndex` of the
    // pass's merged streams, drawn once with no instance data (`mesh` is the first piece's).
    bool merged = false;
    std::size_t firstIndex = 0, indexCount = 0;
};

// The frame's renderers, looked up once and shared by every pass.
struct SceneRenderers {
    std::vector<MeshRenderer*> meshes;
    std::vector<InstancedMeshRenderer*> instanced;
};

class DrawList {
  public:
    enum class Pass { Camera, Shadow };

    // Culls and sorts for a view. The shadow pass takes only shadow casters, and no
    // transparent ones. `pixelsPerUnit` is how many pixels one world unit at distance 1
    // takes on screen (0: no far meshes, except in the shadow pass, which always takes
    // them).
    void build(const SceneRenderers& scene, const Frustum& frustum, const glm::vec3& eye,
               std::uint32_t layerMask, Pass pass, float pixelsPerUnit = 0.0f);

    const std::vector<DrawBatch>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& transparent() const { return transparent_; }
    const std::vector<unsigned char>& instanceStream() const { return stream_; }
    const std::vector<Mesh::PackedVertex>& mergedVertices() const { return mergedVertices_; }
    const std::vector<std::uint32_t>& mergedIndices() const { return mergedIndices_; }

    // Pieces of up to this many vertices may merge.
    static constexpr std::size_t kMergeVertices = 512;
    int visible() const { return visible_; }
    int culled() const { return culled_; }

  private:
    struct Item {
        MeshRenderer* single = nullptr;
        InstancedMeshRenderer* instanced = nullptr;
        Mesh* mesh = nullptr;
        Material* material = nullptr;
        bool receiveShadows = true;
        bool mirrored = false;
        float distance = 0.0f;
    };
    // Consecutive equal single renderers share one batch; for a depth-only pass, equal
    // meshes are enough. With `mayMerge`, small pieces of one look that would take more
    // than one batch merge into one.
    void emit(const std::vector<Item>& items, std::vector<DrawBatch>& out, bool depthOnly,
              bool mayMerge);
    void emitEach(const Item& item, std::vector<DrawBatch>& out, bool depthOnly);
    static bool mergeable(const Item& item);
    void appendMerged(const Item& item, DrawBatch& batch);

    struct Look {
        Material* material;
        Material* shared; // the earliest-made material that looks the same
    };
    void shareLooks();

    std::vector<Item> opaqueItems_, transparentItems_;
    std::vector<Look> looks_;
    std::unordered_multimap<std::size_t, Material*> lookGroups_; // the distinct looks so far
    std::vector<DrawBatch> opaque_, transparent_;
    std::vector<unsigned char> stream_;
    std::vector<Mesh::PackedVertex> mergedVertices_;
    std::vector<std::uint32_t> mergedIndices_;
    int visible_ = 0, culled_ = 0;
};

} // namespace engine
