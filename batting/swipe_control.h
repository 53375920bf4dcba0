#pragma once
// The gesture reader of the striker: a swipe or a joystick push becomes a stroke, and the
// same reader aims it. It turns the "Swipe_Direction_Indicator" object, whose forward
// vector is the launch direction the bat gives the ball: yaw is the direction on the
// ground, pitch (about the indicator's right axis) the loft.
//
// Angles are in degrees. A swipe's angle is 0 to the right of the screen and 90 up. Pitch
// values are read modulo 360: below 360 lifts the ball (350 is 10 degrees up), above 360
// drives it into the ground (380 is 20 degrees down).
//
// The pure parts (the sector wheel, the yaw a swipe or a push gives) are static so they can
// be checked without a scene; the rest reads the match, the batsman and the settings.
#include "batting/batsman_script.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Joystick;
class Transform;
struct Touch;
} // namespace engine

// The loft class of the current stroke, set by each stroke's entry.
enum class LAFT_POWER : std::int32_t {
    LOW = 0,
    MEDIUM = 1,
    HIGH = 2,
};

class SwipeControl {
  public:
    // `multiTouch` sets the platform's multi-touch switch (the batsman passes false);
    // `stickIn` is the batsman's on-screen joystick (not kept in the hit-and-score mode).
    SwipeControl(bool multiTouch, engine::Joystick* stickIn);

    std::vector<engine::Touch> touch; // the touches of the current frame
    glm::vec2 touchStartPos{0.0f};    // the swipe's first and last screen points
    glm::vec2 touchEndPos{0.0f};
    float swipeDeadZone = 10.0f;                 // not read: any move counts
    engine::Transform* SwipeIndicator = nullptr; // "Swipe_Direction_Indicator"
    engine::Joystick* joystick = nullptr;
    int shotAngleConstant = 25; // the width of one stroke sector
    LAFT_POWER laftPower = LAFT_POWER::LOW;

    // The stroke of this frame's first touch: taken on the first frame the finger moves,
    // from where it came down to where it is. NONE without one.
    BATSMAN_STATES GetSwipe();
    BATSMAN_STATES GetSwipeType(const engine::Touch& t);
    // The stroke of the joystick's push; SKIP_SHOT (a leave) when it is pushed no harder
    // than `minForceToHit` (0 centred .. 1 at the rim). The angle offset is not used.
    BATSMAN_STATES getJoyStickShot(int angleoffset, float minForceToHit);

    // The launch direction of the stroke just entered (aimed for the computer, the tap
    // buttons and the hit-and-score mode; kept from the gesture for swipe and joystick).
    glm::vec3 getSwipeDirection();
    // A direction inside the current stroke's sector, or the last button's sector.
    void setSwipeDirection();
    void setButtonSwipeDirection();
    // The loft of laftPower, then of the powers in use.
    void setLaftPower();
    void setLaftAngle(float min, float max);
    void joystickRotation(float RotateFactor_Y, float RotateFactor_X, float RotateStrength);
    // Negative angles and angles beyond 360 come back by one turn, then [min, max].
    static float ClampAngle(float angle, float min, float max);

    // ---- The wheel of strokes.
    // The stroke of a sector angle (already turned for the back view): a right-hander
    // reads the wheel as it is, a left-hander mirrored. NONE where a left-hander's wheel
    // runs out.
    static BATSMAN_STATES sectorStroke(float angle, BATSMAN_TYPE hand);
    // The stroke of a swipe `v` in screen pixels (y up) in the given view.
    static BATSMAN_STATES swipeStroke(glm::vec2 v, bool backView, BATSMAN_TYPE hand);
    // The indicator's yaw for a swipe angle: the back view looks down the pitch from behind
    // the striker, the front view from behind the bowler.
    static float swipeYaw(float swipeAngle, bool backView);
    // The stroke of a joystick direction (x right, y up), in the given view; the last
    // sectors play PULL, never the stance.
    static BATSMAN_STATES joystickStroke(glm::vec2 direction, bool backView, BATSMAN_TYPE hand);
    // The indicator's yaw for a joystick direction.
    static float joystickYaw(glm::vec2 direction, bool backView);

  private:
    void turnIndicator(float pitch, float yaw);
    float indicatorYaw() const;
    // The gesture's loft: the loft toggle or the spring bat, unless the vampire batsman.
    bool gestureLofts() const;

    float yaw_ = 0.0f;     // the indicator's yaw as last set
    int startFinger_ = -1; // the finger whose touch-down set touchStartPos
};
