/*
 * Turns the first touch or the joystick's push into a stroke on a wheel of 25-degree sectors, and
 * aims the ball by turning the indicator. A reading sets the yaw, then may add loft; later
 * getSwipeDirection aims afresh for the computer and the buttons, or keeps the gesture's yaw, and
 * returns the indicator's forward vector. Yaw has to be set before loft, because the aiming steps
 * put the pitch back to 0 while setLaftAngle reuses the stored yaw. laftPower must already hold
 * the stroke's class when a loft is drawn.
 */
#include "batting/swipe_control.h"

#include "framework/settings_keys.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/app/engine.h"
#include "platform/gui/joystick.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <cmath>

namespace {

// The reader is no component: it works in the running engine.
engine::Engine& game() {
    return *engine::Engine::current();
}

// The wheel divides by this constant, not by the public shotAngleConstant, so changing that field
// moves no sector.
constexpr float kSector = 25.0f;
// The last stroke of the wheel; past it a joystick push still plays the pull.
constexpr int kLastStroke = static_cast<int>(BATSMAN_STATES::PULL);

// The lookups below fall back when a singleton is missing: front view, right-hander, no loft, and
// the player not batting, which sends getSwipeDirection down the computer's branch.
const GameManager* manager() {
    return GameManager::SharedInstance();
}
const InGamecontroller* match() {
    return InGamecontroller::SharedInstance();
}
BatsmanScript* batsman() {
    return BatsmanScript::SharedInstance();
}
bool backView() {
    const GameManager* m = manager();
    return m && m->isBackview;
}
BATSMAN_TYPE hand() {
    const BatsmanScript* b = batsman();
    return b ? b->batsManType : BATSMAN_TYPE::RH_BATSMAN;
}
bool inState(BATSMAN_STATES state) {
    const BatsmanScript* b = batsman();
    return b && b->currentState == state;
}
bool playerBatting() {
    const InGamecontroller* c = match();
    return c && c->isPlayerBatting;
}
bool loftToggle() {
    const InGamecontroller* c = match();
    return c && c->isLaftShot;
}
int difficulty() {
    return SettingsKeys(game().prefs()).getInt("DifficultyIndex");
}
float degrees(float radians) {
    return radians * 180.0f / 3.14159265358979f;
}

} // namespace

SwipeControl::SwipeControl(bool multiTouch, engine::Joystick* stickIn) {
    swipeDeadZone = 10.0f;
    game().input.multiTouchEnabled = multiTouch;
    touchStartPos = touchEndPos = glm::vec2(0.0f);
    shotAngleConstant = 25;
    if (BatsmanScript* b = batsman()) b->SwipeDistance = 25.0f;
    if (engine::GameObject* indicator = game().world.find("Swipe_Direction_Indicator"))
        SwipeIndicator = &indicator->transform();
    if (!isFunMode()) joystick = stickIn;
}

