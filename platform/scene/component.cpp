/*
 * Handles the enabled switch and forwards everything else through the owning object: routines and
 * timed calls go to the engine's schedulers with this component as their owner. gameObject_ is
 * null until GameObject::attach() sets it, so a constructor must not use the forwarding helpers;
 * awake() is the earliest place for them.
 */
#include "platform/scene/component.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}
Engine& Component::engine() const {
    return gameObject_->world().engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before awake(), or under an inactive object, only the flag is stored; GameObject delivers
    // onEnable() later, when the object becomes active.
    if (!awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        onEnable();
    else
        onDisable();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

std::uint64_t Component::startRoutine(Routine routine) {
    // A destroyed component starts nothing and gets 0 instead of a routine id.
    if (destroyed_) return 0;
    return engine().routines.start(this, std::move(routine), engine().time);
}
void Component::stopRoutine(std::uint64_t id) {
    engine().routines.stop(id);
}
void Component::stopAllRoutines() {
    engine().routines.stopAll(this);
}

void Component::invoke(const std::string& name, float delay, std::function<void()> call) {
    if (destroyed_) return;
    engine().timedCalls.invoke(this, name, delay, std::move(call), engine().time);
}
void Component::invokeRepeating(const std::string& name, float delay, float period,
                                std::function<void()> call) {
    if (destroyed_) return;
    engine().timedCalls.invokeRepeating(this, name, delay, period, std::move(call), engine().time);
}
void Component::cancelInvoke(const std::string& name) {
    engine().timedCalls.cancel(this, name);
}
void Component::cancelInvoke() {
    engine().timedCalls.cancelAll(this);
}
bool Component::isInvoking(const std::string& name) const {
    return engine().timedCalls.isInvoking(this, name);
}

} // namespace engine
