/*
 * Holds plain pointers to the registered animations and advances them by index once a frame.
 * Positions must not shift while that walk runs, so a removal during it only blanks the slot, and
 * the blanks are squeezed out afterwards.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animation.h"

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) {
    for (Animation* a : engine.world.findObjectsOfType<Animation>())
        if (a->isActiveAndEnabled() && !a->system_) {
            a->system_ = this;
            add(*a);
        }
}

AnimationSystem::~AnimationSystem() {
    // Clears the back pointers so that animations outliving the system are not left pointing at
    // it.
    for (Animation* a : animations_)
        if (a) a->system_ = nullptr;
}

void AnimationSystem::add(Animation& animation) {
    if (std::find(animations_.begin(), animations_.end(), &animation) == animations_.end())
        animations_.push_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    auto it = std::find(animations_.begin(), animations_.end(), &animation);
    if (it == animations_.end()) return;
    // Erasing during the walk would skip an animation: with entry 2 erased while it runs, entry 3
    // slides into its place and the loop goes on to 3.
    if (walking_) {
        *it = nullptr; // an event handler switched it off mid-walk
        hasGaps_ = true;
    } else {
        animations_.erase(it);
    }
}

// Blank slots are left out, so the count is also right during a walk.
std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(animations_.begin(), animations_.end(), [](Animation* a) { return a; }));
}

void AnimationSystem::animate(float dt, float unscaledDt) {
    walking_ = true;
    // By index: event handlers may enable animations, which append.
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (Animation* a = animations_[i]) a->advance(a->useUnscaledTime ? unscaledDt : dt);
    walking_ = false;
    if (hasGaps_) {
        animations_.erase(std::remove(animations_.begin(), animations_.end(), nullptr),
                          animations_.end());
        hasGaps_ = false;
    }
}

} // namespace engine
