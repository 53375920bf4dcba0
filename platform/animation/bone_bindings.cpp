/*
 * Turns curve paths into a flat list of bones and keeps each one tied to its transform. Binding
 * adds a bone for each missing path segment, parents first, and that order lets a refresh resolve
 * the list in a single pass. A refresh keeps links that still hold and searches by name only where
 * one broke or the surroundings changed.
 */
#include "platform/animation/bone_bindings.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace engine {

int BoneBindings::bind(std::string_view path) {
    // Bone 0 is the root, with an empty path. Only refresh() gives it a transform.
    if (nodes_.empty()) nodes_.push_back(Node{});
    int parent = 0;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        // The whole path up to this segment identifies a bone, so equal names under different
        // parents stay apart. "Hips/Spine" first adds "Hips" as bone 1, then "Hips/Spine" as bone
        // 2 with parent 1, and returns 2.
        const std::string_view prefix = path.substr(0, slash);
        int found = -1;
        for (std::size_t i = 1; i < nodes_.size(); ++i)
            if (nodes_[i].path == prefix) found = static_cast<int>(i);
        if (found < 0) {
            Node node;
            node.name = std::string(path.substr(start, slash - start));
            node.path = std::string(prefix);
            node.parent = parent;
            nodes_.push_back(std::move(node));
            found = static_cast<int>(nodes_.size()) - 1;
        }
        parent = found;
        start = slash + 1;
    }
    return parent;
}

void BoneBindings::refresh(Transform& root) {
    if (nodes_.empty()) return;
    nodes_[0].transform = &root;
    // Parents come before their children, so one pass settles every bone.
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        Transform* parent = nodes_[static_cast<std::size_t>(node.parent)].transform;
        if (!parent) {
            node.transform = nullptr;
            // Forgetting the last search makes the bone be looked for afresh once its parent is
            // back.
            node.searchedIn = nullptr;
            continue;
        }
        // Compared as pointers only: a destroyed child is gone from its parent's list.
        if (node.transform && parent->child(node.indexInParent) == node.transform) continue;
        // Already searched for under this parent with the same number of children, so the name
        // comparison is not repeated every frame.
        if (!node.transform && node.searchedIn == parent &&
            node.searchedChildCount == parent->childCount())
            continue;
        node.transform = nullptr;
        node.searchedIn = parent;
        node.searchedChildCount = parent->childCount();
        for (std::size_t k = 0; k < parent->childCount(); ++k) {
            Transform* child = parent->child(k);
            if (child->gameObject().name == node.name) {
                node.transform = child;
                node.indexInParent = k;
                break;
            }
        }
        // Warned about once per bone, even after invalidate(). Bones below a missing one never get
        // here, so one gap gives one warning.
        if (!node.transform && !node.reportedMissing) {
            node.reportedMissing = true;
            log::warn("animation on ", root.gameObject().name, ": no transform \"", node.path,
                      "\" below it; its curves are skipped");
        }
    }
}

void BoneBindings::invalidate() {
    for (Node& node : nodes_) {
        node.transform = nullptr;
        node.searchedIn = nullptr;
    }
}

} // namespace engine
