/*
 * Holds one object of a World: a transform, the components it owns, and the flags that decide
 * whether they run. Components enter through addComponent, and the lookups find them again by type
 * on the object, below it or above it. World sets the destroyed flags and frees the memory later,
 * so the lookups skip components that are marked but still in the list.
 */
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class GameObject {
  public:
    GameObject(World& world, std::string name, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0; // 0-31

    World& world() const { return world_; }
    std::uint64_t id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Kept across scene loads (the game manager's object).
    bool persistent() const { return persistent_; }
    // Scene loading asks this of root objects only: a persistent child still goes when its root is
    // destroyed.
    void setPersistent(bool persistent) { persistent_ = persistent; }
    bool destroyed() const { return destroyed_; }
    bool compareTag(std::string_view t) const { return tag == t; }

    // On an active object awake and, if enabled, onEnable have already run when this returns, so
    // values either one needs must go in as constructor arguments. On an inactive object both wait
    // for activation.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // Matches by dynamic_cast, so T may be a base class; the component attached first wins.
    // Disabled components count too.
    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().template getComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    // Appends to out without clearing it, this object first and then each child's subtree in
    // order.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().getComponentsInChildren(out, includeInactive);
    }
    // Starts at this object and ignores whether it or its parents are active.
    template <class T> T* getComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().template getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> component);
    void propagateActive(bool wasActive);

    World& world_;
    std::uint64_t id_;
    // Declared before components_ and so destroyed after them: a component's destructor can still
    // reach the transform.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    // activeInHierarchy() as last walked, and the hierarchy change count it was walked at.
    mutable std::uint64_t activeWalkedAt_ = 0;
    mutable bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
};

} // namespace engine
