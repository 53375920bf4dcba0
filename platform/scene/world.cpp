/*
 * Owns the objects, runs their components phase by phase and swaps scenes. Components belong to
 * their objects; components_ and liveComponents_ hold plain pointers to them and must be purged
 * before a component is freed. Destruction takes two steps: destroy marks and calls onDestroy at
 * once, removeDestroyed frees later. Only the fixed and normal updates start new components, so
 * the late update and GUI phases pass over those not yet started. endFrame frees the dead first,
 * then loads the scene asked for during the frame.
 */
#include "platform/scene/world.h"

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"

#include <algorithm>

namespace engine {

World::World(Engine& engine) : engine_(engine) {}

// Calls onDestroy and stops routines and timed calls through engine_, so those parts of the engine
// must still exist here.
World::~World() {
    destroyAll();
}

GameObject& World::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++));
    GameObject& object = *objects_.back();
    // Local values are kept, so a new child sits exactly at its parent's origin.
    if (parent) object.transform().setParent(parent, false);
    return object;
}

void World::registerComponent(Component& component) {
    component.instanceId_ = nextComponentId_++;
    components_.push_back(&component);
    liveComponents_[component.instanceId_] = &component;
    orderDirty_ = true;
}

// Lets a caller keep an id instead of a pointer. It turns false as soon as destroy marks the
// component, before the memory goes.
bool World::alive(std::uint64_t componentId) const {
    auto it = liveComponents_.find(componentId);
    return it != liveComponents_.end() && !it->second->destroyed_;
}

Component* World::componentById(std::uint64_t componentId) const {
    auto it = liveComponents_.find(componentId);
    return it != liveComponents_.end() && !it->second->destroyed_ ? it->second : nullptr;
}

void World::markDestroyed(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    for (auto& c : object.components_)
        c->destroyed_ = true;
    for (Transform* child : object.transform().children())
        markDestroyed(child->gameObject());
    anyDestroyed_ = true;
}

void World::destroy(GameObject& object) {
    if (object.destroyed_) return;
    // onDestroy runs now, while every object it may look at is still there; the memory
    // goes at the end of the frame.
    std::vector<GameObject*> stack{&object};
    std::vector<Component*> dying;
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->destroyed_) continue;
        for (auto& c : go->components_)
            if (!c->destroyed_) dying.push_back(c.get());
        for (Transform* child : go->transform().children())
            stack.push_back(&child->gameObject());
    }
    // The whole subtree is marked before any onDestroy runs, so a callback that destroys part of
    // it again does nothing. The pointers in dying stay valid because marking frees no memory.
    markDestroyed(object);
    for (Component* c : dying) {
        engine_.routines.stopAll(c);
        engine_.timedCalls.cancelAll(c);
        // A component that never woke gets no onDestroy.
        if (c->awoken_) c->onDestroy();
    }
}

void World::destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    anyDestroyed_ = true;
    engine_.routines.stopAll(&component);
    engine_.timedCalls.cancelAll(&component);
    if (component.awoken_) component.onDestroy();
}

void World::removeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    // Both lookups are purged first, because they read destroyed_ through pointers that the resets
    // below leave dangling.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_; }),
                      components_.end());
    for (auto it = liveComponents_.begin(); it != liveComponents_.end();)
        it = it->second->destroyed_ ? liveComponents_.erase(it) : std::next(it);
    // Component destructors may still look at their object, so they go first.
    for (auto& object : objects_) {
        auto& list = object->components_;
        for (auto& c : list)
            if (c->destroyed_) c.reset();
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    // Children before parents so no transform points at a freed parent.
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto& object : objects_)
        if (object->destroyed_) dead.push_back(std::move(object));
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // Depth is the number of parents: a root is 0, its child 1, a grandchild 2, and the grandchild
    // goes first. All depths are read before anything is freed.
    std::stable_sort(dead.begin(), dead.end(), [](const auto& a, const auto& b) {
        auto depth = [](const GameObject& g) {
            int d = 0;
            for (const Transform* t = g.transform().parent(); t; t = t->parent())
                ++d;
            return d;
        };
        return depth(*a) > depth(*b);
    });
    for (auto& object : dead) {
        // A live child of a dead parent (not possible through destroy) is detached.
        object->transform().setParent(nullptr, true);
        object.reset();
    }
}

