/*
 * Keeps a GameObject's active state and turns changes of it into component callbacks. setActive
 * flips the object's own flag and bumps the shared hierarchy count, which voids each cached
 * activeInHierarchy(); propagateActive then compares the old and new effective state and carries
 * the change down the tree. attach gives a new component its owner and id before its first
 * callback.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name_, std::uint64_t id)
    : name(std::move(name_)), world_(world), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // Every component's every phase asks this; the walk up runs only after a change.
    if (activeWalkedAt_ == detail::hierarchyChanges) return activeInHierarchy_;
    bool active = true;
    for (const Transform* t = &transform_; t && active; t = t->parent())
        active = t->gameObject().active_;
    activeWalkedAt_ = detail::hierarchyChanges;
    activeInHierarchy_ = active;
    return active;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    // Taken before the flag flips, since propagateActive can only work out the new state.
    const bool was = activeInHierarchy();
    active_ = active;
    ++detail::hierarchyChanges;
    propagateActive(was);
}

// Components wake on the first activation and hear onEnable / onDisable on each change.
void GameObject::propagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now && !c->awoken_) {
            c->awoken_ = true;
            c->awake();
            if (c->enabled_) c->onEnable();
        } else if (c->enabled_ && c->awoken_) {
            if (now)
                c->onEnable();
            else
                c->onDisable();
        }
    }
    for (Transform* child : transform_.children()) {
        GameObject& go = child->gameObject();
        // A child switched off by itself was inactive before and stays so, so its subtree hears
        // nothing. An active child shared this object's old state, so wasActive is right for it
        // too.
        if (go.active_) go.propagateActive(wasActive);
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    world_.registerComponent(*c);
    if (activeInHierarchy()) {
        c->awoken_ = true;
        c->awake();
        // awake may have destroyed the component, so destroyed_ is looked at again.
        if (c->enabled_ && !c->destroyed_) c->onEnable();
    }
}

} // namespace engine
