// The player's strokes in the real match scene: a bat-only quick match opened to its
// first pitch view, the computer's delivery started and aimed where the case needs it. A
// stroke begun while the ball is in the timing zone meets it at the stroke's contact pose
// and sends it along the stroke's direction; one whose bat is not yet round, or one
// played after the ball has gone by, misses; a swipe through the real input aims the ball
// where it points on the screen in either view.
#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "content/ingame/ingame_values.h"
#include "fielding/fielder.h"
#include "platform/animation/animation_state.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using match_test::MatchFixture;
using S = INGAME_STATES;
using B = BATSMAN_STATES;

constexpr glm::vec2 kOnPlayArea{480, 420};
constexpr glm::vec2 kNext{929, 610};
constexpr float kStumpsZ = content::stadium::kStumpsZ;

glm::vec2 flat(const glm::vec3& v) {
    return glm::normalize(glm::vec2(v.x, v.z));
}

class BatsmanStrokes : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openToFirstPitchView());
        ball = BallScript::SharedInstance();
        indicator = BallIndicatorScript::SharedInstance();
        ASSERT_TRUE(ball && indicator);
    }

    BatsmanScript& striker() { return *BatsmanScript::SharedInstance(); }

    // A full ball on middle stump from a pace bowler: it rises to the striker's knees as
    // he drives it.
    void bowlFullOnMiddle(float pitchZ = content::ingame::kLengthMarkerZ[1]) {
        BowlerScript::SharedInstance()->SetBowlerType(BOWLER_TYPE::FAST_BOWLER);
        frames(30);
        tap(kOnPlayArea);
        ASSERT_EQ(ingameState(), S::START_BOWLING);
        indicator->BallCursorTrans->setPosition({0, 0, pitchZ});
        indicator->ballLenghtType = 1;
        indicator->ballSpinDirection = 0;
        ASSERT_TRUE(runUntil([this] { return ball->useTranslate == 1; }, 600)) << "never bowled";
    }
    // Frames until the ball is past `z` on its way to the striker.
    bool ballPast(float z) {
        return runUntil([&] { return ball->transform().position().z >= z; }, 120);
    }
    bool colliderOn(B stroke) {
        engine::GameObject* object = striker().shotColliders[static_cast<std::size_t>(stroke)];
        return object && object->getComponent<engine::Collider>()->enabled();
    }

    BallScript* ball = nullptr;
    BallIndicatorScript* indicator = nullptr;
};

TEST_F(BatsmanStrokes, AStrokeInTheZoneMeetsTheBallAtItsContactPoseAndSendsItAlongItsDirection) {
    manager().isButtonMode = true; // the button's stroke aims itself into its sector
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
    BatsmanScript& b = striker();
    ASSERT_TRUE(ball->isInAccuracyZone);
    b.ArcadeModeControls(B::STRAIGHT_DRIVE);
    ASSERT_EQ(b.currentState, B::STRAIGHT_DRIVE);
    EXPECT_TRUE(colliderOn(B::STRAIGHT_DRIVE)) << "played in time: the bat can meet it";
    EXPECT_FALSE(b.isPlayWithNormalSpeed);
    const glm::vec3 direction = b.shotDirection;
    EXPECT_LT(direction.z, -0.8f) << "a straight drive goes back past the bowler";
    EXPECT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::EARLY) << "begun by the early marker";

    // Until contact the clip follows the ball and never runs ahead of the contact pose.
    float poseAtContact = -1.0f;
    const bool struck = runUntil(
        [&] {
            const engine::AnimationState* clip = b.strokeClip();
            if (!ball->isHitToBat) {
                EXPECT_LE(clip->normalizedTime(), b.animationLength + 1e-4f);
                return false;
            }
            poseAtContact = clip->normalizedTime();
            return true;
        },
        90);
    ASSERT_TRUE(struck) << "the ball went by the bat";
    EXPECT_GE(poseAtContact, b.batOffLength);
    EXPECT_NEAR(poseAtContact, b.animationLength, 0.06f);

    // Off the bat along the stroke's direction, at the power table's pace.
    frames(1);
    const glm::vec3 v = ball->body()->velocity();
    EXPECT_GT(glm::dot(flat(v), flat(direction)), 0.995f);
    EXPECT_GE(ball->shotPowerPercent, 30.0f);
    const float expected = ball->shotPowerPercent * ball->bowlingSpeed * 0.02f;
    EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), expected * glm::length(flat(direction)),
                0.15f * expected);

    // It keeps going the way it was hit, well away from the bat.
    runSeconds(1.0f);
    const glm::vec3 at = ball->transform().position();
    EXPECT_LT(at.z, kStumpsZ - 40.0f);
    EXPECT_FALSE(ball->isBallAtWicketKeeper);
}

