#pragma once
// Every live GameObject, the registered scenes, and the per-phase component walk.
// Destruction and scene loads take effect at the end of the frame.
#include "platform/scene/game_object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;

class World {
  public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(Engine& engine);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Engine& engine() const { return engine_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Marks the object (and its children) destroyed now; it goes at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Runs the end-of-frame removal right away (tests and shutdown).
    void flushDestroyed();

    // Lookups see only live, active objects unless asked otherwise.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const;

    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c);
                t && !c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy()))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c);
                t && !c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy()))
                out.push_back(t);
        return out;
    }
    // The one live instance of a class, as the game's singletons reach it: the cached
    // instance while it lives (active or not), else the first live, active component of
    // that class (or a subclass), cached for next time. The cache goes with the world.
    template <class T> T* sharedInstance() {
        std::uint64_t& id = sharedInstances_[std::type_index(typeid(T))];
        if (id != 0)
            if (T* live = dynamic_cast<T*>(componentById(id))) return live;
        T* found = findObjectOfType<T>();
        id = found ? found->instanceId() : 0;
        return found;
    }
    // Forgets the cached instance of T: the next call searches again.
    template <class T> void forgetSharedInstance() {
        sharedInstances_.erase(std::type_index(typeid(T)));
    }

    // Live and not destroyed.
    bool alive(std::uint64_t componentId) const;
    Component* componentById(std::uint64_t componentId) const;

    // Scenes.
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Deferred to the end of the frame: every object not marked persistent is destroyed,
    // then the scene's builder runs.
    void loadScene(const std::string& name);
    // Immediately (start-up and tests).
    void loadSceneNow(const std::string& name);
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    const std::string& sceneName() const { return sceneName_; }
    std::vector<std::string> sceneNames() const;

    // Loop phases.
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void runOnGUI();
    void endFrame();
    void destroyAll();

  private:
    friend class GameObject;
    friend class Component;
    void registerComponent(Component& component);
    void startPending();
    void sortIfNeeded();
    template <class F> void forEachRunnable(F&& f);
    void markDestroyed(GameObject& object);
    void removeDestroyed();

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::unordered_map<std::uint64_t, Component*> liveComponents_;
    std::unordered_map<std::type_index, std::uint64_t> sharedInstances_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    std::uint64_t nextObjectId_ = 1;
    std::uint64_t nextComponentId_ = 1;
    bool orderDirty_ = false;
    bool anyDestroyed_ = false;
};

// A reference to a component that notices when it has been destroyed.
template <class T> class Weak {
  public:
    Weak() = default;
    Weak(T* target) { reset(target); }
    void reset(T* target = nullptr) {
        ptr_ = target;
        id_ = target ? target->instanceId() : 0;
        world_ = target ? &target->world() : nullptr;
    }
    T* get() const { return ptr_ && world_->alive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    T* ptr_ = nullptr;
    std::uint64_t id_ = 0;
    const World* world_ = nullptr;
};

} // namespace engine
