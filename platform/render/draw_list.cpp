#include "platform/render/draw_list.h"

#include "platform/scene/game_object.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace engine {
namespace {

// A layer outside 0 to 31 has no bit in the mask and passes whatever the mask is; testing the
// range first also keeps the shift defined. Layer 3 with mask 8 passes, since 8 >> 3 is 1.
bool onLayer(const Component& c, std::uint32_t mask) {
    const int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (mask >> layer) & 1u;
}

} // namespace

void DrawList::build(const SceneRenderers& scene, const Frustum& frustum, const glm::vec3& eye,
                     std::uint32_t layerMask, Pass pass, float pixelsPerUnit) {
    opaqueItems_.clear();
    transparentItems_.clear();
    opaque_.clear();
    transparent_.clear();
    stream_.clear();
    mergedVertices_.clear();
    mergedIndices_.clear();
    visible_ = culled_ = 0;
    const bool shadow = pass == Pass::Shadow;

    auto consider = [&](Item item, const Component& c, bool casts, const BoundingSphere& bounds) {
        if (!c.enabled() || !item.mesh || !item.material || !onLayer(c, layerMask)) return;
        if (shadow && (!casts || item.material->transparent())) return;
        if (!frustum.intersectsSphere(bounds.center, bounds.radius)) {
            ++culled_;
            return;
        }
        ++visible_;
        item.distance = glm::length(bounds.center - eye);
        item.mirrored = glm::determinant(glm::mat3(c.transform().localToWorld())) < 0.0f;
        (item.material->transparent() ? transparentItems_ : opaqueItems_).push_back(item);
    };
    for (MeshRenderer* r : scene.meshes) {
        const BoundingSphere bounds = r->worldBounds();
        Mesh* mesh = r->mesh.get();
        if (r->farMesh &&
            (shadow || (pixelsPerUnit > 0.0f &&
                        r->farSize * pixelsPerUnit <
                            MeshRenderer::kFarPixels * glm::length(bounds.center - eye))))
            mesh = r->farMesh.get();
        consider({r, nullptr, mesh, r->material.get(), r->receiveShadows}, *r, r->castShadows,
                 bounds);
    }
    for (InstancedMeshRenderer* r : scene.instanced)
        if (r->count() > 0)
            consider({nullptr, r, r->mesh.get(), r->material.get(), r->receiveShadows}, *r,
                     r->castShadows, r->worldBounds());

    if (shadow) {
        // Depth alone: the look of a caster and its winding (both faces are drawn) do not
        // matter, so every caster of one geometry joins one draw.
        std::stable_sort(opaqueItems_.begin(), opaqueItems_.end(),
                         [](const Item& a, const Item& b) {
                             return std::make_tuple(a.mesh->geometry(), a.mesh->serial()) <
                                    std::make_tuple(b.mesh->geometry(), b.mesh->serial());
                         });
    } else {
        shareLooks();
        std::stable_sort(
            opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
                // Creation order, not addresses: the same scene draws in the
                // same order every run, so surfaces at equal depth always
                // resolve the same way.
                return std::make_tuple(a.material->queue(), a.material->serial, a.receiveShadows,
                                       a.mesh->geometry(), a.mirrored, a.mesh->serial()) <
                       std::make_tuple(b.material->queue(), b.material->serial, b.receiveShadows,
                                       b.mesh->geometry(), b.mirrored, b.mesh->serial());
            });
    }
    std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                     [](const Item& a, const Item& b) {
                         if (a.material->queue() != b.material->queue())
                             return a.material->queue() < b.material->queue();
                         return a.distance > b.distance;
                     });
    emit(opaqueItems_, opaque_, shadow, true);
    // Back to front matters more than merging; only neighbours in that order merge.
    emit(transparentItems_, transparent_, false, false);
}

void DrawList::shareLooks() {
    // Materials made separately but set up alike draw as one: each item takes the
    // earliest-made material that looks like its own.
    looks_.clear();
    for (const std::vector<Item>* items : {&opaqueItems_, &transparentItems_})
        for (const Item& item : *items)
            looks_.push_back({item.material, item.material});
    std::sort(looks_.begin(), looks_.end(),
              [](const Look& a, const Look& b) { return a.material->serial < b.material->serial; });
    // unique drops only adjacent repeats, so it relies on the sort by serial.
    looks_.erase(std::unique(looks_.begin(), looks_.end(),
                             [](const Look& a, const Look& b) { return a.material == b.material; }),
                 looks_.end());
    // Only materials of one colour and picture can look alike: compare within those.
    lookGroups_.clear();
    // Looks are visited in serial order, so the first material stored for a look is its
    // earliest-made one.
    for (Look& look : looks_) {
        const Material& m = *look.material;
        // The key may use only settings that sameLook compares, or equal looks could land in
        // different groups. A collision costs just an extra comparison.
        const auto key = std::hash<const void*>()(m.texture.get()) ^
                         std::hash<float>()(m.color.r) * 3 ^ std::hash<float>()(m.color.g) * 5 ^
                         std::hash<float>()(m.color.b) * 7 ^ std::hash<float>()(m.color.a) * 11;
        const auto [first, last] = lookGroups_.equal_range(key);
        for (auto it = first; it != last; ++it)
            if (sameLook(*it->second, m)) {
                look.shared = it->second;
                break;
            }
        if (look.shared == look.material) lookGroups_.emplace(key, look.material);
    }
    for (std::vector<Item>* items : {&opaqueItems_, &transparentItems_})
        for (Item& item : *items) {
            const auto it = std::lower_bound(
                looks_.begin(), looks_.end(), item.material->serial,
                [](const Look& l, std::uint64_t serial) { return l.material->serial < serial; });
            // Copying a Material copies its serial too, so the search can land on another
            // material; the pointer check then leaves the item with its own.
            if (it != looks_.end() && it->material == item.material) item.material = it->shared;
        }
}

