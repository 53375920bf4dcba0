// The bowler's delivery in the real match scene: the run-up from the mark along its path,
// the stride at the path's event, one release at the stride's timing, the booking of a
// fair ball or a no-ball, the clip each state plays, and the hand-over to the
// bowler-fielder.
#include "bowling/ball_indicator_script.h"
#include "bowling/bowler_script.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using match_test::MatchFixture;
using S = INGAME_STATES;

constexpr glm::vec2 kOnPlayArea{480, 420};
constexpr glm::vec2 kNext{929, 610};
constexpr float kFrame = 1.0f / 60.0f;

// The clip the state's animation plays now (the one it fades to or the heaviest), "" when
// none plays.
std::string playingClip(const engine::Animation* animation) {
    if (!animation) return "";
    const engine::AnimationState* best = nullptr;
    for (const auto& s : animation->states())
        if (s->enabled() && (!best || s->weight() > best->weight())) best = s.get();
    return best ? best->name() : "";
}

// A bat-only quick match opened through its screens to the first pitch view, the
// computer's bowler in hand.
class BowlerDelivery : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch();
        for (int screen = 0; screen < 4; ++screen)
            next(); // the fly-over, the target, the openers, the walk-in
        ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 400));
        ASSERT_EQ(ingameState(), S::SHOW_PITCH);
        bowler = BowlerScript::SharedInstance();
        ASSERT_NE(bowler, nullptr);
        ASSERT_NE(bowler->BowlerObject, nullptr);
    }

    void next() {
        frames(30);
        tap(kNext);
    }

    // The player's tap starts the delivery; the bowler then starts his run-up again from
    // the top with the given style, arm and side, as the start of the bowling does.
    void startRunUp(BOWLER_TYPE style, BOWLER_HAND_TYPE hand, bool fromLeft) {
        bowler->SetBowlerType(style);
        bowler->setBowlerHandType(hand);
        frames(30);
        tap(kOnPlayArea);
        ASSERT_EQ(ingameState(), S::START_BOWLING);
        match().isLeftSideBowler = fromLeft;
        bowler->setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
    }

    // Runs frames until the bowler is in `state`; the game time it took, or -1.
    float secondsUntil(BOWLER_STATES state, float limit) {
        for (float t = 0; t <= limit; t += kFrame) {
            if (bowler->currentState == state) return t;
            frames();
        }
        return -1;
    }

    BallIndicatorScript& deliverySetUp() {
        if (!BallIndicatorScript::SharedInstance())
            engine_->world.createObject("BallIndicator").addComponent<BallIndicatorScript>();
        return *BallIndicatorScript::SharedInstance();
    }
    Umpire& umpire() {
        if (!Umpire::SharedInstance()) engine_->world.createObject("Umpire").addComponent<Umpire>();
        return *Umpire::SharedInstance();
    }

    BowlerScript* bowler = nullptr;
};

// ---- The run-up and the release, one delivery of a fresh match per case.

struct RunUpCase {
    const char* name;
    BOWLER_TYPE style;
    BOWLER_HAND_TYPE hand;
    bool fromLeft;
    const char* path;   // the run-up path clip
    const char* stride; // the limb clip of the stride
    float strideAt;     // the path's DeliveryStride
    float releaseAfter; // into the stride
    float markX;        // where the path starts across the crease
};

void PrintTo(const RunUpCase& c, std::ostream* os) {
    *os << c.name;
}

class BowlerRunUp : public BowlerDelivery, public ::testing::WithParamInterface<RunUpCase> {};

