/*
 * Recognises a single tap on the ground while the bowling cursor is being placed. UpdateTap
 * latches one finger at a time into curFinger and follows its phases: touch-down starts a timed
 * routine that holds checkTap true, and a lift while it is still true calls SigleTap, which moves
 * the match on. Latch and window are separate state, so letting a finger go does not close its
 * window; stopTap clears both.
 */
#include "batting/tap_control.h"

#include "bowling/ball_indicator_script.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kRayLength = 2000.0f; // past the far boards of the biggest ground

bool placingCursor() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return match && match->currentState == INGAME_STATES::SET_BALL_CURSOR;
}

} // namespace

void TapControl::awake() {
    SharedInstanceCache<TapControl>::reset();
    if (engine::Camera* main = engine::Camera::main(world())) cam = &main->transform();
    const engine::Engine& e = engine();
    touchZone = engine::Rect(0.0f, 0.0f, static_cast<float>(e.screenWidth()),
                             static_cast<float>(e.screenHeight()));
}

void TapControl::onDestroy() {
    SharedInstanceCache<TapControl>::reset();
}

void TapControl::release() {
    curFinger = -1;
}

bool TapControl::latches(glm::vec2 screenPoint) {
    const engine::Camera* camera = engine::Camera::main(world());
    auto* physics = engine().system<engine::PhysicsWorld>();
    if (camera && physics) {
        const engine::Ray ray = camera->screenPointToRay(screenPoint);
        engine::RaycastHit found;
        if (physics->raycast(ray.origin, ray.direction, kRayLength,
                             std::numeric_limits<std::uint32_t>::max(), found)) {
            // Kept even when the touch does not latch. A hit with no collider gets an empty tag
            // below and so matches neither name.
            hit = found;
            const std::string& tag = found.collider ? found.collider->gameObject().tag : "";
            if (tag == "Ground" || (touchPad && tag == "Ball_Cursor")) return true;
        }
    }
    return touchPad && touchZone.contains(screenPoint);
}

void TapControl::UpdateTap() {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera || !camera->isActiveAndEnabled()) return;
    if (!placingCursor() || GameStates::currentState == GAME_STATE::PAUSE_MENU) return;
    if (const GameManager* m = GameManager::SharedInstance(); m && m->moveOut != -1) return;

    const auto& touches = engine().input.touches();
    // A finger can lift during the early returns above, its Ended unread; dropping the latch here
    // lets the next finger in.
    if (touches.empty()) {
        release();
        return;
    }
    for (const engine::Touch& touch : touches) {
        // A finger may latch in any phase, such as one sliding onto the ground, but the window
        // opens on Began alone.
        if (curFinger == -1 && latches(touch.position)) {
            curFinger = touch.fingerId;
            lastFingerId = touch.fingerId;
        }
        if (touch.fingerId != curFinger) continue;
        tapCount = touch.tapCount;
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            CheckForSingleTap(kTapWindow);
            break;
        case engine::TouchPhase::Ended:
            if (touch.tapCount == 1 && checkTap) {
                // Cleared before the call so that one press confirms once. A lift at 0.2 s gets
                // here; by 0.4 s the routine has closed the window.
                checkTap = false;
                SigleTap();
            }
            // A lifted finger is let go whether or not it tapped: its id may come back
            // for another finger.
            release();
            break;
        case engine::TouchPhase::Canceled:
            release();
            break;
        default:
            break;
        }
        // The tap may have moved the match on; the next touch is not this step's.
        if (!placingCursor()) return;
    }
}

void TapControl::SigleTap() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match || match->currentState != INGAME_STATES::SET_BALL_CURSOR) return;
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance())
        setUp->ballLenghtType = setUp->GetBallLengthType();
    match->setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
}

void TapControl::CheckForSingleTap(float seconds) {
    // A new press opens a fresh window; an older one must not close it early.
    if (windowRoutine_) stopRoutine(windowRoutine_);
    windowRoutine_ = startRoutine(tapWindow(seconds));
}

engine::Routine TapControl::tapWindow(float seconds) {
    checkTap = true;
    co_await engine::wait(seconds);
    checkTap = false;
    // Zero means no routine is running, so the next press does not try to stop a finished one.
    windowRoutine_ = 0;
}

void TapControl::stopTap() {
    stopAllRoutines();
    // A stopped routine does not reach its last lines, so what they reset is reset here.
    windowRoutine_ = 0;
    checkTap = false;
    release();
}