void World::flushDestroyed() {
    removeDestroyed();
}

// Scans in creation order and returns the first match; inactive objects are not found.
GameObject* World::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Returns a separate list that includes inactive objects, so callers can destroy roots while
// walking it.
std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && !o->transform().parent()) out.push_back(o.get());
    return out;
}

std::size_t World::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->destroyed_; }));
}

void World::registerScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_)
        names.push_back(name);
    return names;
}

// Only notes the name; endFrame does the loading. A second call in the same frame replaces the
// first, and an unknown name leaves an earlier request in place.
void World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::error("no scene named \"", name, "\"");
        return;
    }
    pendingScene_ = name;
}

// Frees the old scene's objects at once, so a component of that scene must not call it from its
// own callback; loadScene is for that.
void World::loadSceneNow(const std::string& requested) {
    const std::string name = requested; // may alias pendingScene_, cleared below
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log::error("no scene named \"", name, "\"");
        return;
    }
    // Cleared before the builder runs, so a loadScene call made while building is kept for the
    // next endFrame.
    pendingScene_.clear();
    for (GameObject* root : roots())
        if (!root->persistent()) destroy(*root);
    removeDestroyed();
    engine_.stateLog.endScene(); // the ended scene's score and actors are no longer on show
    sceneName_ = name;
    it->second(*this);
}

// Lower execution order first, then age: orders 0, -5, 0 for ids 1, 2, 3 give 2, 1, 3.
// executionOrder() is read again only after a component has been added, so a value that changes
// later goes unnoticed until then.
void World::sortIfNeeded() {
    if (!orderDirty_) return;
    orderDirty_ = false;
    std::stable_sort(components_.begin(), components_.end(), [](Component* a, Component* b) {
        const int oa = a->executionOrder(), ob = b->executionOrder();
        return oa != ob ? oa < ob : a->instanceId() < b->instanceId();
    });
}

template <class F> void World::forEachRunnable(F&& f) {
    sortIfNeeded();
    // Components added during the walk wait for the next phase.
    const std::size_t count = components_.size();
    // The second bound covers a list that shrinks during the walk.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->destroyed_ || !c->enabled_ || !c->started_) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        f(*c);
    }
}

void World::startPending() {
    sortIfNeeded();
    // The size is read again each time, so a component added by another's start() can start in
    // this same pass, after those already listed.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ || c->destroyed_ || !c->enabled_ || !c->awoken_) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        // Set before the call, so start() isn't entered twice if it leads back here.
        c->started_ = true;
        c->start();
    }
}

void World::runFixedUpdate() {
    startPending();
    forEachRunnable([](Component& c) { c.fixedUpdate(); });
}
void World::runUpdate() {
    startPending();
    forEachRunnable([](Component& c) { c.update(); });
}
// Starts nothing itself: a component added during update gets its first lateUpdate only after a
// later phase has started it.
void World::runLateUpdate() {
    forEachRunnable([](Component& c) { c.lateUpdate(); });
}
void World::runOnGUI() {
    Gui& gui = engine_.gui();
    forEachRunnable([&gui](Component& c) {
        gui.beginComponent(); // each onGUI starts from the default matrix, colour and depth
        c.onGUI();
    });
}

void World::endFrame() {
    removeDestroyed();
    if (!pendingScene_.empty()) loadSceneNow(std::string(pendingScene_)); // a copy: it clears
}

// Persistent objects go too, unlike in a scene load. The clears at the end also take objects
// created by onDestroy callbacks, which are freed without an onDestroy of their own.
void World::destroyAll() {
    for (GameObject* root : roots())
        destroy(*root);
    removeDestroyed();
    objects_.clear();
    components_.clear();
    liveComponents_.clear();
    sharedInstances_.clear();
}

} // namespace engine
