#pragma once
// Behaviour attached to a GameObject. The loop calls, for every enabled component of an
// active object: awake (when added), start (before its first update), fixedUpdate (each
// physics step), update, lateUpdate, onGUI (each GUI pass) and onDestroy.
#include "platform/time/routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;
class World;
struct Collision;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    Engine& engine() const;
    std::uint64_t instanceId() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active with all its parents.
    bool isActiveAndEnabled() const;

    // Lower runs earlier within each phase; the camera director runs last.
    virtual int executionOrder() const { return 0; }

    virtual void awake() {}
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGUI() {}
    virtual void onDestroy() {}

    // Physics callbacks, delivered after the step, never inside it.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Routines owned by this component; destroyed with it.
    std::uint64_t startRoutine(Routine routine);
    void stopRoutine(std::uint64_t id);
    void stopAllRoutines();

    // Timed calls in scaled time, by name as the game refers to them.
    void invoke(const std::string& name, float delay, std::function<void()> call);
    void invokeRepeating(const std::string& name, float delay, float period,
                         std::function<void()> call);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    std::uint64_t instanceId_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool destroyed_ = false;
};

} // namespace engine