// A ball that pitches under the bat is struck in the physics step it lands in: it leaves
// along the stroke, not kicked up off the pitch by the bounce that was due.
TEST_F(BatsmanStrokes, ABallStruckAsItPitchesLeavesAlongTheStroke) {
    manager().isButtonMode = true;
    const float underTheBat = striker()
                                  .shotColliders[static_cast<std::size_t>(B::STRAIGHT_DRIVE)]
                                  ->transform()
                                  .position()
                                  .z;
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle(underTheBat));
    ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
    BatsmanScript& b = striker();
    b.ArcadeModeControls(B::STRAIGHT_DRIVE);
    ASSERT_TRUE(runUntil([&] { return ball->isHitToBat || ball->isBallAtWicketKeeper; }, 90));
    ASSERT_TRUE(ball->isHitToBat);
    frames(2);
    const glm::vec3 v = ball->body()->velocity();
    EXPECT_GT(glm::dot(flat(v), flat(b.shotDirection)), 0.99f)
        << "off along " << v.x << ", " << v.y << ", " << v.z;
    EXPECT_EQ(ball->useTranslate, -1);
}

// How far a struck ball goes: a flat drive runs along the grass toward the rope; a lofted
// one climbs and carries a long way, but comes down inside the ground, not out of it.
struct CarryCase {
    const char* name;
    bool loft;
};

void PrintTo(const CarryCase& c, std::ostream* os) {
    *os << c.name;
}

class StrokeCarry : public BatsmanStrokes, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(StrokeCarry, FlatDrivesRunAlongTheGroundAndLoftedOnesCarryWithinTheGround) {
    const CarryCase& c = GetParam();
    manager().isButtonMode = true;
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
    match().isLaftShot = c.loft;
    // The field stands aside: this is the stroke's own carry, not a fielder's stop.
    for (engine::GameObject* fielder : match().Fielders)
        if (auto* f = fielder ? fielder->getComponent<Fielder>() : nullptr) f->setEnabled(false);
    striker().ArcadeModeControls(B::STRAIGHT_DRIVE);
    ASSERT_TRUE(runUntil([&] { return ball->isHitToBat || ball->isBallAtWicketKeeper; }, 90));
    ASSERT_TRUE(ball->isHitToBat);
    const glm::vec3 from = ball->transform().position();
    float highest = from.y, landedAt = -1.0f, furthest = 0.0f;
    bool grounded = false;
    for (int i = 0; i < 12 * 60 && !ball->isHitToBoundaryLine && !ball->isBallThrownAtWeeketKeeper;
         ++i) {
        frames();
        const glm::vec3 at = ball->transform().position();
        highest = std::max(highest, at.y);
        furthest =
            std::max(furthest, glm::distance(glm::vec2(at.x, at.z), glm::vec2(from.x, from.z)));
        if (!grounded && ball->isBallGrounded && i > 3) {
            grounded = true;
            landedAt = glm::distance(glm::vec2(at.x, at.z), glm::vec2(from.x, from.z));
        }
    }
    if (c.loft) {
        EXPECT_GT(striker().shotDirection.y, 0.4f) << "a lofted drive leaves 25 degrees up";
        EXPECT_GT(highest, 20.0f);
        EXPECT_GT(landedAt, 120.0f) << "it should carry";
        EXPECT_LT(landedAt, 300.0f) << "it flew out of the ground";
    } else {
        EXPECT_LT(highest, 3.0f) << "a flat drive stays on the grass";
        EXPECT_GT(furthest, 120.0f) << "it should run on toward the rope";
    }
}

