// The end of a delivery in the real match scene: whatever ended the last ball and however
// soon the next is started, nothing the last one left pending acts in the next, which
// runs to its end as usual; a ball always pitches; and a delivery that stops moving on is
// called dead and given back. A bat-only quick match: the player's tap starts each of the
// computer's deliveries.
#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "content/ingame/ingame_values.h"
#include "fielding/wicket_keeper.h"
#include "match/match_events.h"
#include "match/umpire.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using match_test::MatchFixture;
using S = INGAME_STATES;

constexpr glm::vec2 kOnPlayArea{480, 420};
constexpr glm::vec2 kNext{929, 610};

class DeliveryGuard : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch();
        ASSERT_TRUE(toPitchView(30));
        ball = BallScript::SharedInstance();
        indicator = BallIndicatorScript::SharedInstance();
        ASSERT_TRUE(ball && indicator);
    }

    // Carries the match on to its next pitch view, pressing next on the screens before and
    // between deliveries (the opening, the next batsman's choice and walk-in); false after
    // `seconds`.
    bool toPitchView(float seconds) {
        const int limit = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < limit; ++i) {
            if (GameStates::currentState == GAME_STATE::INGAME && ingameState() == S::SHOW_PITCH)
                return true;
            const S now = ingameState();
            if (i % 30 == 29 &&
                (GameStates::currentState != GAME_STATE::INGAME || now == S::BATSMAN_EXIT_GROUND ||
                 now == S::BATSMAN_ENTERING_GROUND || now == S::SHOW_ENTIRE_GROUND_VIEW ||
                 now == S::TARGET_SCREEN))
                tap(kNext);
            else
                frames();
        }
        return false;
    }
    // The tap that starts the computer's delivery, after `wait` seconds of the pitch view
    // (at least the passes it ignores taps for); then the aim for it.
    void startDelivery(float wait, float x, int length) {
        BowlerScript::SharedInstance()->SetBowlerType(BOWLER_TYPE::FAST_BOWLER);
        frames(6 + static_cast<int>(wait * 60.0f));
        tap(kOnPlayArea);
        ASSERT_EQ(ingameState(), S::START_BOWLING);
        indicator->BallCursorTrans->setPosition({x, 0, content::ingame::kLengthMarkerZ[length]});
        indicator->ballLenghtType = length;
        indicator->ballSpinDirection = 0;
    }
    bool runUntilReleased() {
        return runUntil([this] { return ball->useTranslate == 1; }, 600);
    }
    // Takes the ball off its straight run and sends it from `at` with `velocity`.
    void send(const glm::vec3& at, const glm::vec3& velocity) {
        ball->useTranslate = -1;
        ball->PitchCollider->setEnabled(false);
        ball->transform().setPosition(at);
        ball->body()->setVelocity(velocity);
    }

    BallScript* ball = nullptr;
    BallIndicatorScript* indicator = nullptr;
};

// ---- Every kind of ending, and the next delivery started at many moments after it.

enum class Ending { KeeperTake, BodyThenKeeper, LooseOffThePad, Bowled, Wide, Four };

struct EndingCase {
    const char* name;
    Ending ending;
};

class AfterAnEnding : public DeliveryGuard, public ::testing::WithParamInterface<EndingCase> {
  protected:
    // Bowls one delivery that ends the case's way and runs to the next pitch view.
    void endADeliveryThatWay(Ending ending, float wait) {
        const bool straight = ending == Ending::Bowled;
        startDelivery(wait, straight ? 0.0f : -2.0f, straight ? 0 : 3);
        ASSERT_TRUE(runUntilReleased());
        const glm::vec3 striker = BatsmanScript::SharedInstance()->transform().position();
        switch (ending) {
        case Ending::KeeperTake:
        case Ending::Bowled:
            break;
        case Ending::BodyThenKeeper: {
            // A body contact shortly before the delivery ends (as when the keeper's take
            // ends it within 1.2 s of a ball off the pad): the bowler-fielder's timer is
            // still pending at the end. The contact is reported after the take here, so
            // the take itself is the usual one.
            ASSERT_TRUE(runUntil([this] { return ball->isBallAtWicketKeeper; }, 120));
            runSeconds(0.5f);
            engine::Collision pad;
            pad.gameObject = engine_->world.findWithTag("BatsMan");
            ASSERT_NE(pad.gameObject, nullptr);
            ball->onCollisionEnter(pad);
            ASSERT_TRUE(ball->isHitToBody);
            break;
        }
        case Ending::LooseOffThePad:
            send({striker.x, 1.0f, striker.z - 3.0f}, {0, 0, 8.0f});
            break;
        case Ending::Wide: {
            using namespace content::ingame;
            send({4.0f, 1.5f, kWideZ - kWideSize.z * 0.5f - 1.0f}, {0, 0, 30.0f});
            break;
        }
        case Ending::Four: {
            engine::GameObject* rope = engine_->world.find("Rope 1");
            ASSERT_NE(rope, nullptr);
            ball->isHitToBat = true;
            send({0, content::ingame::kBallRadius, rope->transform().position().z - 4.0f},
                 {0, 0, 12.0f});
            break;
        }
        }
        ASSERT_TRUE(toPitchView(25)) << "the delivery itself never ended";
    }
};

