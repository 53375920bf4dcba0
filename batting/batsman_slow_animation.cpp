/*
 * Runs the replay off the object's own activation: play switches the object on, onEnable begins,
 * update steps the clip forward, and finish switches the object off again. onDisable and onDestroy
 * lead into the same finish, and playing_ makes the ending run once per replay, whichever way it
 * is reached. The static flag follows playing_ for readers outside the class. The striker stays
 * active with his renderers off, because his transform still supplies the position for the ball.
 */
#include "batting/batsman_slow_animation.h"

#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "match/ingame_controller.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <cmath>
#include <vector>

bool Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing = false;

namespace {
// No replay outlives its engine (one test after another).
const bool kResetAtEnd = engine::Engine::resetAtEnd(
    [] { Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing = false; });

constexpr const char* kBatPoint = "BatPoint";
} // namespace

Batsman_Slow_Animation* Batsman_Slow_Animation::batsManSlow() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->world.findObjectOfType<Batsman_Slow_Animation>(true) : nullptr;
}

void Batsman_Slow_Animation::awake() {
    animation1 = gameObject().getComponent<engine::Animation>();
    if (!animation1) animation1 = &gameObject().addComponent<engine::Animation>();
    animation1->playAutomatically = false;
    if (!animation_Clip)
        animation_Clip = engine::loadAnimationClip(engine().resources,
                                                   std::string("AnimationClips/") + kClipName);
}

// A call during a replay changes nothing, so the one on screen is not restarted.
void Batsman_Slow_Animation::play() {
    if (gameObject().activeSelf()) return; // already on
    gameObject().setActive(true);          // its onEnable starts it
}

void Batsman_Slow_Animation::onEnable() {
    begin();
}

void Batsman_Slow_Animation::begin() {
    playing_ = true;
    is_BatsmanSlow_Animation_Playing = true;
    ++i;
    progress_ = 0.0f;
    lastRealTime_ = engine().time.realtimeSinceStartup;
    // In the striker's place, as he stands (a left-hander's mirror too), in his stead.
    if (BatsmanScript* striker = BatsmanScript::SharedInstance()) {
        transform().setPosition(striker->transform().position());
        transform().setRotation(striker->transform().rotation());
        transform().setLocalScale(striker->transform().localScale());
    }
    showStriker(false);
    if (animation1 && animation_Clip) {
        engine::AnimationState* state = animation1->state(kClipName);
        if (!state) state = &animation1->addClip(animation_Clip, kClipName);
        animation1->stop();
        animation1->play(kClipName);
        // At speed 0 the animation's own clock adds nothing; the pose comes from progress_ alone.
        state->setSpeed(0.0f); // moved by hand below
        state->setTime(0.0f);
        animation1->sample();
    }
    holdBallAtBat();
}

void Batsman_Slow_Animation::update() {
    if (!playing_) return;
    const double now = engine().time.realtimeSinceStartup;
    // Real time is used because scaled time stands still here. Half a real second adds 0.5 * 1.99
    // = 0.995 clip seconds.
    progress_ += static_cast<float>(now - lastRealTime_) * kReplayPace;
    lastRealTime_ = now;
    engine::AnimationState* state = animation1 ? animation1->state(kClipName) : nullptr;
    const float length = state ? state->length() : 0.0f;
    // The length test also keeps the fmod and the division below away from zero.
    if (!state || length <= 0.0f) {
        finish(); // nothing to show: the match goes straight on
        return;
    }
    if (progress_ >= length) {
        if (state->wrapMode() != engine::WrapMode::Loop) {
            finish();
            return;
        }
        // A looping clip keeps its overshoot: with a length of 4, a progress of 4.5 becomes 0.5.
        progress_ = std::fmod(progress_, length);
    }
    state->setNormalizedTime(progress_ / length);
    animation1->sample();
    holdBallAtBat();
}

// Follows the live striker's bat point, not the replay figure's. Without a ball, a striker or the
// bat point, the ball stays where it is.
void Batsman_Slow_Animation::holdBallAtBat() {
    BallScript* ball = BallScript::SharedInstance();
    BatsmanScript* striker = BatsmanScript::SharedInstance();
    if (!ball || !striker) return;
    if (engine::Transform* bat = striker->transform().findDeep(kBatPoint))
        ball->transform().setPosition(bat->position());
}

void Batsman_Slow_Animation::showStriker(bool shown) {
    if (shown) {
        // Only what the replay hid, and only what is still there.
        for (const auto& [renderer, id] : hidden_)
            if (world().alive(id)) renderer->setEnabled(true);
        hidden_.clear();
        return;
    }
    BatsmanScript* striker = BatsmanScript::SharedInstance();
    if (!striker) return;
    std::vector<engine::MeshRenderer*> renderers;
    striker->gameObject().getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) {
        // A renderer that was already off is not recorded, so the restore cannot switch it on.
        if (!renderer->enabled()) continue;
        renderer->setEnabled(false);
        // The id lets the restore ask whether the renderer still exists before it touches the
        // pointer.
        hidden_.emplace_back(renderer, renderer->instanceId());
    }
}

void Batsman_Slow_Animation::finish() {
    if (!playing_) return;
    // Cleared before anything else, because the setActive(false) at the end comes back through
    // onDisable, and that second call must return at once.
    playing_ = false;
    is_BatsmanSlow_Animation_Playing = false;
    showStriker(true);
    if (animation1) animation1->stop();
    // Game time runs again. A replay cut short as the match goes away still gives it back:
    // with no match the manager leaves the clock alone.
    if (GameManager* manager = GameManager::SharedInstance()) manager->setTimeScale(1.0f);
    // With no match the manager leaves the clock alone, so the time scale is set directly.
    if (!InGamecontroller::SharedInstance()) engine().time.timeScale = 1.0f;
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

void Batsman_Slow_Animation::onDisable() {
    finish();
}

void Batsman_Slow_Animation::onDestroy() {
    finish();
}
