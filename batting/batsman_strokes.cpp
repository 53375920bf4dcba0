// The striker's strokes: the stroke table, the bounce variants a player's stroke takes
// against a short ball, the entry that starts a stroke, the timing step that scrubs its
// clip with the ball's approach so the contact pose meets the ball, the return clip, and
// the computer's choice of stroke and its hit roll.
#include "batting/batsman_script.h"
#include "batting/computer_stroke_table.h"
#include "batting/stroke_table.h"
#include "batting/swipe_control.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "content/batting/stroke_colliders.h"
#include "framework/settings_keys.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <array>

namespace {

using B = BATSMAN_STATES;

// After contact, past the contact pose, or when played out of time the clip plays on at
// this speed.
constexpr float kFreePlaySpeed = 1.2f;
// The bat takes the ball from this much before the contact pose on.
constexpr float kBatOffLead = 0.1f;
// A stroke's clip takes over from the stance at once: the timing leaves it a few steps.
constexpr float kStrokeFade = 0.05f;
// The return clip follows the stroke this long after its clip stops.
constexpr float kReturnDelay = 0.2f;

// With no match this is false, so callers then take the computer's branch.
bool playerBatting() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return match && match->isPlayerBatting;
}

// The distance from `point` to the collider's box (zero inside it): the contact pose is
// due when the ball reaches the box, not its middle.
float distanceToBox(const engine::GameObject& collider, BATSMAN_STATES state,
                    const glm::vec3& point) {
    const content::batting::StrokeCollider* box =
        content::batting::findStrokeCollider(batsmanStateName(state));
    const engine::Transform& t = collider.transform();
    // With no box listed for the stroke, the collider's own position stands in for it.
    if (!box) return glm::distance(point, t.position());
    const content::batting::StrokeReach reach = content::batting::strokeReach(*box);
    // In the collider's local space the box is aligned with the axes, so a clamp per axis finds
    // the nearest point. With a half size of 0.5, a local x of 0.8 clamps to 0.5. The distance is
    // then measured in world space, so the collider's rotation and scale count.
    const glm::vec3 local = t.inverseTransformPoint(point) - reach.offset;
    const glm::vec3 half = reach.size * 0.5f;
    const glm::vec3 nearest = glm::clamp(local, -half, half) + reach.offset;
    return glm::distance(point, t.transformPoint(nearest));
}

} // namespace

// ---- The table.

std::span<const StrokeEntry> strokeTable() {
    using S = BatsmanScript;
    using L = LAFT_POWER;
    // Each row gives the state, its handler, the normalized time of contact, the earliest time the
    // bat takes the ball, the loft and whether the striker drifts toward the ball's line. Rows are
    // found by state, so their order is free. A state without a row is not a stroke, and
    // enterStroke treats it as a leave. The array is static, so the returned span stays valid.
    static constexpr std::array<StrokeEntry, 20> kTable = {{
        {B::HOOK, &S::hook, 0.81f, 0.66f, L::HIGH, false},
        {B::LEG_GLANCE, &S::legGlance, 0.642f, 0.492f, L::LOW, false},
        {B::BYE_AREA, &S::byeArea, 0.678f, 0.528f, L::LOW, true},
        {B::SCOOP, &S::scoop, 0.536f, 0.386f, L::HIGH, false},
        {B::LATE_CUT, &S::lateCut, 0.809f, 0.659f, L::LOW, false},
        {B::SQUARE_CUT, &S::squareCut, 0.718f, 0.568f, L::LOW, false},
        {B::FRONTFOOT_COVER_DRIVE, &S::frontFootCoverDrive, 0.704f, 0.554f, L::HIGH, false},
        {B::COVER_DRIVE, &S::coverDrive, 0.525f, 0.375f, L::MEDIUM, false},
        {B::FRONTFOOT_OFF_DRIVE, &S::frontFootOffDrive, 0.689f, 0.539f, L::HIGH, false},
        {B::OFF_DRIVE, &S::offDrive, 0.435f, 0.285f, L::LOW, false},
        {B::STRAIGHT_DRIVE, &S::straightDrive, 0.575f, 0.425f, L::HIGH, false},
        {B::ON_DRIVE, &S::onDrive, 0.509f, 0.359f, L::MEDIUM, false},
        {B::BIG_SHOT, &S::bigShot, 0.663f, 0.513f, L::HIGH, true},
        {B::PULL, &S::pull, 0.81f, 0.66f, L::HIGH, false},
        {B::HOOK_BOUNCE, &S::hookBounce, 0.484f, 0.334f, L::HIGH, false},
        {B::PULL_BOUNCE, &S::pullBounce, 0.502f, 0.471f, L::HIGH, true},
        {B::LEG_GLANCE_BOUNCE, &S::legGlanceBounce, 0.547f, 0.397f, L::HIGH, false},
        {B::SQUARE_CUT_BOUNCE, &S::squareCutBounce, 0.565f, 0.415f, L::HIGH, false},
        {B::LATE_CUT_BOUNCE, &S::lateCutBounce, 0.561f, 0.411f, L::HIGH, false},
        {B::UPPER_CUT, &S::upperCut, 0.549f, 0.399f, L::HIGH, false},
    }};
    return kTable;
}

