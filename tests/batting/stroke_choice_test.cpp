// How input and the ball become a stroke, without a scene: the swipe wheel for both hands
// and both views and where it aims, the joystick's reading, the bounce variants, the
// computer's table with its rolls, the direction buttons and the keys that stand for them.
#include "batting/computer_stroke_table.h"
#include "batting/stroke_input.h"
#include "batting/stroke_table.h"
#include "batting/swipe_control.h"
#include "platform/app/engine.h"
#include "platform/gui/joystick.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <string>

namespace {

using B = BATSMAN_STATES;
constexpr BATSMAN_TYPE RH = BATSMAN_TYPE::RH_BATSMAN;
constexpr BATSMAN_TYPE LH = BATSMAN_TYPE::LH_BATSMAN;

glm::vec2 towards(float degrees) {
    const float a = glm::radians(degrees);
    return {std::cos(a) * 80.0f, std::sin(a) * 80.0f};
}
std::string name(B state) {
    return batsmanStateName(state);
}

// ---- The swipe wheel.

struct SwipeCase {
    float angle; // 0 right, 90 up the screen
    bool backView;
    BATSMAN_TYPE hand;
    B stroke;
};

TEST(SwipeWheel, EachHandAndViewReadsTheSwipeIntoItsSector) {
    const SwipeCase cases[] = {
        // A right-hander from the front: the wheel as it is, sector by sector.
        {0, false, RH, B::HOOK},
        {24.9f, false, RH, B::HOOK},
        {25.1f, false, RH, B::LEG_GLANCE},
        {60, false, RH, B::BYE_AREA},
        {90, false, RH, B::SCOOP},
        {110, false, RH, B::LATE_CUT},
        {140, false, RH, B::SQUARE_CUT},
        {160, false, RH, B::FRONTFOOT_COVER_DRIVE},
        {180, false, RH, B::COVER_DRIVE},
        {210, false, RH, B::FRONTFOOT_OFF_DRIVE},
        {240, false, RH, B::OFF_DRIVE},
        {270, false, RH, B::STRAIGHT_DRIVE},
        {290, false, RH, B::ON_DRIVE},
        {310, false, RH, B::BIG_SHOT},
        {340, false, RH, B::PULL},
        {355, false, RH, B::IDLE_TAP},
        // From behind the wheel is turned half round: up the screen is the straight drive.
        {90, true, RH, B::STRAIGHT_DRIVE},
        {270, true, RH, B::SCOOP},
        {0, true, RH, B::COVER_DRIVE},
        {190, true, RH, B::HOOK},
        {175, true, RH, B::IDLE_TAP},
        // A left-hander reads it mirrored; his wheel runs out in its last ten degrees.
        {0, false, LH, B::SQUARE_CUT},
        {200, false, LH, B::BIG_SHOT},
        {90, false, LH, B::BYE_AREA},
        {270, false, LH, B::OFF_DRIVE},
        {175, false, LH, B::NONE},
        {10, true, LH, B::BIG_SHOT},
        {0, true, LH, B::NONE},
        {200, true, LH, B::SQUARE_CUT},
        {90, true, LH, B::OFF_DRIVE},
        {355, true, LH, B::NONE},
    };
    for (const SwipeCase& c : cases)
        EXPECT_EQ(name(SwipeControl::swipeStroke(towards(c.angle), c.backView, c.hand)),
                  name(c.stroke))
            << c.angle << " degrees, " << (c.backView ? "back" : "front") << " view, "
            << (c.hand == RH ? "right" : "left") << "-hander";
}

TEST(SwipeWheel, AFewPixelsCountAsMuchAsALongSwipe) {
    EXPECT_EQ(SwipeControl::swipeStroke({0, -2}, false, RH), B::STRAIGHT_DRIVE);
    EXPECT_EQ(SwipeControl::swipeStroke({0, -500}, false, RH), B::STRAIGHT_DRIVE);
}

// Where the ball goes for a swipe: the indicator's forward vector on the ground. The pitch
// runs along z with the bowler at -z; a right-hander's off side is -x.
glm::vec3 aimed(float swipeAngle, bool backView) {
    const float yaw = SwipeControl::swipeYaw(swipeAngle, backView);
    return engine::quatFromEuler({0, yaw, 0}) * glm::vec3(0, 0, 1);
}

TEST(SwipeWheel, TheBallGoesWhereTheSwipePointsOnTheScreen) {
    // From behind the striker (the camera looks down the pitch at the bowler, its right
    // is -x): up the screen drives straight back past the bowler, right goes to the off
    // side square, down to the keeper.
    EXPECT_NEAR(aimed(90, true).z, -1.0f, 1e-4f);
    EXPECT_NEAR(aimed(0, true).x, -1.0f, 1e-4f);
    EXPECT_NEAR(aimed(270, true).z, 1.0f, 1e-4f);
    // From behind the bowler (the camera looks at the striker, its right is +x): down the
    // screen comes back toward the bowler, right goes to +x.
    EXPECT_LT(aimed(270, false).z, -0.9f);
    EXPECT_GT(aimed(0, false).x, 0.5f);
    EXPECT_GT(aimed(90, false).z, 0.9f);
}

TEST(SwipeWheel, ClampAngleComesBackOneTurnThenClamps) {
    EXPECT_FLOAT_EQ(SwipeControl::ClampAngle(-30, 0, 360), 330);
    EXPECT_FLOAT_EQ(SwipeControl::ClampAngle(390, 0, 360), 30);
    EXPECT_FLOAT_EQ(SwipeControl::ClampAngle(250, 140, 220), 220);
    EXPECT_FLOAT_EQ(SwipeControl::ClampAngle(-300, 140, 220), 140);
}

// ---- The joystick.

struct JoystickCase {
    glm::vec2 direction;
    bool backView;
    BATSMAN_TYPE hand;
    B stroke;
};

TEST(JoystickReading, DirectionsReadIntoStrokesAndTheLastSectorsPull) {
    const JoystickCase cases[] = {
        {{0, 1}, false, RH, B::SCOOP},
        {{0, -1}, false, RH, B::STRAIGHT_DRIVE},
        {{0, 1}, true, RH, B::STRAIGHT_DRIVE},
        {{-1, 0}, false, RH, B::FRONTFOOT_COVER_DRIVE},
        // Pushed straight right the wheel's last sector comes up: a pull, not the stance.
        {{1, 0}, false, RH, B::PULL},
        {{1, 0.1f}, false, RH, B::PULL},
        {{-1, 0}, true, RH, B::PULL},
        {{1, 0}, false, LH, B::FRONTFOOT_COVER_DRIVE},
    };
    for (const JoystickCase& c : cases)
        EXPECT_EQ(name(SwipeControl::joystickStroke(c.direction, c.backView, c.hand)),
                  name(c.stroke))
            << c.direction.x << ", " << c.direction.y << (c.backView ? " back" : " front");
}

struct ReaderEngine : ::testing::Test {
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.headless = true;
        c.window = false;
        return c;
    }
    engine::Engine e{config()};
};