TEST_P(BowlerRunUp, StridesAtThePathsEventAndLetsGoOnceAtTheStridesTiming) {
    const RunUpCase& c = GetParam();
    startRunUp(c.style, c.hand, c.fromLeft);
    EXPECT_TRUE(match().isSelectPowerUp);

    frames();
    ASSERT_EQ(bowler->currentState, BOWLER_STATES::RUNCYCLE) << "the pose lasts one frame";
    EXPECT_EQ(playingClip(bowler->animation_Parent), c.path);
    EXPECT_NEAR(bowler->transform().position().x, c.markX, 0.05f);
    EXPECT_LT(bowler->transform().position().z, -50.0f); // at the top of his mark
    EXPECT_EQ(match().NoOfBallsThrown, 0);
    EXPECT_NE(ingameState(), S::READY_TO_PLAY);

    const float stride = secondsUntil(BOWLER_STATES::THROWBALL, 6.0f);
    ASSERT_GE(stride, 0) << "the run-up never reached the stride";
    EXPECT_NEAR(stride, c.strideAt, 2 * kFrame);
    EXPECT_EQ(ingameState(), S::READY_TO_PLAY) << "the match waits on the ball from the stride";
    EXPECT_FALSE(match().isSelectPowerUp);
    EXPECT_EQ(match().NoOfBallsThrown, 0) << "the ball is still in hand";
    frames(2);
    EXPECT_EQ(playingClip(bowler->animation_Child), c.stride);
    // A left-armer's mirror holds through the run-up: the path moves him only.
    EXPECT_FLOAT_EQ(bowler->transform().localScale().z,
                    c.hand == BOWLER_HAND_TYPE::LH_BOWLER ? -1.0f : 1.0f);

    float released = -1;
    for (float t = 2 * kFrame; t < 2.0f; t += kFrame) {
        if (match().NoOfBallsThrown > 0) {
            released = t;
            break;
        }
        frames();
    }
    ASSERT_GT(released, 0) << "the ball never left the hand";
    EXPECT_NEAR(released, c.releaseAfter, 3 * kFrame);
    EXPECT_EQ(match().BallsTypeList.size(), 1u);
    const glm::vec3 hand = bowler->BallReleasePosition->transform().position();
    EXPECT_GT(hand.y, 5.0f) << "let go with the arm up";
    EXPECT_NEAR(hand.z, -28.3f, 2.5f) << "let go at the bowler's crease";

    runSeconds(1.0f);
    EXPECT_EQ(match().NoOfBallsThrown, 1) << "one release per stride";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BowlerRunUp,
    ::testing::Values(
        RunUpCase{"PaceRightArmFromTheRight", BOWLER_TYPE::FAST_BOWLER, BOWLER_HAND_TYPE::RH_BOWLER,
                  false, "Bowler_RunUp_Right_Pace", "Bowler_Pace_Delivery", 3.2f, 0.79f, 1.2f},
        RunUpCase{"SpinLeftArmFromTheLeft", BOWLER_TYPE::SPIN_BOWLER, BOWLER_HAND_TYPE::LH_BOWLER,
                  true, "Bowler_RunUp_Left_Spin", "Bowler_Spin_Delivery", 2.0f, 0.72f, -0.8f},
        // An all-rounder bowls with the pace clips and the pace timing.
        RunUpCase{"AllRounderFromTheLeft", BOWLER_TYPE::ALL_ROUNDER, BOWLER_HAND_TYPE::RH_BOWLER,
                  true, "Bowler_RunUp_Left_Pace", "Bowler_Pace_Delivery", 3.2f, 0.79f, -1.2f}),
    [](const ::testing::TestParamInfo<RunUpCase>& info) { return std::string(info.param.name); });

// ---- The booking at the release.

TEST_F(BowlerDelivery, TheReleaseBooksANoBallAndItsRunOnlyWhenTheSetUpMarkedOne) {
    struct Case {
        const char* name;
        bool markedNoBall;
        bool shoulderNoBall; // the umpire's high-ball call still stands
        BALL_TYPE booked;
        int extraRuns;
    };
    const Case cases[] = {
        {"fair", false, false, BALL_TYPE::GOOD_BALL, 0},
        {"overstepped", true, false, BALL_TYPE::NO_BALL, 1},
        {"overstepped after a shoulder-high no-ball", true, true, BALL_TYPE::GOOD_BALL, 0},
        {"fair after a shoulder-high no-ball", false, true, BALL_TYPE::GOOD_BALL, 0},
    };
    BallIndicatorScript& setUp = deliverySetUp();
    Player_Details& record = *bowler->BowlerObject;
    const std::string slot = prefs().getString("DataPrefix");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InGamecontroller& m = match();
        setUp.isNoBall = c.markedNoBall;
        umpire().ShoulderNoBall = c.shoulderNoBall;
        const int balls = m.NoOfBallsThrown, runs = m.CurrentMatchRuns;
        const int extras = m.TotalGameExtras, stand = m.MatchPartnerShip;
        const int bowlerExtras = record.BowlerExtras;
        const std::size_t booked = m.BallsTypeList.size();

        bowler->CreateBall();
        EXPECT_EQ(m.NoOfBallsThrown, balls + 1);
        ASSERT_EQ(m.BallsTypeList.size(), booked + 1);
        EXPECT_EQ(m.BallsTypeList.back(), c.booked);
        EXPECT_EQ(m.CurrentMatchRuns, runs + c.extraRuns) << "the no-ball's run counts at once";
        EXPECT_EQ(m.TotalGameExtras, extras + c.extraRuns);
        EXPECT_EQ(m.MatchPartnerShip, stand + c.extraRuns);
        EXPECT_EQ(record.BowlerExtras, bowlerExtras + c.extraRuns);
        if (c.extraRuns) {
            EXPECT_EQ(prefs().getInt(slot + "CurrentMatchRuns"), runs + 1) << "saved at once";
        }
    }
}

