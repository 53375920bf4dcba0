#pragma once
// The delivery set-up: before every ball the match walks through three steps, and on
// every GUI pass of each it calls this component. The pitching point (the cursor tagged
// "Ball_Cursor") gives the length, the pace meter decides a no-ball, the spin arrow
// turns the ball off the pitch. A bowling player drags the cursor and taps the meter and
// the arrow; when the player bats the computer makes all three choices itself.
//
// One lives in the match scene, on the object "BallIndicator" (addDeliverySetUp below).
#include "framework/shared_instance.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

namespace engine {
class Transform;
class World;
} // namespace engine

enum class BALL_LENGTH_TYPES : std::int32_t {
    YORKER = 0,
    FULL_PITCHED = 1,
    GOOD_LENGTH = 2,
    SHORT_PITCHED = 3,
    BOUNCER = 4,
};

class BallIndicatorScript : public engine::Component {
  public:
    static BallIndicatorScript* SharedInstance() {
        return SharedInstanceCache<BallIndicatorScript>::get();
    }

    // ---- Scene values, set where the scene is built.
    int indicatorLength = 1; // height of the pace meter's level bar, canvas units
    int bowlingMaxSpeed = 0; // world units per second at the fast end of the meter
    int bowlingMinSpeed = 0;
    std::array<engine::Transform*, 5> BallLengthTypes{}; // one marker per BALL_LENGTH_TYPES

    float indicatorCurrentValue = 0.0f;           // the meter, 0 (fastest) .. 1
    float indicatorSpeed = 0.5f;                  // rate factor of the computer's meter
    int bowlingSpeedConstant = 0;                 // bowlingMaxSpeed - bowlingMinSpeed, from start
    int ballSpinDirection = 0;                    // -2..+2; the sign picks the side it turns to
    engine::Transform* BallCursorTrans = nullptr; // the object tagged "Ball_Cursor"
    int ballLenghtType = 0;      // the chosen BALL_LENGTH_TYPES value, -1 without markers
    glm::vec2 pos{0.0f, 248.0f}; // top left of the indicator panel on the canvas
    glm::vec2 size{0.0f};        // the level bar: (40.5, indicatorLength), from start
    bool isNoBall = false;
    bool isWideBall = false; // unused: the wide that counts is the ball's
    float maxValue = 0.0f;   // where the computer stops its meter this delivery

    // The three set-up steps, run on every GUI pass of SET_BALL_CURSOR,
    // SET_BOWLING_SPEED and SET_SPIN_DIR; each switches the match on when done.
    void setBallCursor();
    void setBowlingSpeed();
    void SetSpinDirection();
    // The computer's length and pitching point, drawn on every pitch view.
    void initCursorPos();
    // The marker nearest the cursor, -1 when there is none.
    int GetBallLengthType() const;
    int GetBowlingspeed() const;
    int getSpinDirection() const { return ballSpinDirection; }
    // The pace meter and spin arrow, on every HUD pass outside the umpire's decision.
    void DisplayIndicator();

    void start() override;
};

// Adds the set-up to a built match scene: the indicator on a new "BallIndicator" object
// with the scene's values and length markers, the drag handler on the cursor and the
// sprite animation on its marker. Missing scene objects are skipped.
void addDeliverySetUp(engine::World& world);