TEST_P(AfterAnEnding, TheNextDeliveryStartedAtAnyMomentRunsToTheKeeperAndEnds) {
    const EndingCase& c = GetParam();
    for (float wait : {0.0f, 0.3f, 0.7f, 1.1f, 1.5f, 2.5f}) {
        SCOPED_TRACE(std::string("next delivery ") + std::to_string(wait) + " s after the end");
        endADeliveryThatWay(c.ending, 0.0f);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(BowlerScript::SharedInstance()->releaseBall);
        EXPECT_EQ(ball->useTranslate, -1);

        // Short and wide outside off, left alone: the keeper takes it and hands back.
        startDelivery(wait, -2.0f, 3);
        if (HasFatalFailure()) return;
        bool returnedFromTheHand = false, taken = false, leftEarly = false;
        const bool released = runUntil(
            [&] {
                returnedFromTheHand = returnedFromTheHand || ball->isBallThrownAtWeeketKeeper;
                return ball->useTranslate == 1;
            },
            600);
        ASSERT_TRUE(released) << "the ball was never bowled";
        const bool ended = runUntil(
            [&] {
                taken = taken || ball->isBallAtWicketKeeper;
                leftEarly = leftEarly || (!taken && ingameState() != S::READY_TO_PLAY);
                return ingameState() != S::READY_TO_PLAY;
            },
            60 * 10);
        EXPECT_TRUE(ended) << "stuck in " << ingameStateName(ingameState());
        EXPECT_FALSE(returnedFromTheHand)
            << "the last delivery's loose-ball return acted in this one";
        EXPECT_FALSE(ball->isHitToBody) << "the case needs a ball the batsman leaves";
        EXPECT_TRUE(taken) << "the keeper never took it";
        EXPECT_FALSE(leftEarly) << "a timer of the last delivery ended this one early";
        EXPECT_EQ(match().DeadBallCount, 0);
        ASSERT_TRUE(toPitchView(25));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, AfterAnEnding,
                         ::testing::Values(EndingCase{"KeeperTake", Ending::KeeperTake},
                                           EndingCase{"BodyThenKeeper", Ending::BodyThenKeeper},
                                           EndingCase{"LooseOffThePad", Ending::LooseOffThePad},
                                           EndingCase{"Bowled", Ending::Bowled},
                                           EndingCase{"Wide", Ending::Wide},
                                           EndingCase{"Four", Ending::Four}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The flight is bounded.

TEST_F(DeliveryGuard, AStraightRunThatMeetsNothingStillPitchesOnItsMark) {
    startDelivery(0.0f, -1.2f, 2);
    ASSERT_TRUE(runUntilReleased());
    // A mark in mid-air: no pitch contact can end the straight run.
    engine::Transform& cursor = *indicator->BallCursorTrans;
    cursor.setPosition(cursor.position() + glm::vec3(0, 1.5f, 0));
    ASSERT_TRUE(runUntil([this] { return ball->useTranslate != 1; }, 120))
        << "the straight run never ended";
    EXPECT_LT(glm::distance(ball->transform().position(),
                            cursor.position() + glm::vec3(0, content::ingame::kBallRadius, 0)),
              0.2f);
    EXPECT_TRUE(runUntil([this] { return ingameState() == S::SHOW_PITCH; }, 60 * 10));
    EXPECT_EQ(match().DeadBallCount, 0) << "the delivery should end by itself";
}

// ---- The stalled delivery: a dead ball.

struct StallCase {
    const char* name;
    bool overstepped; // a no-ball's run is booked at the release
};

class StalledDelivery : public DeliveryGuard, public ::testing::WithParamInterface<StallCase> {};

TEST_P(StalledDelivery, IsCalledDeadOnceAfterSixSecondsAndGivesBackWhatItChanged) {
    InGamecontroller& m = match();
    Player_Details* striker = BatsmanScript::SharedInstance()->BatsmanObject;
    Player_Details* bowler = BowlerScript::SharedInstance()->BowlerObject;
    ASSERT_TRUE(striker && bowler);
    const int runs = m.CurrentMatchRuns, extras = m.TotalGameExtras, thrown = m.NoOfBallsThrown;
    const std::size_t booked = m.BallsTypeList.size();
    const int faced = striker->BallsPlayed, conceded = bowler->BowlerExtras;
    const int legByes = m.LegByes;

    startDelivery(0.0f, -1.2f, 2);
    indicator->isNoBall = GetParam().overstepped;
    ASSERT_TRUE(runUntilReleased());
    // The ball stops dead in mid-air, short of the pitch, touching nothing.
    ASSERT_TRUE(runUntil([this] { return ball->useTranslate == 1; }, 10));
    frames(3);
    ball->useTranslate = -1;
    ball->body()->setKinematic(true);
    ball->isHitToBody = true; // as if off the pad: faced, and a run may be on
    static_cast<MatchEvents&>(m).ballFaced();
    static_cast<MatchEvents&>(m).runCompleted(1, RunKind::LEG_BYE); // and one was run
    // From the bowler's follow-through on, nothing moves.
    ASSERT_TRUE(runUntil(
        [] { return BowlerScript::SharedInstance()->currentState == BOWLER_STATES::FIELDER; },
        60 * 3));

    testing::internal::CaptureStderr();
    runSeconds(InGamecontroller::kStalledDeliverySeconds - 0.5f);
    const S beforeTheLimit = ingameState();
    const int deadBefore = m.DeadBallCount;
    const bool called = runUntil([this] { return ingameState() == S::SHOW_PITCH; }, 90);
    runSeconds(1.0f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(beforeTheLimit, S::READY_TO_PLAY) << "called dead too soon";
    EXPECT_EQ(deadBefore, 0);
    ASSERT_TRUE(called) << "never called dead: " << log;

    EXPECT_EQ(m.DeadBallCount, 1);
    std::size_t calls = 0;
    for (std::size_t at = log.find("dead ball"); at != std::string::npos;
         at = log.find("dead ball", at + 1))
        ++calls;
    EXPECT_EQ(calls, 1u) << log;
    EXPECT_EQ(m.CurrentMatchRuns, runs) << "no run";
    EXPECT_EQ(m.TotalGameExtras, extras);
    EXPECT_EQ(m.LegByes, legByes);
    EXPECT_EQ(m.NoOfBallsThrown, thrown) << "no ball counted";
    EXPECT_EQ(m.BallsTypeList.size(), booked);
    EXPECT_EQ(striker->BallsPlayed, faced);
    EXPECT_EQ(bowler->BowlerExtras, conceded);
    EXPECT_FALSE(m.isFreeHit) << "no free hit for a dead ball";
    EXPECT_NE(Umpire::SharedInstance()->currentDecision, UMPIRE_DECISION::NO_BALL);
    EXPECT_TRUE(ball->body()->isKinematic()) << "the pitch view reset the ball";

    // And the match goes on: the next delivery runs to the keeper as usual.
    startDelivery(0.0f, -1.2f, 2);
    ASSERT_TRUE(runUntilReleased());
    EXPECT_TRUE(runUntil([this] { return ingameState() == S::SHOW_PITCH; }, 60 * 10));
    EXPECT_EQ(m.DeadBallCount, 1);
    EXPECT_EQ(m.NoOfBallsThrown, thrown + 1);
}

TEST_F(DeliveryGuard, TheStallWatchCountsOnlyWhileTheMatchIsOnScreen) {
    // The pause menu's leaderboard, then NO to the main-menu question there: time runs
    // again though the match is not on screen to move the delivery on.
    startDelivery(0.0f, -1.2f, 2);
    ASSERT_TRUE(runUntilReleased());
    frames(3);
    ball->useTranslate = -1; // stopped dead in mid-air, as in the stalled delivery
    ball->body()->setKinematic(true);
    ASSERT_TRUE(runUntil(
        [] { return BowlerScript::SharedInstance()->currentState == BOWLER_STATES::FIELDER; },
        60 * 3));
    GameStates::SetCurrent_State_TO(GAME_STATE::TOV_COMMINGSOON);
    testing::internal::CaptureStderr();
    runSeconds(InGamecontroller::kStalledDeliverySeconds + 2.0f);
    EXPECT_EQ(match().DeadBallCount, 0) << "called dead while the match was not on screen";

    // Back on the match, the watch starts afresh and calls it after its own 6 s.
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    runSeconds(InGamecontroller::kStalledDeliverySeconds - 0.5f);
    EXPECT_EQ(match().DeadBallCount, 0) << "the time off screen was counted";
    EXPECT_TRUE(runUntil([this] { return ingameState() == S::SHOW_PITCH; }, 90));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(match().DeadBallCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Releases, StalledDelivery,
                         ::testing::Values(StallCase{"Fair", false}, StallCase{"NoBall", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
