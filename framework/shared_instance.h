#pragma once
// The one live instance of a component class, as every manager and actor reaches it:
// the cached instance while it lives, else the first live component of that class (or a
// subclass) in the running engine's world, cached for next time; none when there is no
// such object or no engine. A scene load destroys the cached object; the next call then
// finds the new scene's one.
//
//     static BallScript* SharedInstance() { return SharedInstanceCache<BallScript>::get(); }
//
// The cache itself lives in the world (World::sharedInstance), so it ends with the world
// and an instance from an engine that has gone (one test after another) is never touched.
#include "platform/app/engine.h"
#include "platform/scene/world.h"

template <class T> struct SharedInstanceCache {
    static T* get() {
        engine::Engine* e = engine::Engine::current();
        return e ? e->world.template sharedInstance<T>() : nullptr;
    }
    // Forgets the running world's cached instance: the next get() searches again.
    static void reset() {
        if (engine::Engine* e = engine::Engine::current())
            e->world.template forgetSharedInstance<T>();
    }
};
