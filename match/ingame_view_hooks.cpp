// The views' hooks: how the camera director, the banner plate and the effects overlay
// read the match and move it on, without knowing the controller. Each hook finds the
// live controller when called, so a view never holds on to one that has gone.
#include "match/ingame_controller.h"

#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "fielding/wicket_keeper.h"
#include "presentation/banners.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <string>

namespace {

// Null when there is no controller, so every caller tests the result and falls back to a neutral
// answer of its own.
InGamecontroller* live() {
    return InGamecontroller::SharedInstance();
}

// Goes through the controller to its manager, so with no controller the answer is false even if a
// GameManager exists. The camera's isFunMode hook asks GameManager directly and has no such
// condition.
bool funMode() {
    InGamecontroller* c = live();
    GameManager* m = c ? c->manager() : nullptr;
    return m && m->isFunMode;
}

// Built afresh on each call; installViewHooks gives one set to Effects and another to
// EffectHandler, so both read and move the match in the same way.
EffectsHooks effectsHooks() {
    EffectsHooks h;
    h.isFunMode = funMode;
    h.showPitch = [] {
        if (InGamecontroller* c = live()) c->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    };
    h.fireworks = []() -> engine::GameObject* {
        InGamecontroller* c = live();
        return c ? c->newFireWorksEffect : nullptr;
    };
    h.batsmanLeaving = [] {
        InGamecontroller* c = live();
        return c && c->currentState == INGAME_STATES::BATSMAN_EXIT_GROUND;
    };
    // outBatsmanGone may end the innings or the match, so the state can have changed by the time
    // this returns.
    h.duckRanOff = [] {
        if (InGamecontroller* c = live()) c->outBatsmanGone();
    };
    return h;
}

BannerHooks bannerHooks() {
    BannerHooks h;
    h.striker = []() -> Player_Details* {
        BatsmanScript* b = BatsmanScript::SharedInstance();
        return b ? b->BatsmanObject : nullptr;
    };
    h.nonStriker = []() -> Player_Details* {
        BatsmanScript* b = BatsmanScript::SharedInstance();
        return b ? b->RunnerObject : nullptr;
    };
    h.bowler = []() -> Player_Details* {
        BowlerScript* b = BowlerScript::SharedInstance();
        return b ? b->BowlerObject : nullptr;
    };
    // The return type is spelled out because an int and std::nullopt would not deduce to one type.
    // With inningChange, isBattingOnly and isBowlingOnly all false the result is empty, whatever
    // TargetRuns holds, so the caller can tell no target from a target of 0.
    h.target = []() -> std::optional<int> {
        InGamecontroller* c = live();
        if (c && (c->inningChange || c->isBattingOnly || c->isBowlingOnly)) return c->TargetRuns;
        return std::nullopt;
    };
    // Opaque white stands in when there is no controller or manager.
    h.targetColour = [] {
        InGamecontroller* c = live();
        GameManager* m = c ? c->manager() : nullptr;
        return m ? m->newGameFontColor : glm::vec4(1.0f);
    };
    return h;
}

} // namespace

// A view with no instance at this moment is skipped, so the views must exist before this call.
// Calling it again simply replaces the hooks.
void InGamecontroller::installViewHooks() {
    installCameraHooks();
    if (Banners* banners = Banners::SharedInstance()) banners->hooks = bannerHooks();
    if (Effects* effects = Effects::SharedInstance()) effects->hooks = effectsHooks();
    if (EffectHandler* rig = EffectHandler::SharedInstance()) rig->hooks = effectsHooks();
}

// The camera's hooks stay installed; they look up their objects on every call and give their
// fallback answers once the controller is gone.
void InGamecontroller::removeViewHooks() {
    if (Banners* banners = Banners::SharedInstance()) banners->hooks = {};
    if (Effects* effects = Effects::SharedInstance()) effects->hooks = {};
    if (EffectHandler* rig = EffectHandler::SharedInstance()) rig->hooks = {};
}

// Fills the camera's own hooks in place, field by field, so a hook not assigned here keeps its
// earlier value.
void InGamecontroller::installCameraHooks() {
    CameraManager* camera = CameraManager::SharedInstance();
    if (!camera) return;
    CameraDirectorHooks& h = camera->hooks;
    // The state crosses as a plain int and the cast checks no range: the caller must pass an
    // INGAME_STATES value, such as 3 for SHOW_PITCH.
    h.setCurrentInGameStateTo = [](int state) {
        if (InGamecontroller* c = live())
            c->setCurrentInGameStateTo(static_cast<INGAME_STATES>(state));
    };
    // -1 can't be mistaken for a state, as the enum's values start at 0.
    h.currentInGameState = [] {
        InGamecontroller* c = live();
        return c ? static_cast<int>(c->currentState) : -1;
    };
    h.isPlayerBatting = [] {
        InGamecontroller* c = live();
        return c && c->isPlayerBatting;
    };
    h.isSpinBowler = [] {
        BowlerScript* bowler = BowlerScript::SharedInstance();
        return bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER;
    };
    // Without a controller this answers true, unlike the other yes-or-no hooks here, which answer
    // false.
    h.isBatAndBallMode = [] {
        InGamecontroller* c = live();
        return !c || c->isBattingBowling;
    };
    h.isBackview = [] {
        GameManager* m = GameManager::SharedInstance();
        return m && m->isBackview;
    };
    h.isFunMode = [] {
        GameManager* m = GameManager::SharedInstance();
        return m && m->isFunMode;
    };
    // The index comes from the tournament or the ordinary choice and is clamped into the list:
    // with five grounds, 7 gives entry 4 and -1 gives entry 0. Without a manager the name is
    // empty.
    h.groundName = [] {
        GameManager* m = GameManager::SharedInstance();
        if (!m) return std::string();
        const int index = m->isPlayingTournament ? m->TourGroundIndex : m->GroundIndex;
        return m->GROUND[static_cast<std::size_t>(
            std::clamp(index, 0, static_cast<int>(m->GROUND.size()) - 1))];
    };
    h.batsman = [] {
        BatsmanScript* batsman = BatsmanScript::SharedInstance();
        return batsman ? &batsman->gameObject() : nullptr;
    };
    h.fireworks = [] {
        InGamecontroller* c = live();
        return c ? c->newFireWorksEffect : nullptr;
    };
    h.isFielderHoldingBall = [] {
        const BallScript* ball = BallScript::SharedInstance();
        return ball && ball->isBallInFielderHand;
    };
    h.stumpRightSide = [] {
        const WicketKeeper* keeper = WicketKeeper::SharedInstance();
        return keeper && keeper->stumpRightSide;
    };
}
