/*
 * Shows the object's mesh only during the middle part of its own animation clip. start switches
 * the renderer off, then update polls the clip's normalised time and sets the renderer from it.
 */
#include "presentation/toss_coin.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace {

// The coin's own clip: the animation's default clip, else the first it holds.
const engine::AnimationState* ownClip(const engine::Animation& animation) {
    if (!animation.defaultClip.empty())
        if (const engine::AnimationState* s = animation.state(animation.defaultClip)) return s;
    return animation.states().empty() ? nullptr : animation.states().front().get();
}

} // namespace

void Toss_Coin::start() {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->setEnabled(false);
}

void Toss_Coin::update() {
    auto* r = gameObject().getComponent<engine::MeshRenderer>();
    const auto* animation = gameObject().getComponent<engine::Animation>();
    if (!r || !animation) return;
    const engine::AnimationState* clip = ownClip(*animation);
    if (!clip) return;
    const float t = clip->normalizedTime();
    // Up to kShowAfter nothing is written, so the hidden state from start stands. At 0.5 the mesh
    // shows; at 0.8 it is enabled and at once disabled again.
    if (t > kShowAfter) {
        r->setEnabled(true);
        if (t > kHideAfter) r->setEnabled(false);
    }
}