const StrokeEntry* strokeEntry(BATSMAN_STATES state) {
    for (const StrokeEntry& entry : strokeTable())
        if (entry.state == state) return &entry;
    return nullptr;
}

bool isStrokeState(BATSMAN_STATES state) {
    return strokeEntry(state) != nullptr;
}

// The hook and the leg glance change only against a bouncer; the pull and the two cuts change
// against a short-pitched ball as well. So a SHORT_PITCHED ball leaves HOOK as it is but turns
// PULL into PULL_BOUNCE.
BATSMAN_STATES bounceVariant(BATSMAN_STATES state, int lengthType) {
    const bool bouncer = lengthType == static_cast<int>(BALL_LENGTH_TYPES::BOUNCER);
    const bool shortBall =
        bouncer || lengthType == static_cast<int>(BALL_LENGTH_TYPES::SHORT_PITCHED);
    switch (state) {
    case B::HOOK:
        return bouncer ? B::HOOK_BOUNCE : state;
    case B::LEG_GLANCE:
        return bouncer ? B::LEG_GLANCE_BOUNCE : state;
    case B::PULL:
        return shortBall ? B::PULL_BOUNCE : state;
    case B::SQUARE_CUT:
        return shortBall ? B::SQUARE_CUT_BOUNCE : state;
    case B::LATE_CUT:
        // The late cut becomes UPPER_CUT here, not LATE_CUT_BOUNCE.
        return shortBall ? B::UPPER_CUT : state;
    default:
        return state;
    }
}

BATSMAN_STATES returnClipOf(BATSMAN_STATES stroke) {
    const int k = static_cast<int>(stroke);
    // The first fourteen strokes and their returns lie in the same order, 22 apart: HOOK 0 gives
    // 22, PULL 13 gives 35. Renumbering the enum breaks this.
    if (k >= static_cast<int>(B::HOOK) && k <= static_cast<int>(B::PULL))
        return static_cast<B>(k + 22);
    // From HOOK_BOUNCE on, stroke and return alternate, so a stroke sits at an even offset from 41
    // and its return is the next value: 51 gives 52. A return state such as 42 has an odd offset
    // and falls through to NONE.
    if (k >= static_cast<int>(B::HOOK_BOUNCE) && k <= static_cast<int>(B::UPPER_CUT) &&
        (k - static_cast<int>(B::HOOK_BOUNCE)) % 2 == 0)
        return static_cast<B>(k + 1);
    return B::NONE;
}

// ---- Entering a stroke or the leave.

BatsmanScript::~BatsmanScript() = default;