TEST_F(ReaderEngine, AGentlePushLeavesTheBallAndAFirmOnePlaysTheStroke) {
    engine::Joystick stick;
    SwipeControl reader(false, &stick);
    stick.setReading({0, -1}, 0.2f);
    EXPECT_EQ(reader.getJoyStickShot(90, 0.25f), B::SKIP_SHOT);
    stick.setReading({0, -1}, 0.25f);
    EXPECT_EQ(reader.getJoyStickShot(90, 0.25f), B::SKIP_SHOT) << "at the bound is still a leave";
    stick.setReading({0, -1}, 0.8f);
    EXPECT_EQ(reader.getJoyStickShot(90, 0.25f), B::STRAIGHT_DRIVE);
    stick.ResetJoystickPosition();
    EXPECT_EQ(reader.getJoyStickShot(90, 0.25f), B::SKIP_SHOT) << "a centred stick leaves it";
}

// ---- The bounce variants and the return clips.

TEST(StrokeTable, APlayersStrokeTakesItsBounceVariantAgainstAShortBall) {
    constexpr int kGood = 2, kShort = 3, kBouncer = 4;
    struct Case {
        B stroke;
        int length;
        B played;
    };
    const Case cases[] = {
        {B::HOOK, kBouncer, B::HOOK_BOUNCE},
        {B::HOOK, kShort, B::HOOK},
        {B::LEG_GLANCE, kBouncer, B::LEG_GLANCE_BOUNCE},
        {B::LEG_GLANCE, kShort, B::LEG_GLANCE},
        {B::PULL, kShort, B::PULL_BOUNCE},
        {B::PULL, kBouncer, B::PULL_BOUNCE},
        {B::PULL, kGood, B::PULL},
        {B::SQUARE_CUT, kShort, B::SQUARE_CUT_BOUNCE},
        {B::SQUARE_CUT, kGood, B::SQUARE_CUT},
        {B::LATE_CUT, kShort, B::UPPER_CUT},
        {B::LATE_CUT, kBouncer, B::UPPER_CUT},
        {B::LATE_CUT, kGood, B::LATE_CUT},
        {B::COVER_DRIVE, kBouncer, B::COVER_DRIVE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(name(bounceVariant(c.stroke, c.length)), name(c.played))
            << name(c.stroke) << " at length " << c.length;
}

TEST(StrokeTable, EveryStrokeHasItsReturnClipAndEveryOtherStateNone) {
    EXPECT_EQ(returnClipOf(B::HOOK), B::HOOK_RETURN);
    EXPECT_EQ(returnClipOf(B::PULL), B::PULL_RETURN);
    EXPECT_EQ(returnClipOf(B::UPPER_CUT), B::UPPER_CUT_RETURN);
    EXPECT_EQ(returnClipOf(B::HOOK_BOUNCE), B::HOOK_BOUNCE_RETURN);
    EXPECT_EQ(returnClipOf(B::IDLE_TAP), B::NONE);
    EXPECT_EQ(returnClipOf(B::HOOK_RETURN), B::NONE);
    EXPECT_EQ(returnClipOf(B::HOOK_BOUNCE_RETURN), B::NONE);
    for (const StrokeEntry& entry : strokeTable()) {
        const std::string back = name(returnClipOf(entry.state));
        EXPECT_EQ(back, name(entry.state) + "_RETURN");
        EXPECT_LT(entry.batOffLength, entry.animationLength) << name(entry.state);
    }
    EXPECT_EQ(strokeTable().size(), 20u);
}

// ---- The computer's table.

struct TableCase {
    int length, spin;
    float line; // positive: the leg side
    int roll;   // what every roll comes up as
    B stroke;
    bool keepsBatPos;
};

TEST(ComputerStrokeTable, PicksByLengthSpinAndLineWithTheRollEitherSideOfItsBound) {
    const TableCase cases[] = {
        // Yorker, no spin: far down the leg side the paddle or the glance by the roll.
        {0, 0, 3.0f, 50, B::BYE_AREA, true},
        {0, 0, 3.0f, 51, B::LEG_GLANCE, true},
        {0, 0, -0.5f, 0, B::STRAIGHT_DRIVE, true},
        {0, 0, -1.0f, 0, B::OFF_DRIVE, false},
        {0, 0, -3.5f, 0, B::SQUARE_CUT, false},
        // Yorker turning away: driven or cut by the roll.
        {0, -2, 0.0f, 50, B::OFF_DRIVE, false},
        {0, -2, 0.0f, 51, B::LATE_CUT, false},
        {0, -2, -4.5f, 0, B::SKIP_SHOT, true},
        // A left-hander facing +1 at x -2.8 is a right-hander facing -1 at 2.8: the hook.
        {0, -1, 2.8f, 0, B::HOOK, false},
        {0, 1, -3.5f, 25, B::COVER_DRIVE, true},
        {0, 1, -3.5f, 26, B::SQUARE_CUT, true},
        // Full and good lengths.
        {1, 1, -3.0f, 0, B::LATE_CUT, true},
        {1, 1, -3.01f, 0, B::SQUARE_CUT, true},
        {2, 0, 3.0f, 40, B::BYE_AREA, true},
        {2, 0, 3.0f, 41, B::LEG_GLANCE, true},
        {2, -2, -1.0f, 0, B::LATE_CUT, false},
        // Short: "above" bounds are strict.
        {3, -1, 2.2f, 0, B::HOOK, true},
        {3, -1, 2.21f, 0, B::PULL, true},
        {3, 0, 3.5f, 0, B::LEG_GLANCE, true},
        {3, 2, 2.5f, 0, B::PULL, false},
        {3, 2, -3.7f, 0, B::SQUARE_CUT_BOUNCE, true},
        // Bouncer: played four times in five, left alone on a low roll.
        {4, 0, 0.0f, 20, B::SKIP_SHOT, true},
        {4, 0, 0.0f, 21, B::PULL_BOUNCE, true},
        {4, -1, 3.4f, 30, B::LEG_GLANCE_BOUNCE, true},
        {4, -1, 3.4f, 31, B::SKIP_SHOT, true},
        {4, 2, -4.5f, 99, B::SKIP_SHOT, true},
    };
    for (const TableCase& c : cases) {
        const auto pick = computerStroke(c.length, c.spin, c.line, [&] { return c.roll; });
        ASSERT_TRUE(pick) << c.length << "/" << c.spin << "/" << c.line;
        EXPECT_EQ(name(pick->stroke), name(c.stroke)) << "length " << c.length << " spin " << c.spin
                                                      << " line " << c.line << " roll " << c.roll;
        EXPECT_EQ(pick->keepsBatPos, c.keepsBatPos) << name(c.stroke) << " at " << c.line;
    }
}

TEST(ComputerStrokeTable, ShortBallOnTheLegSideIsBegunAsAPullAndGlanced) {
    const auto pick = computerStroke(3, 0, 3.5f, [] { return 0; });
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->enteredBefore, B::PULL);
    EXPECT_EQ(pick->stroke, B::LEG_GLANCE);
    EXPECT_EQ(computerStroke(0, 0, 0, [] { return 0; })->enteredBefore, B::NONE);
}

TEST(ComputerStrokeTable, RollsOnlyWhereABandNeedsOneAndNoStrokeOutsideTheTable) {
    int rolls = 0;
    const auto count = [&] {
        ++rolls;
        return 0;
    };
    computerStroke(0, 0, 1.0f, count); // the big hit: no roll
    EXPECT_EQ(rolls, 0);
    computerStroke(0, 0, 3.0f, count);
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(computerStroke(5, 0, 0, count));
    EXPECT_FALSE(computerStroke(-1, 0, 0, count));
    EXPECT_FALSE(computerStroke(2, 3, 0, count));
    EXPECT_FALSE(computerStroke(2, -3, 0, count));
}

TEST(ComputerStrokeTable, TheHitRollMissesFourInAHundredOnEasyOneOnMediumNoneOnHard) {
    struct Case {
        int difficulty, roll;
        bool hits;
    };
    const Case cases[] = {{0, 95, true}, {0, 96, false}, {1, 98, true}, {1, 99, false},
                          {2, 99, true}, {2, 0, true},   {3, 0, false}, {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(computerStrokeMayHit(c.difficulty, c.roll), c.hits)
            << "difficulty " << c.difficulty << " roll " << c.roll;
    int easyHits = 0;
    for (int r = 0; r < 100; ++r)
        easyHits += computerStrokeMayHit(0, r) ? 1 : 0;
    EXPECT_EQ(easyHits, 96);
}

// ---- The buttons and the keys.

TEST(StrokeButtons, TheOffSideMiddleButtonDrivesInEveryViewAndNoKeyPlaysIt) {
    struct Case {
        BATSMAN_TYPE hand;
        bool backView;
        StrokeButton offMiddle;
        B drive;
    };
    const Case cases[] = {
        {RH, true, StrokeButton::RightMiddle, B::OFF_DRIVE},
        {RH, false, StrokeButton::LeftMiddle, B::FRONTFOOT_COVER_DRIVE},
        {LH, true, StrokeButton::LeftMiddle, B::OFF_DRIVE},
        {LH, false, StrokeButton::RightMiddle, B::FRONTFOOT_COVER_DRIVE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyboardStrokeButton(false, false, false, false, c.hand, c.backView),
                  c.offMiddle);
        EXPECT_EQ(strokeButtonOrder(c.hand, c.backView).front(),
                  c.offMiddle == StrokeButton::RightMiddle ? StrokeButton::RightTop
                                                           : StrokeButton::LeftTop)
            << "the off side's column is offered first";
        const auto pick = buttonStroke(c.offMiddle, c.hand, c.backView, false, false, 0);
        ASSERT_TRUE(pick);
        EXPECT_EQ(name(pick->stroke), name(c.drive));
    }
}

TEST(StrokeButtons, ArrowsPickTheButtonWhereItSitsOnTheScreen) {
    EXPECT_EQ(keyboardStrokeButton(true, false, true, false, RH, true), StrokeButton::LeftTop);
    EXPECT_EQ(keyboardStrokeButton(false, true, false, true, RH, true), StrokeButton::RightBottom);
    EXPECT_EQ(keyboardStrokeButton(true, false, false, false, RH, true), StrokeButton::LeftMiddle);
    EXPECT_EQ(keyboardStrokeButton(true, true, true, true, RH, false), StrokeButton::LeftMiddle)
        << "opposite keys cancel out";
    // From behind a right-hander: top left is the big hit over the leg side, bottom right
    // the scoop or the late cut behind off.
    EXPECT_EQ(buttonStroke(StrokeButton::LeftTop, RH, true, false, false, 0)->stroke, B::BIG_SHOT);
    EXPECT_EQ(buttonStroke(StrokeButton::RightBottom, RH, true, false, false, 3)->stroke, B::SCOOP);
    EXPECT_EQ(buttonStroke(StrokeButton::RightBottom, RH, true, false, false, 4)->stroke,
              B::LATE_CUT);
    EXPECT_FALSE(buttonStroke(StrokeButton::RightBottom, RH, true, true, false, 4))
        << "no bottom buttons in hit and score";
    EXPECT_EQ(buttonStroke(StrokeButton::LeftTop, RH, false, false, true, 0)->stroke, B::UPPER_CUT);
    EXPECT_EQ(buttonStroke(StrokeButton::LeftTop, RH, false, false, false, 0)->stroke, B::LATE_CUT);
    EXPECT_EQ(buttonStroke(StrokeButton::RightTop, RH, true, true, false, 0)->direction, 0)
        << "hit and score aims the cover drive straight";
}

TEST(StrokeButtons, FrontViewButtonsSitHigherByTempX) {
    const StrokeButtonPlace back = strokeButtonPlace(StrokeButton::RightMiddle, RH, true, 60);
    const StrokeButtonPlace front = strokeButtonPlace(StrokeButton::RightMiddle, RH, false, 60);
    EXPECT_EQ(back.area, glm::vec2(650, 280));
    EXPECT_EQ(front.area, glm::vec2(650, 252));
    EXPECT_EQ(front.button, glm::vec2(679, 278));
    EXPECT_EQ(strokeButtonPlace(StrokeButton::LeftMiddle, RH, true, 60).area, glm::vec2(170, 280));
    EXPECT_EQ(strokeButtonPlace(StrokeButton::LeftMiddle, LH, true, 60).area, glm::vec2(160, 270));
}

} // namespace