// One turn at most is added or taken off before the clamp: -30 becomes 330, but -400 becomes -40
// and ends at min for a range of 0 to 360. Exactly 360 is left as it is.
float SwipeControl::ClampAngle(float angle, float min, float max) {
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

// ---- The wheel.

BATSMAN_STATES SwipeControl::sectorStroke(float angle, BATSMAN_TYPE batsmanHand) {
    // A right-hander at 60 degrees gets 60 / 25 = 2.4, sector 2. The sector number is cast
    // straight to a state, so the strokes in BATSMAN_STATES must stay numbered in wheel order.
    float sector = angle / kSector;
    // Mirrored, 60 turns to 240, 240 / 25 = 9.6, and 14 - 9.6 - 1 = 3.4 gives sector 3.
    if (batsmanHand == BATSMAN_TYPE::LH_BATSMAN)
        sector = 14.0f - ClampAngle(angle + 180.0f, 0, 360) / kSector - 1.0f;
    // Truncation widens a left-hander's sector 0: at 160 degrees the value is -0.6 and still
    // counts as 0, while at 175 it is -1.2, becomes -1 and yields NONE.
    const int result = static_cast<int>(sector); // toward zero, as the wheel is read
    if (result < 0) return BATSMAN_STATES::NONE;
    return static_cast<BATSMAN_STATES>(result);
}

float SwipeControl::swipeYaw(float swipeAngle, bool back) {
    return back ? 270.0f - swipeAngle : 70.0f - swipeAngle;
}

BATSMAN_STATES SwipeControl::swipeStroke(glm::vec2 v, bool back, BATSMAN_TYPE batsmanHand) {
    float a = ClampAngle(degrees(std::atan2(v.y, v.x)), 0, 360);
    // The half turn lets both views share one wheel: for a right-hander an upward swipe is 90,
    // sector 3, in the front view but 270, sector 10, in the back view.
    if (back) a = ClampAngle(a + 180.0f, 0, 360);
    return sectorStroke(a, batsmanHand);
}

float SwipeControl::joystickYaw(glm::vec2 direction, bool back) {
    // Looking along (x, 0, y): the yaw of that direction, as the indicator reports it.
    float yaw = ClampAngle(degrees(std::atan2(direction.x, direction.y)), 0, 360);
    if (back) yaw += 180.0f;
    return yaw;
}

BATSMAN_STATES SwipeControl::joystickStroke(glm::vec2 direction, bool back,
                                            BATSMAN_TYPE batsmanHand) {
    const float yaw = ClampAngle(degrees(std::atan2(direction.x, direction.y)), 0, 360);
    // The stick's yaw runs clockwise from up and the wheel runs the other way, hence the
    // subtraction. Up (0) gives 80, sector 3; right (90) gives -10, wrapped to 350, sector 14.
    float a = ClampAngle(80.0f - yaw, 0, 360);
    if (back) a = ClampAngle(a - 180.0f, 0, 360);
    BATSMAN_STATES stroke = sectorStroke(a, batsmanHand);
    if (stroke != BATSMAN_STATES::NONE && static_cast<int>(stroke) > kLastStroke)
        stroke = BATSMAN_STATES::PULL;
    return stroke;
}

// ---- Readings.

BATSMAN_STATES SwipeControl::GetSwipe() {
    touch = game().input.touches();
    BatsmanScript* b = batsman();
    if (b) b->SwipeDistance = static_cast<float>(touch.size());
    if (touch.empty()) return BATSMAN_STATES::NONE;
    const engine::Touch& first = touch.front();
    // Both ways of starting record the finger's id, so a later frame with another id counts as a
    // new swipe and is not measured from the old start point.
    if (first.phase == engine::TouchPhase::Began) {
        touchStartPos = first.position;
        startFinger_ = first.fingerId;
    } else if (startFinger_ != first.fingerId) {
        // The physics step that would have seen the finger come down fell between frames:
        // it came down where it was one frame ago.
        touchStartPos = first.position - first.deltaPosition;
        startFinger_ = first.fingerId;
    }
    if (first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled)
        startFinger_ = -1; // the next touch starts a new swipe, whatever its id
    switch (first.phase) {
    case engine::TouchPhase::Moved:
        if (b) b->SwipeDistance = 2.0f;
        return GetSwipeType(first);
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        return GetSwipeType(first);
    default:
        return BATSMAN_STATES::NONE;
    }
}

BATSMAN_STATES SwipeControl::GetSwipeType(const engine::Touch& t) {
    touchEndPos = t.position;
    const glm::vec2 v = touchEndPos - touchStartPos;
    const float a = ClampAngle(degrees(std::atan2(v.y, v.x)), 0, 360);
    const bool back = backView();
    // Pitch 0 clears the loft of an earlier stroke; setLaftPower has to come after this or its
    // pitch would be lost.
    turnIndicator(0.0f, swipeYaw(a, back));
    if (gestureLofts()) setLaftPower();
    return swipeStroke(v, back, hand());
}

BATSMAN_STATES SwipeControl::getJoyStickShot(int /*angleoffset*/, float minForceToHit) {
    if (!joystick) return BATSMAN_STATES::NONE;
    const glm::vec2 direction = joystick->direction();
    const bool back = backView();
    joystickRotation(direction.x, direction.y, joystick->strength());
    if (back) turnIndicator(0.0f, indicatorYaw() + 180.0f);
    if (gestureLofts() || inState(BATSMAN_STATES::SCOOP)) setLaftPower();
    const BATSMAN_STATES stroke = joystickStroke(direction, back, hand());
    if (BatsmanScript* b = batsman()) b->ShotName = batsmanStateName(stroke);
    // Strength is judged last, so a push too weak to play has still set ShotName and may have
    // turned the indicator. A push of exactly minForceToHit is a leave.
    return joystick->strength() > minForceToHit ? stroke : BATSMAN_STATES::SKIP_SHOT;
}

void SwipeControl::joystickRotation(float RotateFactor_Y, float RotateFactor_X,
                                    float /*RotateStrength*/) {
    if (!SwipeIndicator) return;
    if (RotateFactor_Y == 0.0f && RotateFactor_X == 0.0f) return; // centred: no direction
    turnIndicator(0.0f, joystickYaw({RotateFactor_Y, RotateFactor_X}, false));
}

// ---- Direction and loft.

glm::vec3 SwipeControl::getSwipeDirection() {
    const GameManager* m = manager();
    const bool funMode = isFunMode();
    engine::Random& random = game().random;
    if (!playerBatting()) {
        setSwipeDirection();
        const int r = random.range(0, 100);
        const int level = difficulty();
        // The computer's stroke starts flat and is lofted on a draw of at most 59, 47 or 45 for
        // levels 2, 1 and 0; otherwise the pitch stays 0.
        if ((level == 2 && r <= 59) || (level == 1 && r <= 47) || (level == 0 && r <= 45))
            setLaftPower();
    } else if (funMode) {
        setButtonSwipeDirection();
        // Unless a power fixes the pitch, a draw below 20 sends the ball 15 to 25 degrees up, and
        // the rest between 5 up and 20 down. Writing 380 instead of 20 keeps min below max.
        if (random.range(0, 100) < 20)
            setLaftAngle(335, 345);
        else
            setLaftAngle(355, 380);
    } else if (m && m->isButtonMode) {
        setSwipeDirection();
        if (loftToggle()) setLaftPower();
    }
    // Swipe and joystick keep the direction their reading set.
    if (playerBatting() && !funMode && (loftToggle() || inState(BATSMAN_STATES::SCOOP)))
        setLaftPower();
    return SwipeIndicator ? SwipeIndicator->forward() : glm::vec3(0, 0, -1);
}

void SwipeControl::setSwipeDirection() {
    const BatsmanScript* b = batsman();
    const BATSMAN_STATES k = b ? b->currentState : BATSMAN_STATES::STRAIGHT_DRIVE;
    float start;
    switch (k) {
    case BATSMAN_STATES::HOOK_BOUNCE:
        start = 0;
        break;
    case BATSMAN_STATES::PULL_BOUNCE:
        start = 325;
        break;
    case BATSMAN_STATES::LEG_GLANCE_BOUNCE:
    case BATSMAN_STATES::BYE_AREA:
        start = 25;
        break;
    case BATSMAN_STATES::SQUARE_CUT_BOUNCE:
        start = 125;
        break;
    case BATSMAN_STATES::LATE_CUT_BOUNCE:
    case BATSMAN_STATES::UPPER_CUT:
        start = 100;
        break;
    default:
        // Wheel strokes take their sector from their number: number 4 draws from 100 to 125. The
        // cases above are given a start by hand instead.
        start = kSector * static_cast<float>(k);
        break;
    }
    const float angle = game().random.range(start, start + kSector);
    // For a drawn angle of 110 the right-hander's yaw is -40 and the left-hander's 380, the same
    // as 20: mirror images about yaw -10.
    const float yaw = hand() == BATSMAN_TYPE::LH_BATSMAN ? angle + 270.0f : 70.0f - angle;
    turnIndicator(0.0f, yaw);
    if (BatsmanScript* bs = batsman()) bs->ShotName = "25";
}

void SwipeControl::setButtonSwipeDirection() {
    const BatsmanScript* b = batsman();
    const float start = kSector * static_cast<float>(b ? b->CurrenShotDirection : 0);
    const float angle = game().random.range(start, start + kSector);
    // In fun mode the wrap comes before the clamp: direction 3 draws 75 to 100 and gives yaw 195
    // to 170, while direction 1 draws 25 to 50 and ends at 220 throughout.
    const float yaw = isFunMode() ? ClampAngle(270.0f - angle, 140, 220) : 90.0f - angle;
    turnIndicator(0.0f, yaw);
}

// Degrees above the ground: LOW 5 to 10, MEDIUM 10 to 22, HIGH 25 to 30, or 40 to 50 for SCOOP.
// setLaftAngle may still replace the range.
void SwipeControl::setLaftPower() {
    switch (laftPower) {
    case LAFT_POWER::LOW:
        setLaftAngle(350, 355);
        break;
    case LAFT_POWER::MEDIUM:
        setLaftAngle(338, 350);
        break;
    case LAFT_POWER::HIGH:
        if (inState(BATSMAN_STATES::SCOOP))
            setLaftAngle(310, 320);
        else
            setLaftAngle(330, 335);
        break;
    }
}

void SwipeControl::setLaftAngle(float min, float max) {
    engine::Random& random = game().random;
    if (!playerBatting()) {
        // The computer's own loft: mostly up a little, else flat or into the ground.
        const int r = random.range(0, 100);
        const int level = difficulty();
        const int threshold = level == 0 ? 40 : level == 1 ? 60 : 80;
        if (r <= threshold) {
            min = 320;
            max = 345;
        } else {
            min = 355;
            max = 380;
        }
    }
    const InGamecontroller* c = match();
    float pitch = c && c->use_Power_SpringBat ? 340.0f : random.range(min, max);
    // Tested last so that it wins over the spring bat and the drawn pitch; both powers apply
    // whoever is batting.
    if (c && c->use_Power_VampireBatsMan) pitch = 322.0f;
    turnIndicator(pitch, indicatorYaw());
}

// ---- The indicator.

void SwipeControl::turnIndicator(float pitch, float yaw) {
    // The yaw is kept as set: read back from the rotation it could come out as another of
    // the angles that make the same turn.
    yaw_ = yaw;
    if (SwipeIndicator) SwipeIndicator->setEulerAngles({pitch, yaw, 0.0f});
}

float SwipeControl::indicatorYaw() const {
    return yaw_;
}

bool SwipeControl::gestureLofts() const {
    const InGamecontroller* c = match();
    if (!c) return false;
    return (c->isLaftShot || c->use_Power_SpringBat) && !c->use_Power_VampireBatsMan;
}