// Prepares all that the timing steps read later. The bounce variant is settled first, so that
// currentState, the table row, the clip and the collider all belong to the same stroke; the state
// asked for may therefore differ from the one entered.
void BatsmanScript::enterStroke(BATSMAN_STATES state) {
    BallScript* ball = BallScript::SharedInstance();
    const bool player = playerBatting();
    if (player)
        if (const BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance())
            state = bounceVariant(state, setUp->GetBallLengthType());
    currentState = state;

    const StrokeEntry* entry = strokeEntry(state);
    if (entry) {
        // Bound before the collider is considered, because enableShotCollider refuses while the
        // stance's handler is still the current one.
        bindHandler(entry->handler);
        animationLength = entry->animationLength;
        batOffLength = entry->batOffLength;
        isAdjustPosition = entry->drifts;
        if (objSwipe) objSwipe->laftPower = entry->loft;
        queuesReverseShot = true;
        animationShotSpeed = 0.0f;
    } else {
        bindHandler(&BatsmanScript::skipShot);
        animationShotSpeed = 1.0f;
    }

    // The clip: held at its start for a stroke (the timing moves it), played for a leave.
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const auto index = static_cast<std::size_t>(state);
    if (match && index < match->BatsmanAnimationClips.size() &&
        match->BatsmanAnimationClips[index]) {
        if (!animation_Child) {
            animation_Child = gameObject().getComponent<engine::Animation>();
            if (!animation_Child) animation_Child = &gameObject().addComponent<engine::Animation>();
        }
        const std::string name = batsmanStateName(state);
        engine::AnimationState* clip = animation_Child->state(name);
        if (!clip) clip = &animation_Child->addClip(match->BatsmanAnimationClips[index], name);
        animation_Child->stop();
        clip->setSpeed(animationShotSpeed);
        clip->setNormalizedTime(0.0f);
        animation_Child->defaultClip = name;
        animation_Child->crossFade(name, kStrokeFade);
    }

    if (objSwipe) shotDirection = objSwipe->getSwipeDirection();

    if (entry) {
        if (ball) ball->setShotAccuracyType();
        // The roll has to come before the timed test below, which reads its result for the
        // computer.
        if (!player) setAIAccuracyMode();
        setShotSpeed = true;
        if (!Ball && ball) Ball = &ball->transform();
        if (Ball) startPoint = Ball->position();
        isReturnAnimSet = false;
        const engine::GameObject* collider = shotColliders[index];
        // Without a collider the distance is 0, which poseFollowingBall reads as the ball having
        // arrived, so the clip goes straight to its contact pose.
        dist = collider ? distanceToBox(*collider, state, startPoint) : 0.0f;
    }

    isPlayWithNormalSpeed = true;
    // The player's stroke counts as timed only if the ball is in the accuracy zone now; the
    // computer's counts if its roll succeeded. An untimed player's stroke plays freely with its
    // collider left off. A computer's stroke that lost the roll still follows the ball, but its
    // collider is not enabled either.
    const bool timed = player ? ball && ball->isInAccuracyZone : isAIShotColliderEnable;
    if (!isIdleHandler() && timed) {
        if (player) isPlayWithNormalSpeed = false;
        enableShotCollider(state);
    }
    engine().stateLog.publishForScene("striker", batsmanStateName(currentState));
}

// ---- Handlers.

void BatsmanScript::shotHandler() {
    // Timing goes on while the stroke's clip is playing. Once it stops, or the return routine
    // clears setShotSpeed, each further step goes to disableShotColliders, which schedules the
    // return once.
    const engine::AnimationState* clip = strokeClip();
    if (setShotSpeed && clip && animation_Child->isPlaying(clip->name()))
        SetShotspeed();
    else
        disableShotColliders();
}

void BatsmanScript::skipShot() {
    disableShotColliders();
}

engine::AnimationState* BatsmanScript::strokeClip() const {
    if (!animation_Child) return nullptr;
    return animation_Child->state(batsmanStateName(currentState));
}

void BatsmanScript::reachContactPose() {
    engine::AnimationState* clip = strokeClip();
    // The clip is only ever moved forward: one at or past contact is left alone, as is a state
    // that is not a stroke.
    if (!clip || !queuesReverseShot || clip->normalizedTime() >= animationLength) return;
    clip->setNormalizedTime(animationLength);
    // Applies the pose at once, so the rig's transforms match the new time within this step.
    animation_Child->sample();
}

bool BatsmanScript::isIdleHandler() const {
    return handlerIs(&BatsmanScript::idle);
}

bool BatsmanScript::strokeFollowsBall() const {
    return !playerBatting() || !isPlayWithNormalSpeed;
}