bool DrawList::mergeable(const Item& item) {
    return item.single && item.mesh->vertexCount() <= kMergeVertices;
}

void DrawList::emit(const std::vector<Item>& items, std::vector<DrawBatch>& out, bool depthOnly,
                    bool mayMerge) {
    for (std::size_t begin = 0; begin < items.size();) {
        // The run drawn with one look (for depth alone, every item).
        std::size_t end = begin + 1;
        while (end < items.size() &&
               (depthOnly || (items[end].material == items[begin].material &&
                              items[end].receiveShadows == items[begin].receiveShadows)))
            ++end;
        // How many instanced batches its small pieces would take.
        int batches = 0;
        const Item* last = nullptr;
        for (std::size_t i = begin; i < end && mayMerge; ++i) {
            const Item& item = items[i];
            if (!mergeable(item)) continue;
            if (!last || last->mesh->geometry() != item.mesh->geometry() ||
                (!depthOnly && last->mirrored != item.mirrored))
                ++batches;
            last = &item;
        }
        if (batches >= 2) {
            DrawBatch merged;
            merged.merged = true;
            merged.material = items[begin].material;
            merged.receiveShadows = items[begin].receiveShadows;
            merged.firstIndex = mergedIndices_.size();
            merged.count = 1;
            for (std::size_t i = begin; i < end; ++i)
                if (mergeable(items[i])) {
                    if (!merged.mesh) merged.mesh = items[i].mesh;
                    appendMerged(items[i], merged);
                }
            out.push_back(merged);
        }
        for (std::size_t i = begin; i < end; ++i)
            if (batches < 2 || !mergeable(items[i])) emitEach(items[i], out, depthOnly);
        begin = end;
    }
}

void DrawList::appendMerged(const Item& item, DrawBatch& batch) {
    const MeshData& data = item.mesh->data();
    const glm::mat4& model = item.single->localToWorld();
    const glm::mat3 m(model);
    // As the vertex shader does: the inverse transpose of rotation and scale.
    const glm::vec3 invScale2 =
        1.0f / glm::vec3(glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2]));
    const glm::vec4 tint = item.single->tint;
    const auto base = static_cast<std::uint32_t>(mergedVertices_.size());
    mergedVertices_.resize(mergedVertices_.size() + data.positions.size());
    Mesh::PackedVertex* out = mergedVertices_.data() + base;
    for (std::size_t v = 0; v < data.positions.size(); ++v, ++out) {
        out->position = glm::vec3(model * glm::vec4(data.positions[v], 1.0f));
        out->normal = m * (data.normals[v] * invScale2);
        out->uv = data.uvs.empty() ? glm::vec2(0.0f) : data.uvs[v];
        const glm::vec4 c = (data.colors.empty() ? glm::vec4(1.0f) : data.colors[v]) * tint;
        for (int k = 0; k < 4; ++k)
            out->color[k] = Mesh::toByte(c[k]);
    }
    // Through a mirror the triangles would wind the other way round on screen: turn them
    // back, so the merged draw keeps one front face.
    const std::size_t at = mergedIndices_.size();
    mergedIndices_.resize(at + data.indices.size());
    std::uint32_t* idx = mergedIndices_.data() + at;
    for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        idx[t] = base + data.indices[t];
        idx[t + 1] = base + data.indices[item.mirrored ? t + 2 : t + 1];
        idx[t + 2] = base + data.indices[item.mirrored ? t + 1 : t + 2];
    }
    batch.indexCount += data.indices.size();
}

void DrawList::emitEach(const Item& item, std::vector<DrawBatch>& out, bool depthOnly) {
    if (item.instanced) {
        DrawBatch b;
        b.mesh = item.mesh;
        b.material = item.material;
        b.receiveShadows = item.receiveShadows;
        b.mirrored = item.mirrored;
        b.instanced = item.instanced;
        b.model = item.instanced->transform().localToWorld();
        b.count = item.instanced->count();
        out.push_back(b);
        return;
    }
    const bool joins = !out.empty() && !out.back().instanced && !out.back().merged &&
                       out.back().mesh->geometry() == item.mesh->geometry() &&
                       (depthOnly || (out.back().material == item.material &&
                                      out.back().receiveShadows == item.receiveShadows &&
                                      out.back().mirrored == item.mirrored));
    if (!joins) {
        DrawBatch b;
        b.mesh = item.mesh;
        b.material = item.material;
        b.receiveShadows = item.receiveShadows;
        b.mirrored = item.mirrored;
        b.streamOffset = stream_.size();
        out.push_back(b);
    }
    const std::size_t at = stream_.size();
    stream_.resize(at + InstancedMeshRenderer::kStride);
    packInstance(item.single->localToWorld(), item.single->tint, stream_.data() + at);
    ++out.back().count;
}

} // namespace engine
