#include "platform/render/draw_list.h"

#include "platform/scene/game_object.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

bool onLayer(const Component& c, std::uint32_t mask) {
    const int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (mask >> layer) & 1u;
}

} // namespace

void DrawList::build(const SceneRenderers& scene, const Frustum& frustum, const glm::vec3& eye,
                     std::uint32_t layerMask, Pass pass) {
    opaqueItems_.clear();
    transparentItems_.clear();
    opaque_.clear();
    transparent_.clear();
    stream_.clear();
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
    for (MeshRenderer* r : scene.meshes)
        consider({r, nullptr, r->mesh.get(), r->material.get(), r->receiveShadows}, *r,
                 r->castShadows, r->worldBounds());
    for (InstancedMeshRenderer* r : scene.instanced)
        if (r->count() > 0)
            consider({nullptr, r, r->mesh.get(), r->material.get(), r->receiveShadows}, *r,
                     r->castShadows, r->worldBounds());

    std::stable_sort(opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
        // Creation order, not addresses: the same scene draws in the same order every run,
        // so surfaces at equal depth always resolve the same way.
        return std::make_tuple(a.material->queue(), a.material->serial, a.mesh->serial(),
                               a.receiveShadows, a.mirrored) <
               std::make_tuple(b.material->queue(), b.material->serial, b.mesh->serial(),
                               b.receiveShadows, b.mirrored);
    });
    std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                     [](const Item& a, const Item& b) {
                         if (a.material->queue() != b.material->queue())
                             return a.material->queue() < b.material->queue();
                         return a.distance > b.distance;
                     });
    emit(opaqueItems_, opaque_);
    // Back to front matters more than merging; only neighbours in that order merge.
    emit(transparentItems_, transparent_);
}

void DrawList::emit(const std::vector<Item>& items, std::vector<DrawBatch>& out) {
    for (const Item& item : items) {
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
            continue;
        }
        const bool joins = !out.empty() && !out.back().instanced && out.back().mesh == item.mesh &&
                           out.back().material == item.material &&
                           out.back().receiveShadows == item.receiveShadows &&
                           out.back().mirrored == item.mirrored;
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
}

} // namespace engine