float BatsmanScript::poseFollowingBall(const glm::vec3& ballAt) const {
    // The share of the way covered, capped at 1 so that a ball beyond the collider cannot push the
    // clip past contact. With dist 10 and the ball 5 from startPoint, HOOK stands at 0.5 * 0.81 =
    // 0.405.
    const float reached =
        dist > 0.0f ? std::min(glm::distance(ballAt, startPoint) / dist, 1.0f) : 1.0f;
    return reached * animationLength;
}

float BatsmanScript::strokePoseAt(const glm::vec3& ballAt) const {
    const engine::AnimationState* clip = strokeClip();
    if (!clip) return 0.0f;
    const float now = clip->normalizedTime();
    if (!setShotSpeed || !strokeFollowsBall() || now >= animationLength) return now;
    // Only computes the pose and leaves the clip as it is. Taking the larger value keeps the
    // stroke from running backwards.
    return std::max(now, poseFollowingBall(ballAt));
}

void BatsmanScript::SetShotspeed() {
    // Replaces the table's value from the first timing step on: for HOOK, 0.81 - 0.1 = 0.71 in
    // place of 0.66.
    batOffLength = animationLength - kBatOffLead;
    engine::AnimationState* clip = strokeClip();
    const BallScript* ball = BallScript::SharedInstance();
    if (!clip || !ball || !Ball) return;
    const bool untouched = !ball->isHitToBat && !ball->isHitToBody;
    // A touched ball, a clip already at contact or a player's untimed stroke skips the scrubbing
    // and goes on to free play.
    if (untouched && clip->normalizedTime() < animationLength && strokeFollowsBall()) {
        // The pose follows the ball: the contact pose as the ball reaches the collider.
        // A ball that got past the collider's distance within this step still finds the
        // bat at contact, where the step would otherwise have left it short.
        clip->setNormalizedTime(
            std::max(clip->normalizedTime(), poseFollowingBall(Ball->position())));
        animation_Child->sample();
        if (glm::distance(Ball->position(), startPoint) <= dist) {
            if (isAdjustPosition) {
                const glm::vec3 at = transform().position();
                const glm::vec3 line{Ball->position().x, at.y, at.z};
                // The step length serves as the blend factor, so at a step of 0.02 the striker
                // closes 2% of the sideways gap each time: 0.01 of a gap of 0.5. Only x changes.
                transform().setPosition(glm::mix(at, line, engine().time.fixedDeltaTime));
            }
            return;
        }
    }
    // The clip was entered at speed 0, so without this it would stay frozen where the scrubbing
    // left it.
    clip->setSpeed(kFreePlaySpeed);
}

// ---- Colliders and the return.

void BatsmanScript::enableShotCollider(BATSMAN_STATES state) {
    const auto index = static_cast<std::size_t>(state);
    // The bounds test drops NONE, whose value lies one past the last slot.
    if (index >= shotColliders.size() || !shotColliders[index] || isIdleHandler()) return;
    if (auto* collider = shotColliders[index]->getComponent<engine::Collider>())
        collider->setEnabled(true);
}

void BatsmanScript::disableShotColliders() {
    // The handlers come here on every physics step once the stroke is over; the flag keeps each of
    // those steps from starting another routine. Only entering a stroke clears it, so a leave
    // schedules no return of its own.
    if (!isReturnAnimSet && !isIdleHandler()) {
        isReturnAnimSet = true;
        startRoutine(playReturnAnimationAfter(kReturnDelay));
    }
    disableShotCollidersOnIdle();
}