INSTANTIATE_TEST_SUITE_P(Loft, StrokeCarry,
                         ::testing::Values(CarryCase{"Flat", false}, CarryCase{"Lofted", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bat-off point: a stroke that has not come round far enough when the ball reaches
// its collider, or one begun after the ball has gone past, leaves the ball to the keeper.
TEST_F(BatsmanStrokes, AStrokeShortOfItsBatOffPointMissesAndSoDoesALateOne) {
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
    BatsmanScript& b = striker();
    b.ArcadeModeControls(B::STRAIGHT_DRIVE);
    ASSERT_TRUE(colliderOn(B::STRAIGHT_DRIVE));
    // The clip held back: as if the ball came on twenty times faster than the bat.
    b.dist *= 20.0f;
    bool reachedKeeper = runUntil(
        [&] {
            return ball->isHitToBat || ball->isBallAtWicketKeeper || ball->isHitToBody ||
                   ball->ishitToStump;
        },
        120);
    ASSERT_TRUE(reachedKeeper);
    EXPECT_FALSE(ball->isHitToBat) << "struck with the bat still before its bat-off point";
    EXPECT_LT(b.strokeClip()->normalizedTime(), b.batOffLength + 0.05f);
}

TEST_F(BatsmanStrokes, AStrokeBegunAfterTheBallHasGoneByPlaysFreelyAndMisses) {
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ASSERT_TRUE(runUntil([this] { return !ball->isInAccuracyZone; }, 120))
        << "the ball never left the zone";
    BatsmanScript& b = striker();
    b.ArcadeModeControls(B::STRAIGHT_DRIVE);
    EXPECT_TRUE(b.isPlayWithNormalSpeed);
    EXPECT_FALSE(colliderOn(B::STRAIGHT_DRIVE));
    frames(2);
    EXPECT_FLOAT_EQ(b.strokeClip()->speed(), 1.2f) << "out of time the clip plays on";
    runSeconds(1.0f);
    EXPECT_FALSE(ball->isHitToBat);
    // The stroke's clip ends and its return clip follows.
    runSeconds(1.5f);
    EXPECT_FALSE(colliderOn(B::STRAIGHT_DRIVE));
}

// The desktop keys: the arrows held as Space goes down pick the button, Space alone the
// off side's drive; L is the loft toggle; once the ball is struck Space runs, then stops.
TEST_F(BatsmanStrokes, KeysPlayTheButtonsStrokesThenRunAndStop) {
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    BatsmanScript& b = striker();
    const bool back = manager().isBackview;
    const auto press = [this](engine::Key key) {
        engine_->input.queueKey(key, true);
        frames();
        engine_->input.queueKey(key, false);
        frames();
    };
    match().showLaftButton = true;
    press(engine::Key::L);
    EXPECT_TRUE(match().isLaftShot) << "L turns the loft on";
    press(engine::Key::L);
    EXPECT_FALSE(match().isLaftShot) << "and off again";

    ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
    // Left and Down held pick the bottom button of the screen's left column: from the
    // front a right-hander's straight or off drive, from behind his scoop or leg glance;
    // each meets a full ball on middle stump.
    engine_->input.queueKey(engine::Key::Left, true);
    engine_->input.queueKey(engine::Key::Down, true);
    frames();
    press(engine::Key::Space);
    engine_->input.queueKey(engine::Key::Left, false);
    engine_->input.queueKey(engine::Key::Down, false);
    frames();
    const std::string played = batsmanStateName(b.currentState);
    if (back) {
        EXPECT_TRUE(played == "SCOOP" || played == "LEG_GLANCE") << played;
        EXPECT_TRUE(b.CurrenShotDirection == 0 || b.CurrenShotDirection == 10);
    } else {
        EXPECT_TRUE(played == "STRAIGHT_DRIVE" || played == "OFF_DRIVE") << played;
        EXPECT_TRUE(b.CurrenShotDirection == 7 || b.CurrenShotDirection == 6);
    }

    ASSERT_TRUE(runUntil([&] { return ball->isHitToBat || ball->isBallAtWicketKeeper; }, 90));
    ASSERT_TRUE(ball->isHitToBat) << "the stroke met the ball";
    frames(2);
    ASSERT_TRUE(match().takeRunDecision);
    ASSERT_TRUE(match().toggleRunButton);
    press(engine::Key::Space);
    EXPECT_EQ(b.currentState, B::RUN);
    EXPECT_FALSE(match().toggleRunButton);
    press(engine::Key::Space);
    EXPECT_TRUE(match().toggleRunButton) << "the second press calls the run off";
}

TEST_F(BatsmanStrokes, SpaceCallsNoRunOnceTheKeeperHoldsTheBall) {
    // Off the pad and into the keeper's gloves: the HUD shows no run button, and the key
    // that stands for it sets no run off either.
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ball->isHitToBody = true;
    ball->isBallAtWicketKeeper = true;
    match().takeRunDecision = true;
    match().toggleRunButton = true;
    const B before = striker().currentState;
    engine_->input.queueKey(engine::Key::Space, true);
    frames();
    engine_->input.queueKey(engine::Key::Space, false);
    frames();
    EXPECT_NE(striker().currentState, B::RUN);
    EXPECT_EQ(striker().currentState, before);
    EXPECT_TRUE(match().toggleRunButton) << "no run was called";
}

TEST_F(BatsmanStrokes, SpaceAlonePlaysTheDriveOnTheOffSide) {
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
    engine_->input.queueKey(engine::Key::Space, true);
    frames();
    const B drive = manager().isBackview ? B::OFF_DRIVE : B::FRONTFOOT_COVER_DRIVE;
    EXPECT_EQ(std::string(batsmanStateName(striker().currentState)), batsmanStateName(drive));
    EXPECT_TRUE(colliderOn(drive));
}

// A swipe through the real input, while the ball is in the air: from behind the striker
// up the screen is straight back past the bowler; from behind the bowler it is down the
// screen.
struct SwipeCase {
    const char* name;
    bool backView;
    glm::vec2 from, to; // canvas coordinates, origin top left
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class SwipedStroke : public BatsmanStrokes, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipedStroke, DrivesTheBallStraightBackDownTheGround) {
    const SwipeCase& c = GetParam();
    manager().isBackview = c.backView;
    manager().isButtonMode = false;
    manager().isJoyStickMode = false;
    ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
    ASSERT_TRUE(ballPast(kStumpsZ - 20.0f));
    ASSERT_EQ(ingameState(), S::READY_TO_PLAY);
    pointer(engine::PointerEvent::Type::Down, c.from);
    pointer(engine::PointerEvent::Type::Move, (c.from + c.to) * 0.5f);
    pointer(engine::PointerEvent::Type::Move, c.to);
    pointer(engine::PointerEvent::Type::Up, c.to);
    BatsmanScript& b = striker();
    EXPECT_EQ(std::string(batsmanStateName(b.currentState)), "STRAIGHT_DRIVE");
    ASSERT_TRUE(runUntil([&] { return ball->isHitToBat || ball->isBallAtWicketKeeper; }, 120));
    ASSERT_TRUE(ball->isHitToBat) << "the drive missed";
    frames(1);
    const glm::vec2 v = flat(ball->body()->velocity());
    EXPECT_LT(v.y, -0.9f) << "not back toward the bowler: " << v.x << ", " << v.y;
}

INSTANTIATE_TEST_SUITE_P(
    Views, SwipedStroke,
    ::testing::Values(SwipeCase{"BackViewUpTheScreen", true, {480, 420}, {480, 320}},
                      SwipeCase{"FrontViewDownTheScreen", false, {480, 320}, {480, 420}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The stroke boxes go off after every stroke and on again for the next one, and the pace
// differs a little from ball to ball: each delivery of a match is met as the first one
// was, even when the ball crosses the whole box in the step before the pose catches up.
TEST_F(BatsmanStrokes, EveryDeliveryOfAMatchIsMetNotOnlyTheFirst) {
    manager().isButtonMode = true;
    for (int delivery = 0; delivery < 3; ++delivery) {
        SCOPED_TRACE(delivery);
        for (int k = 0; k < 300 && !(GameStates::currentState == GAME_STATE::INGAME &&
                                     ingameState() == S::SHOW_PITCH);
             ++k) {
            frames(10);
            if (GameStates::currentState != GAME_STATE::INGAME) tap(kNext);
        }
        ASSERT_EQ(ingameState(), S::SHOW_PITCH);
        ASSERT_NO_FATAL_FAILURE(bowlFullOnMiddle());
        ASSERT_TRUE(ballPast(kStumpsZ - 14.0f));
        striker().ArcadeModeControls(B::STRAIGHT_DRIVE);
        ASSERT_EQ(std::string(batsmanStateName(striker().currentState)), "STRAIGHT_DRIVE");
        ASSERT_TRUE(colliderOn(B::STRAIGHT_DRIVE));
        runUntil(
            [&] { return ball->isHitToBat || ball->isHitToBody || ball->isBallAtWicketKeeper; },
            90);
        EXPECT_TRUE(ball->isHitToBat)
            << "the drive went past a ball it met the first time: hand "
            << static_cast<int>(striker().batsManType) << ", stumps " << ball->ishitToStump
            << ", ball at z " << ball->transform().position().z;
    }
}

} // namespace
