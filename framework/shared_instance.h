#pragma once
// The one live instance of a component class, as every manager and actor reaches it:
// the cached instance while it lives, else the first live component of that class (or a
// subclass) in the running engine's world, cached for next time; none when there is no
// such object or no engine. A scene load destroys the cached object; the next call then
// finds the new scene's one.
//
//     static BallScript* SharedInstance() { return SharedInstanceCache<BallScript>::get(); }
//
// The cache keeps the component's id and world rather than a pointer, and resolves it
// through the current engine's world each time, so an instance from an engine that has
// gone (one test after another) is never touched.
#include "platform/app/engine.h"
#include "platform/scene/world.h"

#include <cstdint>

template <class T> struct SharedInstanceCache {
    static T* get() {
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        Slot& slot = cached();
        if (slot.world == &e->world && slot.id != 0)
            if (T* live = dynamic_cast<T*>(e->world.componentById(slot.id))) return live;
        T* found = e->world.template findObjectOfType<T>();
        slot.world = found ? &e->world : nullptr;
        slot.id = found ? found->instanceId() : 0;
        return found;
    }
    static void reset() { cached() = Slot{}; }

  private:
    struct Slot {
        const engine::World* world = nullptr;
        std::uint64_t id = 0;
    };
    static Slot& cached() {
        static Slot slot;
        return slot;
    }
};