engine::Routine BatsmanScript::playReturnAnimationAfter(float seconds) {
    // Remembered across the waits, so the routine can tell whether the batsman has moved on to
    // another state.
    const B stroke = currentState;
    const B back = returnClipOf(stroke);
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const auto index = static_cast<std::size_t>(back);
    if (back == B::NONE || !match || index >= match->BatsmanAnimationClips.size() ||
        !match->BatsmanAnimationClips[index] || !animation_Child)
        co_return;
    const std::string name = batsmanStateName(back);
    if (!animation_Child->state(name))
        animation_Child->addClip(match->BatsmanAnimationClips[index], name);
    setShotSpeed = false;
    co_await engine::wait(seconds);
    // A run called meanwhile, or the next stance, has the batsman now.
    if (currentState != stroke || !animation_Child) co_return;
    engine::AnimationState* clip = animation_Child->state(name);
    if (!clip) co_return;
    clip->setSpeed(1.0f);
    animation_Child->crossFade(name);
    animation_Child->sample();

    const GameManager* manager = GameManager::SharedInstance();
    const BallScript* ball = BallScript::SharedInstance();
    const bool buttons = isFunMode() || (manager && manager->isButtonMode);
    // The routine goes on only for a player using the buttons whose ball touched neither bat nor
    // body; otherwise the return clip is the end of it.
    if (!(buttons && playerBatting() && ball && !ball->isHitToBat && !ball->isHitToBody)) co_return;
    // Missed with the buttons: they come back for the same ball.
    co_await engine::wait(clip->length() + seconds);
    // The wait above covers the return clip and the delay again, 1.2 seconds for a clip of 1. The
    // state is compared once more because it may have changed in that time.
    if (currentState == stroke) setCurrentStateTo(B::IDLE_TAP);
}

// ---- The computer.

void BatsmanScript::setAIAccuracyMode() {
    isAIShotColliderEnable = false;
    const int level = SettingsKeys(engine().prefs()).getInt("DifficultyIndex");
    // Rolled afresh for each of the computer's strokes and kept in the field, where enterStroke
    // reads it to decide on the collider.
    isAIShotColliderEnable = computerStrokeMayHit(level, engine().random.range(0, 100));
}

void BatsmanScript::setopponentState() {
    const BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    if (!setUp) return;
    const bool left = batsManType == BATSMAN_TYPE::LH_BATSMAN;
    int spin = setUp->ballSpinDirection;
    // The pitching cursor gives the line, then the set-up's own cursor, and with neither the line
    // is 0.
    float line = BallCursor ? BallCursor->position().x
                            : (setUp->BallCursorTrans ? setUp->BallCursorTrans->position().x : 0);
    // Spin and line are mirrored for a left-hander, so one table serves both hands: a line of 0.3
    // is looked up as -0.3.
    if (left) {
        spin = -spin;
        line = -line;
    }
    engine::Random& random = engine().random;
    const std::optional<ComputerStroke> pick = computerStroke(
        setUp->ballLenghtType, spin, line, [&random] { return random.range(0, 100); });
    // No pick means no stroke: the batsman stays in his present state.
    if (!pick) return;
    // Some picks pass through another state first. The stroke is entered straight after it, in the
    // same call, so its settings are the ones that last.
    if (pick->enteredBefore != B::NONE) setCurrentStateTo(pick->enteredBefore);
    setCurrentStateTo(pick->stroke);
    if (BallScript* ball = BallScript::SharedInstance()) ball->isUsedBatPos = pick->keepsBatPos;
}

// ---- The stroke triggers.

void BatsmanScript::SwipeHandler() {
    if (!objSwipe) return;
    const B stroke = objSwipe->GetSwipe();
    // NONE leaves both the marker and the state untouched, so the player can still play a stroke
    // at this ball.
    if (stroke == B::NONE) return;
    // Stopped before the state is entered, so the marker is already still when enterStroke has the
    // ball set its accuracy type.
    if (BallScript* ball = BallScript::SharedInstance()) ball->moveAccuracyBall = false;
    setCurrentStateTo(stroke);
}

void BatsmanScript::joystickHandler() {
    if (!objSwipe) return;
    const B stroke = objSwipe->getJoyStickShot(Tempangle, minForceToHit);
    if (stroke == B::NONE) return;
    if (BallScript* ball = BallScript::SharedInstance()) ball->moveAccuracyBall = false;
    setCurrentStateTo(stroke);
}

// The button names the stroke itself, so unlike the swipe and the joystick this works without the
// gesture reader. The entry may still swap it for its bounce variant.
void BatsmanScript::ArcadeModeControls(BATSMAN_STATES state) {
    if (state == B::NONE) return;
    if (BallScript* ball = BallScript::SharedInstance()) ball->moveAccuracyBall = false;
    setCurrentStateTo(state);
}
