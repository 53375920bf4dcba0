#pragma once
// The transforms an Animation's curves drive, found once by path and re-checked each
// frame at the cost of a pointer compare per bone. A bone is looked up again only when
// it is no longer where it was (its object was destroyed, moved or reordered); a missing
// bone is looked for again when its parent's child count changes. Renaming a bone in
// place is not noticed: call Animation::rebind().
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

class BoneBindings {
  public:
    // The bone at `path` below the root ("" is the root itself), adding the bones on
    // the way; the same path always gives the same index.
    int bind(std::string_view path);
    std::size_t size() const { return nodes_.size(); }
    const std::string& path(int bone) const { return nodes_[static_cast<std::size_t>(bone)].path; }

    // Brings every cached transform up to date with the hierarchy below `root`.
    void refresh(Transform& root);
    // Forgets every cached transform (the next refresh looks them all up).
    void invalidate();
    // None while the bone is missing.
    Transform* transform(int bone) const {
        return nodes_[static_cast<std::size_t>(bone)].transform;
    }

  private:
    struct Node {
        std::string name; // the last path segment
        std::string path;
        int parent = -1;
        Transform* transform = nullptr;
        std::size_t indexInParent = 0;
        // Where a missing bone was last looked for, and how many children it had then.
        const Transform* searchedIn = nullptr;
        std::size_t searchedChildCount = 0;
        bool reportedMissing = false;
    };
    std::vector<Node> nodes_;
};

} // namespace engine