struct PowerCase {
    const char* name;
    bool speedBall, madUmpire;
    BALL_TYPE booked;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

class BowlerNoBallPower : public BowlerDelivery, public ::testing::WithParamInterface<PowerCase> {};

// The pace and umpire power-ups take the overstep away at the stride.
TEST_P(BowlerNoBallPower, AnOverstepIsBookedUnlessAPowerUpClearedItAtTheStride) {
    const PowerCase& c = GetParam();
    startRunUp(BOWLER_TYPE::SPIN_BOWLER, BOWLER_HAND_TYPE::RH_BOWLER, false);
    deliverySetUp().isNoBall = true;
    umpire().ShoulderNoBall = false;
    match().use_Power_SpeedBall = c.speedBall;
    match().use_Power_BallMadUmpire = c.madUmpire;
    const int runs = match().CurrentMatchRuns;
    ASSERT_GE(secondsUntil(BOWLER_STATES::THROWBALL, 4.0f), 0);
    EXPECT_EQ(deliverySetUp().isNoBall, c.booked == BALL_TYPE::NO_BALL);
    ASSERT_TRUE(runUntil([this] { return match().NoOfBallsThrown > 0; }, 60));
    ASSERT_EQ(match().BallsTypeList.size(), 1u);
    EXPECT_EQ(match().BallsTypeList.back(), c.booked);
    EXPECT_EQ(match().CurrentMatchRuns, runs + (c.booked == BALL_TYPE::NO_BALL ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Powers, BowlerNoBallPower,
    ::testing::Values(PowerCase{"NoPower", false, false, BALL_TYPE::NO_BALL},
                      PowerCase{"SpeedBall", true, false, BALL_TYPE::GOOD_BALL},
                      PowerCase{"BallMadUmpire", false, true, BALL_TYPE::GOOD_BALL}),
    [](const ::testing::TestParamInfo<PowerCase>& info) { return std::string(info.param.name); });

// ---- The clip table.

TEST_F(BowlerDelivery, EachStatePlaysItsClipAndASpinnerTheOneFiveOn) {
    struct Case {
        BOWLER_TYPE style;
        BOWLER_STATES state;
        const char* clip;
        float speed;
    };
    const Case cases[] = {
        {BOWLER_TYPE::FAST_BOWLER, BOWLER_STATES::IDLE, "Bowler_Pace_Idle", bowler->IdleAnimSpeed},
        {BOWLER_TYPE::SPIN_BOWLER, BOWLER_STATES::IDLE, "Bowler_Spin_Idle", bowler->IdleAnimSpeed},
        {BOWLER_TYPE::MEDIUM_FAST_BOWLER, BOWLER_STATES::RUNCYCLE, "Bowler_Pace_RunCycle",
         bowler->RunCycleAnimationSpeed},
        {BOWLER_TYPE::SPIN_BOWLER, BOWLER_STATES::RUNCYCLE, "Bowler_Spin_RunCycle",
         bowler->RunCycleAnimationSpeed},
        {BOWLER_TYPE::FAST_BOWLER, BOWLER_STATES::BODY_SETTLEMENT_1, "Bowler_Pace_FollowThrough",
         1.2f}, // the stride's speed carries on
        // The walk back is the same clip for both.
        {BOWLER_TYPE::FAST_BOWLER, BOWLER_STATES::BOWLER_RETURN_BACK, "Bowler_WalkBack", 1.8f},
        {BOWLER_TYPE::SPIN_BOWLER, BOWLER_STATES::WALKCYCLE, "Bowler_Spin_Walk", 1.2f},
        {BOWLER_TYPE::SPIN_BOWLER, BOWLER_STATES::BOWLER_RETURN_BACK, "Bowler_WalkBack", 1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " in state " +
                     std::to_string(static_cast<int>(c.state)));
        bowler->SetBowlerType(c.style);
        bowler->animationSpeed = 1.2f; // what the state before left
        bowler->setCurrentStateTo(c.state);
        EXPECT_EQ(playingClip(bowler->animation_Child), c.clip);
        if (const engine::AnimationState* s = bowler->animation_Child->state(c.clip)) {
            EXPECT_FLOAT_EQ(s->speed(), c.speed);
        }
        EXPECT_EQ(bowler->animation_Child->defaultClip, c.clip);
    }
    // A value off the table is kept and changes nothing else.
    const glm::vec3 at = bowler->transform().position();
    bowler->setCurrentStateTo(static_cast<BOWLER_STATES>(20));
    EXPECT_EQ(static_cast<int>(bowler->currentState), 20);
    EXPECT_EQ(playingClip(bowler->animation_Child), "Bowler_WalkBack");
    EXPECT_EQ(bowler->transform().position(), at);
}

// ---- The hand-over.

TEST_F(BowlerDelivery, TheBowlerFielderTakesOverWhereThePathEndsAndTheResetBringsTheBowlerBack) {
    engine::GameObject& figure = bowler->gameObject();
    engine::GameObject* fielder = bowler->Fielder;
    ASSERT_NE(fielder, nullptr);
    EXPECT_FALSE(fielder->activeSelf()) << "stood down while the bowler has the ball";

    startRunUp(BOWLER_TYPE::SPIN_BOWLER, BOWLER_HAND_TYPE::RH_BOWLER, false);
    ASSERT_GE(secondsUntil(BOWLER_STATES::BODY_SETTLEMENT_1, 4.0f), 0)
        << "the stride clip never ended";
    EXPECT_TRUE(figure.activeSelf()) << "settling until the path ends";
    frames(5);
    EXPECT_EQ(bowler->currentState, BOWLER_STATES::BODY_SETTLEMENT_1);
    // On to the last moments of the path, well before the keeper's take is handed back.
    engine::AnimationState* path = bowler->animation_Parent->state("Bowler_RunUp_Right_Spin");
    ASSERT_NE(path, nullptr);
    path->setTime(path->length() - 0.1f);
    // In the hit-and-score mode he stays where he pulled up.
    manager().isFunMode = true;
    frames(15);
    EXPECT_EQ(bowler->currentState, BOWLER_STATES::BODY_SETTLEMENT_1);
    EXPECT_TRUE(figure.activeSelf());
    manager().isFunMode = false;
    for (int i = 0; i < 30 && figure.activeSelf(); ++i)
        frames();
    ASSERT_EQ(bowler->currentState, BOWLER_STATES::FIELDER);
    EXPECT_FALSE(figure.activeSelf());
    EXPECT_TRUE(fielder->activeInHierarchy());
    // Where the spinner pulled up, right of the stumps.
    EXPECT_NEAR(fielder->transform().position().x, 2.5f, 0.1f);
    EXPECT_NEAR(fielder->transform().position().z, -24.6f, 0.1f);
    ASSERT_NE(fielder->transform().child(0), nullptr);
    EXPECT_TRUE(fielder->transform().child(0)->gameObject().activeSelf()) << "his figure shows";

    bowler->StartBowler(); // the next delivery's reset
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_EQ(bowler->currentState, BOWLER_STATES::IDLE);
    EXPECT_FALSE(fielder->activeSelf());
    ASSERT_NE(bowler->SpinBowlerPos, nullptr);
    EXPECT_EQ(bowler->transform().position(), bowler->SpinBowlerPos->transform().position());
}

} // namespace
