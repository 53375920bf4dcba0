// The ball in the real match scene: the straight run to the pitching cursor, the bounce
// by length and spin, the stumps, the rope, the wide volumes; and the stroke's power
// table. A bat-only quick match is opened to its first pitch view and the computer's
// delivery is started; tests that need a ball in open play take the released ball and
// send it where the case needs it.
#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "bowling/stumps.h"
#include "content/ingame/ingame_values.h"
#include "fielding/wicket_keeper.h"
#include "match/umpire.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/effects.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using match_test::MatchFixture;
using S = INGAME_STATES;

constexpr glm::vec2 kOnPlayArea{480, 420};
constexpr glm::vec2 kNext{929, 610};

class BallDelivery : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openToFirstPitchView());
        ball = BallScript::SharedInstance();
        ASSERT_NE(ball, nullptr);
        indicator = BallIndicatorScript::SharedInstance();
        ASSERT_NE(indicator, nullptr);
    }

    // The player's tap starts the computer's delivery: run-up, stride, release.
    void startDelivery(BOWLER_TYPE style = BOWLER_TYPE::FAST_BOWLER) {
        // Setting the style also moves the bowler to that style's run-up mark, so it has to come
        // before the tap that sets him running.
        BowlerScript::SharedInstance()->SetBowlerType(style);
        frames(30);
        tap(kOnPlayArea);
        ASSERT_EQ(ingameState(), S::START_BOWLING);
    }
    // Puts the pitching point at (x, z) with that length and spin before the release.
    void aim(float x, int length, int spin) {
        // The length picks the cursor's z from the marker table, so it must be a valid index; the
        // cases here use 0 to 4. Cursor position and length type are set together because the ball
        // lands by the first and the bounce angle is checked against the second.
        indicator->BallCursorTrans->setPosition({x, 0, content::ingame::kLengthMarkerZ[length]});
        indicator->ballLenghtType = length;
        indicator->ballSpinDirection = spin;
    }
    // useTranslate tells the phases of a delivery apart: 1 while the ball runs straight to the
    // cursor, 0 when it has pitched and the bounce is due, -1 when physics alone carries it.
    // Release is therefore the change to 1, allowed ten seconds.
    bool runUntilReleased() {
        return runUntil([this] { return ball->useTranslate == 1; }, 600);
    }

    BallScript* ball = nullptr;
    BallIndicatorScript* indicator = nullptr;
};

// ---- The straight run and the bounce: one delivery of a fresh match per case.

struct LengthCase {
    const char* name;
    int length; // BALL_LENGTH_TYPES
    BOWLER_TYPE style;
    int spin;
    // The values in the table follow 19.5 divided by (5 - length): a yorker, length 0, gives 19.5
    // / 5 = 3.9 degrees, a good length 19.5 / 3 = 6.5, and a bouncer the full 19.5.
    float pitchDeg; // nose-up angle off the pitch
    // The turn grows with the spin value: for the spin bowler 1 gives 3 degrees and 2 gives 6. A
    // negative spin turns the ball towards -x, as the medium pacer's -1 with -2.5 degrees.
    float yawDeg;   // turn towards +x
};

class BallLength : public BallDelivery, public ::testing::WithParamInterface<LengthCase> {};

// Follows one delivery through its phases: release, landing, the bounce on a physics step, and the
// run on to the batsman. The angles are measured on the change in velocity at the bounce, not on
// the ball's path.
TEST_P(BallLength, PitchesAtTheCursorBouncesAtItsAngleAndReachesTheBatsman) {
    const LengthCase& c = GetParam();
    startDelivery(c.style);
    // Outside off, clear of the stumps and the striker's body.
    aim(-1.2f, c.length, c.spin);
    ASSERT_TRUE(runUntilReleased());
    EXPECT_TRUE(ball->isInAccuracyZone);
    // Copied at the release, so the landing is compared with the point the ball was sent to even
    // if the cursor moves afterwards.
    const glm::vec3 cursor = indicator->BallCursorTrans->position();

    ASSERT_TRUE(runUntil([this] { return ball->useTranslate != 1; }, 120)) << "never pitched";
    // The test must catch the ball in this in-between state. If the bounce had already been
    // applied, the velocity read below would include it and the kick would come out as nothing.
    ASSERT_EQ(ball->useTranslate, 0) << "the bounce waits for the next physics step";
    const glm::vec3 pitched = ball->transform().position();
    // Height is left out of the distance: the cursor lies on the ground, while the ball's centre
    // is above it when it lands.
    EXPECT_LT(glm::distance(glm::vec2(pitched.x, pitched.z), glm::vec2(cursor.x, cursor.z)), 1.0f)
        << "pitched at " << pitched.x << ", " << pitched.z;
    // Taking the difference of two velocities isolates the bounce, whatever speed the body still
    // had from before.
    const glm::vec3 before = ball->body()->velocity();
    ASSERT_TRUE(runUntil([this] { return ball->useTranslate == -1; }, 3));
    const glm::vec3 kick = ball->body()->velocity() - before;
    // The pitch angle is the rise against the speed along the ground in both directions, so a
    // sideways turn does not alter it. At 6.5 degrees the upward part is about 0.114 of the
    // horizontal part.
    const float horizontal = std::hypot(kick.x, kick.z);
    EXPECT_NEAR(glm::degrees(std::atan2(kick.y, horizontal)), c.pitchDeg, 0.5f);
    // With x first and z second, zero degrees points straight down the pitch along +z and a
    // positive angle leans towards +x, which matches the sign of the spin.
    EXPECT_NEAR(glm::degrees(std::atan2(kick.x, kick.z)), c.yawDeg, 0.5f);
    EXPECT_FALSE(ball->PitchCollider->enabled()) << "the strip's collider is for the first landing";

    // The largest z over the next second is kept rather than the last one, so a ball that reaches
    // the crease and then comes back still counts.
    float furthest = pitched.z;
    for (int i = 0; i < 60; ++i) {
        frames();
        furthest = std::max(furthest, ball->transform().position().z);
    }
    EXPECT_GT(furthest, content::stadium::kStumpsZ - content::stadium::kPoppingCrease)
        << "never reached the batsman's crease";
}

// The five lengths are covered once each, the first two without spin. The lambda turns the name
// into the test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BallLength,
    ::testing::Values(LengthCase{"Yorker", 0, BOWLER_TYPE::FAST_BOWLER, 0, 3.9f, 0.0f},
                      LengthCase{"FullPace", 1, BOWLER_TYPE::FAST_BOWLER, 0, 4.875f, 0.0f},
                      LengthCase{"GoodMediumAway", 2, BOWLER_TYPE::MEDIUM_FAST_BOWLER, -1, 6.5f,
                                 -2.5f},
                      LengthCase{"ShortSpin", 3, BOWLER_TYPE::SPIN_BOWLER, 1, 9.75f, 3.0f},
                      LengthCase{"BouncerSpinTwo", 4, BOWLER_TYPE::SPIN_BOWLER, 2, 19.5f, 6.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops the meter by hand before the release, then compares the size of the bounce with the pace
// the indicator reports times the style's bounce factor.
TEST_F(BallDelivery, TheBounceCarriesThePaceTheMeterWasStoppedAt) {
    startDelivery(BOWLER_TYPE::MEDIUM_FAST_BOWLER);
    aim(-1.2f, 2, 0);
    indicator->indicatorCurrentValue = 0.8f; // well down the meter: a slower ball
    ASSERT_TRUE(runUntilReleased());
    ASSERT_TRUE(runUntil([this] { return ball->useTranslate != 1; }, 120)) << "never pitched";
    const glm::vec3 before = ball->body()->velocity();
    ASSERT_TRUE(runUntil([this] { return ball->useTranslate == -1; }, 3));
    const float kick = glm::length(ball->body()->velocity() - before);
    const int pace = indicator->GetBowlingspeed();
    // Guards the comparison below: if the meter had no effect, pace would equal the maximum and
    // the case would prove nothing about a slower ball.
    ASSERT_LT(pace, content::ingame::bowlingMaxSpeed);
    const float bounce =
        ball->BounceSpeed[static_cast<std::size_t>(BOWLER_TYPE::MEDIUM_FAST_BOWLER)];
    // The margin is five per cent of the expected kick, so an expected 20 would accept 19 to 21.
    EXPECT_NEAR(kick, pace * bounce, 0.05f * pace * bounce);
}

// Every ball the batsman leaves must end the delivery in the keeper's gloves, however
// short or full, slow or fast, on either side of him: nobody else fields it yet.
struct LeftAloneCase {
    const char* name;
    BOWLER_TYPE style;
    int length;
    float x;
    bool overHisHead; // taken with the jump: a shoulder-high no-ball
};

class BallLeftAlone : public BallDelivery, public ::testing::WithParamInterface<LeftAloneCase> {};

// Runs the delivery to the next pitch view while watching for events on the way. The bat is not
// used, so the ball has to end with the keeper.
TEST_P(BallLeftAlone, EndsInTheKeepersGloves) {
    const LeftAloneCase& c = GetParam();
    startDelivery(c.style);
    aim(c.x, c.length, 0);
    indicator->indicatorCurrentValue = 0.0f; // flat out: the highest bounce
    ASSERT_TRUE(runUntilReleased());
    const WicketKeeper* keeper = WicketKeeper::SharedInstance();
    const Umpire* umpire = Umpire::SharedInstance();
    ASSERT_TRUE(keeper && umpire);
    bool taken = false, jumped = false, noBall = false;
    // The condition doubles as a recorder: it runs as the frames pass and latches what it sees.
    // The keeper's catch, his jump and the umpire's call are passing states, and
    // isBallAtWicketKeeper is cleared again by the time the pitch view returns.
    const bool ended = runUntil(
        [&] {
            taken = taken || ball->isBallAtWicketKeeper;
            jumped = jumped || keeper->currentState == WICKET_KEEPER_STATES::CATCH_JUMP;
            noBall = noBall || umpire->currentDecision == UMPIRE_DECISION::NO_BALL;
            return ingameState() == S::SHOW_PITCH;
        },
        60 * 10);
    EXPECT_TRUE(taken) << "the keeper never had it";
    EXPECT_TRUE(ended) << "the delivery never ended (" << static_cast<int>(ingameState()) << ")";
    // One flag drives both expectations: a ball over his head must bring the jump and the no-ball
    // together, and any other ball must bring neither.
    EXPECT_EQ(jumped, c.overHisHead);
    EXPECT_EQ(noBall, c.overHisHead);
}

// Only the two fast bouncers, length 4 on either side, are expected over the keeper's head. A fast
// ball one length fuller, at 3, must already be taken without the jump.
INSTANTIATE_TEST_SUITE_P(
    LengthsAndLines, BallLeftAlone,
    ::testing::Values(
        LeftAloneCase{"FastBouncerOff", BOWLER_TYPE::FAST_BOWLER, 4, -2.0f, true},
        LeftAloneCase{"FastBouncerLeg", BOWLER_TYPE::FAST_BOWLER, 4, 2.0f, true},
        LeftAloneCase{"FastShortOff", BOWLER_TYPE::FAST_BOWLER, 3, -2.0f, false},
        LeftAloneCase{"FastGoodLeg", BOWLER_TYPE::FAST_BOWLER, 2, 2.0f, false},
        LeftAloneCase{"FastFullOff", BOWLER_TYPE::FAST_BOWLER, 1, -2.0f, false},
        LeftAloneCase{"FastYorkerWideOfOff", BOWLER_TYPE::FAST_BOWLER, 0, -2.0f, false},
        LeftAloneCase{"MediumShortLeg", BOWLER_TYPE::MEDIUM_FAST_BOWLER, 3, 2.0f, false},
        LeftAloneCase{"SpinShortOff", BOWLER_TYPE::SPIN_BOWLER, 3, -2.0f, false},
        LeftAloneCase{"SpinFullLeg", BOWLER_TYPE::SPIN_BOWLER, 1, 2.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallDelivery, ABallOutsideOffGoesToTheKeeperAndTheBowlerWalksBack) {
    startDelivery();
    Player_Details* striker = BatsmanScript::SharedInstance()->BatsmanObject;
    ASSERT_NE(striker, nullptr);
    // Read before the ball is bowled, since the final check is on the increase of one and not on
    // the striker's total.
    const int faced = striker->BallsPlayed;
    aim(-1.2f, 2, 0);
    ASSERT_TRUE(runUntilReleased());
    ASSERT_TRUE(runUntil([this] { return ball->isBallAtWicketKeeper; }, 90));
    EXPECT_FALSE(ball->ishitToStump);
    EXPECT_FALSE(ball->isWideBall);
    EXPECT_EQ(ingameState(), S::READY_TO_PLAY);
    // The two waits bracket the 1.3 s hand-back. After 1.2 s the state must be unchanged, and the
    // next 20 frames, about a third of a second, must see it change.
    runSeconds(1.2f);
    EXPECT_EQ(ingameState(), S::READY_TO_PLAY) << "the hand-back waits 1.3 s";
    // The bowler's walk back passes straight on to the next pitch view and its reset.
    ASSERT_TRUE(runUntil([this] { return ingameState() != S::READY_TO_PLAY; }, 20));
    EXPECT_EQ(ingameState(), S::SHOW_PITCH);
    EXPECT_FALSE(ball->isBallAtWicketKeeper);
    // By now the reset has run: the ball is held still as a kinematic body and useTranslate is
    // back at -1, so nothing moves it before the next release.
    EXPECT_TRUE(ball->body()->isKinematic());
    EXPECT_EQ(ball->useTranslate, -1);
    EXPECT_EQ(match().NoOfBallsThrown, 1);
    EXPECT_EQ(striker->BallsPlayed, faced + 1) << "one ball faced, however often it bounced";
}

// Moves the timing ball by hand along z, asks for the type each time, and then checks that the
// reset undoes it.
TEST_F(BallDelivery, TheStrokesTimingIsTheMarkerNearestTheTimingBall) {
    ASSERT_EQ(ball->shotAccuracyTypes.size(), 7u);
    ASSERT_NE(ball->Accuracy_Ball, nullptr);
    EXPECT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::NONE);
    engine::Transform& timing = ball->Accuracy_Ball->transform();
    const auto& z = content::ingame::kShotAccuracyZ;
    struct Case {
        float at;
        SHOT_ACCURACY expected;
        const char* label;
    };
    // The first and third positions lie slightly off a marker, so an exact match is not needed. At
    // -20 and 40 the ball is out towards the ends and must still get the very early and very late
    // types, not none.
    for (const Case& c : {Case{z[3] + 0.4f, SHOT_ACCURACY::PERFECT, "ShotAccuracy - PERFECT"},
                          Case{-20.0f, SHOT_ACCURACY::VERY_EARLY, "ShotAccuracy - VERY_EARLY"},
                          Case{z[5] - 1.0f, SHOT_ACCURACY::LATE, "ShotAccuracy - LATE"},
                          Case{40.0f, SHOT_ACCURACY::VERY_LATE, "ShotAccuracy - VERY_LATE"}}) {
        timing.setPosition({timing.position().x, timing.position().y, c.at});
        ball->setShotAccuracyType();
        EXPECT_EQ(ball->shotAccuracyType, c.expected) << "at z " << c.at;
        EXPECT_EQ(ball->shotAccuracyLabel, c.label);
    }
    // The pitch view's reset forgets it and puts the timing ball back at the far stumps.
    ball->resetBallVariables();
    // The last case left a type, a label and z 40 behind, so these three checks would fail if the
    // reset skipped any of them.
    EXPECT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::NONE);
    EXPECT_TRUE(ball->shotAccuracyLabel.empty());
    EXPECT_FLOAT_EQ(timing.position().z, -content::stadium::kStumpsZ);
}

// ---- The stumps: a straight yorker, with the delivery's circumstances.

struct StumpsCase {
    const char* name;
    // What surrounds the same straight ball: a free hit, a no-ball, or one of the two umpire
    // powers. They can be combined, as the last row of the table does.
    bool freeHit, noBall, batMadUmpire, ballMadUmpire;
    bool out;
    UMPIRE_DECISION decision;
};

class BallStumps : public BallDelivery, public ::testing::WithParamInterface<StumpsCase> {};

// Bowls at the middle of the stumps with the circumstances set, then checks the dismissal at once
// and the umpire's answer after its delay.
TEST_P(BallStumps, AStraightYorkerBreaksTheWicketAndTheUmpireAnswers) {
    const StumpsCase& c = GetParam();
    startDelivery();
    aim(0.0f, 0, 0);
    InGamecontroller& m = match();
    m.isFreeHit = c.freeHit;
    m.use_Power_BatMadUmpire = c.batMadUmpire;
    m.use_Power_BallMadUmpire = c.ballMadUmpire;
    ASSERT_TRUE(runUntil([this] { return BallScript::SharedInstance()->useTranslate == 1; }, 600));
    indicator->isNoBall = c.noBall; // marked at the stride, still there at the stumps
    // The wicket count is compared as a difference, because a not-out case must leave it exactly
    // where it was.
    const int wickets = m.WicketCount;
    Player_Details* striker = BatsmanScript::SharedInstance()->BatsmanObject;
    ASSERT_NE(striker, nullptr);

    ASSERT_TRUE(runUntil([this] { return ball->ishitToStump; }, 90)) << "missed the stumps";
    ASSERT_NE(Stumps::SharedInstance(), nullptr);
    EXPECT_TRUE(Stumps::SharedInstance()->isStumpHit);
    EXPECT_EQ(BatsmanScript::SharedInstance()->isBatsManOut, c.out);
    EXPECT_EQ(m.WicketCount, wickets + (c.out ? 1 : 0));
    // Comparing two truth values tests both directions: the status must read this way when he is
    // out and must not when he survives.
    EXPECT_EQ(striker->outStatus == "Bowled out", c.out);
    EXPECT_EQ(prefs().getInt(m.DataPrefix + "isBatsManOutSET"), c.out ? 1 : 0);
    // The list is read only after a wicket, since calling back() on an empty vector is undefined.
    if (c.out) {
        EXPECT_EQ(m.WicketSequenceList.back(), 1);
    }

    Umpire* umpire = Umpire::SharedInstance();
    ASSERT_NE(umpire, nullptr);
    // One second in, the umpire must still be idle. A further 0.3 s makes 1.3 s in total, just
    // past the 1.2 s delay, when the decision must be showing.
    runSeconds(1.0f);
    EXPECT_EQ(umpire->currentDecision, UMPIRE_DECISION::IDLE) << "the decision waits 1.2 s";
    runSeconds(0.3f);
    EXPECT_EQ(umpire->currentDecision, c.decision);
    if (c.freeHit && !c.out) {
        Effects* effects = Effects::SharedInstance();
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->currentEffect, EFFECTS::EFFECT_NOT_OUT);
    }
}

// The stumps are hit in every row; only the answer differs. In the last row the power beats the
// free hit, so the batsman is out. With the batting power the umpire calls no-ball although the
// delivery was not marked as one.
INSTANTIATE_TEST_SUITE_P(
    Circumstances, BallStumps,
    ::testing::Values(
        StumpsCase{"Bowled", false, false, false, false, true, UMPIRE_DECISION::OUT},
        StumpsCase{"FreeHitNotOut", true, false, false, false, false, UMPIRE_DECISION::NODDING},
        StumpsCase{"NoBall", false, true, false, false, false, UMPIRE_DECISION::NO_BALL},
        StumpsCase{"BatMadUmpire", false, false, true, false, false, UMPIRE_DECISION::NO_BALL},
        StumpsCase{"BallMadUmpireOnAFreeHit", true, false, false, true, true,
                   UMPIRE_DECISION::OUT}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Balls sent into open play from the release.

class BallInPlay : public BallDelivery {
  protected:
    // Bowls an ordinary ball outside off and stops at its release, so each case starts with a live
    // ball in a running delivery and can redirect it with send.
    void SetUp() override {
        BallDelivery::SetUp();
        startDelivery();
        aim(-1.2f, 2, 0);
        ASSERT_TRUE(runUntilReleased());
    }
    // Takes the ball off its straight run and sends it from `at` with `velocity`.
    void send(const glm::vec3& at, const glm::vec3& velocity) {
        // Ends the straight run first; otherwise the ball would still be carried to the cursor
        // instead of following the new velocity. The strip's collider goes too, as it would after
        // a first landing, so the redirected ball does not pitch there.
        ball->useTranslate = -1;
        ball->PitchCollider->setEnabled(false);
        ball->transform().setPosition(at);
        ball->body()->setVelocity(velocity);
    }
};

TEST_F(BallInPlay, ABallOffThePadThatStopsInTheFieldGoesBackToTheKeeper) {
    // Off the pad it trickles toward cover and stops near the pitch: the bowler-fielder
    // fetches it and throws it in, and the keeper's take ends the delivery.
    const glm::vec3 striker = BatsmanScript::SharedInstance()->transform().position();
    const int runs = match().CurrentMatchRuns;
    send({striker.x, 1.0f, striker.z - 3.0f}, {0, 0, 8.0f});
    ASSERT_TRUE(runUntil([this] { return ball->isHitToBody; }, 60)) << "missed the batsman";
    ball->body()->setVelocity({-12.0f, 0, -10.0f});
    ASSERT_TRUE(runUntil([this] { return ball->isBallThrownAtWeeketKeeper; }, 60 * 8))
        << "the loose ball was never returned";
    ASSERT_TRUE(runUntil([this] { return ball->isBallAtWicketKeeper; }, 60 * 3));
    ASSERT_TRUE(runUntil([this] { return ingameState() == S::SHOW_PITCH; }, 60 * 5))
        << "the delivery never ended";
    EXPECT_EQ(match().CurrentMatchRuns, runs);
}

struct BoundaryCase {
    const char* name;
    bool grounded; // rolled over the rope, else carried it
    bool batMadUmpire, ballMadUmpire, noBall;
    UMPIRE_DECISION decision;
    bool six;                                      // the boundary is a six (its flag, on a no-ball)
    enum Touch { Bat, Body, Nothing } touch = Bat; // what the ball came off
};

class BallBoundary : public BallInPlay, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_F(BallInPlay, ASixThatFallsOutOfTheGroundIsStillGiven) {
    // Over the rope on the full, then over the stands: nothing there stops its fall, and
    // the match once waited for ever for it to land.
    engine::GameObject* rope = engine_->world.find("Rope 1");
    ASSERT_NE(rope, nullptr);
    const float ropeZ = rope->transform().position().z;
    ball->isHitToBat = true;
    send({0, 4.0f, ropeZ - 2.0f}, {0, 3.0f, 8.0f});
    ASSERT_TRUE(runUntil([this] { return ball->isHitToBoundaryLine; }, 60)) << "never crossed";
    send({0, -5.0f, ropeZ + 600.0f}, {0, -40.0f, 30.0f});
    Umpire* umpire = Umpire::SharedInstance();
    ASSERT_NE(umpire, nullptr);
    EXPECT_TRUE(runUntil([&] { return umpire->currentDecision != UMPIRE_DECISION::IDLE; }, 180));
    EXPECT_EQ(umpire->currentDecision, UMPIRE_DECISION::SIX);
}

TEST_P(BallBoundary, TheRopeGivesAFourOrASixByHowTheBallCrossedIt) {
    const BoundaryCase& c = GetParam();
    InGamecontroller& m = match();
    m.use_Power_BatMadUmpire = c.batMadUmpire;
    m.use_Power_BallMadUmpire = c.ballMadUmpire;
    indicator->isNoBall = c.noBall;
    engine::GameObject* rope = engine_->world.find("Rope 1");
    ASSERT_NE(rope, nullptr);
    const float ropeZ = rope->transform().position().z;
    ball->isHitToBat = c.touch == BoundaryCase::Bat;
    ball->isHitToBody = c.touch == BoundaryCase::Body;
    if (c.grounded) {
        send({0, content::ingame::kBallRadius, ropeZ - 4.0f}, {0, 0, 12.0f});
        frames(4);
        // A bounce step run while the ball is already on the grass (a full toss that hit
        // the pad at the batsman's feet) clears the flag; rolling on, it never lands anew,
        // yet it is grounded. Such a ball was once given six, and the match hung waiting
        // for it to land.
        ball->isBallGrounded = false;
    } else {
        // Over the rope at head height, landing a few yards beyond it.
        send({0, 4.0f, ropeZ - 2.0f}, {0, 3.0f, 8.0f});
    }
    ASSERT_TRUE(runUntil([this] { return ball->isHitToBoundaryLine; }, 60)) << "never crossed";
    const bool carried = !ball->isBallGrounded;
    EXPECT_EQ(carried, !c.grounded);

    Umpire* umpire = Umpire::SharedInstance();
    ASSERT_NE(umpire, nullptr);
    const int runs = m.CurrentMatchRuns;
    const int byes = m.Byes, legByes = m.LegByes, extras = m.TotalGameExtras;
    float waited = 0;
    while (umpire->currentDecision == UMPIRE_DECISION::IDLE && waited < 3.0f) {
        frames();
        waited += 1.0f / 60.0f;
    }
    ASSERT_EQ(umpire->currentDecision, c.decision) << "after " << waited << " s";
    const bool fourGiven = !c.six;
    if (fourGiven) {
        EXPECT_GE(waited, 0.38f) << "a four is given 0.4 s after the crossing";
        EXPECT_LE(waited, 0.5f);
    } else {
        EXPECT_TRUE(ball->isBallGrounded) << "a six is given only once the ball has landed";
        if (carried) {
            EXPECT_GT(waited, 0.5f);
        }
    }
    EXPECT_EQ(umpire->showFourDecision, c.noBall && !c.six);
    EXPECT_EQ(umpire->showSixDecision, c.noBall && c.six);
    if (c.decision == UMPIRE_DECISION::FOUR) {
        EXPECT_EQ(m.CurrentMatchRuns, runs + 4);
        // Off the bat, the striker's; off the pad, leg byes; off nothing, byes.
        EXPECT_EQ(m.LegByes - legByes, c.touch == BoundaryCase::Body ? 4 : 0);
        EXPECT_EQ(m.Byes - byes, c.touch == BoundaryCase::Nothing ? 4 : 0);
        EXPECT_EQ(m.TotalGameExtras - extras, c.touch == BoundaryCase::Bat ? 0 : 4);
    }
    if (c.decision == UMPIRE_DECISION::SIX) {
        EXPECT_EQ(m.CurrentMatchRuns, runs + 6);
    }
    runSeconds(0.2f); // a grounded six is given at 0.1 s, its picture shows at 0.2 s
    Effects* effects = Effects::SharedInstance();
    ASSERT_NE(effects, nullptr);
    // Off a no-ball the umpire's call is up first; the boundary shows again with its signal.
    const EFFECTS boundary = c.six ? EFFECTS::EFFECT_6_RUNS : EFFECTS::EFFECT_4_RUNS;
    EXPECT_EQ(effects->currentEffect, c.noBall ? EFFECTS::EFFECT_NO_BALL : boundary);
}

INSTANTIATE_TEST_SUITE_P(
    Rope, BallBoundary,
    ::testing::Values(BoundaryCase{"RolledFour", true, false, false, false, UMPIRE_DECISION::FOUR,
                                   false},
                      BoundaryCase{"CarriedSixOnceLanded", false, false, false, false,
                                   UMPIRE_DECISION::SIX, true},
                      BoundaryCase{"BatMadUmpireMakesEverySix", true, true, false, false,
                                   UMPIRE_DECISION::SIX, true},
                      BoundaryCase{"BallMadUmpireMakesEveryFour", false, false, true, false,
                                   UMPIRE_DECISION::FOUR, false},
                      BoundaryCase{"NoBallFlagsTheFour", true, false, false, true,
                                   UMPIRE_DECISION::NO_BALL, false},
                      BoundaryCase{"NoBallFlagsTheSix", false, false, false, true,
                                   UMPIRE_DECISION::NO_BALL, true},
                      // Only the bat hits a six.
                      BoundaryCase{"CarriedOffThePadIsFourLegByes", false, false, false, false,
                                   UMPIRE_DECISION::FOUR, false, BoundaryCase::Body},
                      BoundaryCase{"RolledOffNothingIsFourByes", true, true, false, false,
                                   UMPIRE_DECISION::FOUR, false, BoundaryCase::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideCase {
    const char* name;
    BATSMAN_TYPE hand;
    // Where the striker stands matters as well as the line: a ball he has walked across to cover
    // is not a wide.
    float batsmanX;
    float ballX;
    bool noBall, struck;
    bool wide;
};

class BallWide : public BallInPlay, public ::testing::WithParamInterface<WideCase> {};

// Places the striker, marks the delivery, and sends a fast ball through the wide volume. The hand
// is set as well, since leg and off side swap with it.
TEST_P(BallWide, AWideIsCalledPastTheLineAndTheStrikerOnEitherSide) {
    const WideCase& c = GetParam();
    BatsmanScript* striker = BatsmanScript::SharedInstance();
    ASSERT_NE(striker, nullptr);
    striker->batsManType = c.hand;
    const glm::vec3 at = striker->transform().position();
    striker->transform().setPosition({c.batsmanX, at.y, at.z});
    indicator->isNoBall = c.noBall;
    ball->isHitToBat = c.struck;
    using namespace content::ingame;
    // Starts one unit in front of the volume's near face. At 30 units a second, 12 frames cover
    // about 6 units, so the ball is inside after some two frames.
    send({c.ballX, 1.5f, kWideZ - kWideSize.z * 0.5f - 1.0f}, {0, 0, 30.0f});
    frames(12);
    EXPECT_EQ(ball->isWideBall, c.wide);
}

// With the striker at 4.5, a ball at 4.0 is inside him and no wide, while one at 5.0 is. The same
// 4.0 is wide when he stands at 0.55, unless it is a no-ball or came off the bat.
INSTANTIATE_TEST_SUITE_P(
    BothHands, BallWide,
    ::testing::Values(
        WideCase{"RightHanderLegSide", BATSMAN_TYPE::RH_BATSMAN, 0.55f, 4.0f, false, false, true},
        WideCase{"RightHanderOffSide", BATSMAN_TYPE::RH_BATSMAN, 0.55f, -4.0f, false, false, true},
        WideCase{"LeftHanderLegSide", BATSMAN_TYPE::LH_BATSMAN, -0.55f, -4.0f, false, false, true},
        WideCase{"LeftHanderOffSide", BATSMAN_TYPE::LH_BATSMAN, -0.55f, 4.0f, false, false, true},
        WideCase{"InsideAStrikerWhoWalkedAcross", BATSMAN_TYPE::RH_BATSMAN, 4.5f, 4.0f, false,
                 false, false},
        WideCase{"OutsideAStrikerWhoWalkedAcross", BATSMAN_TYPE::RH_BATSMAN, 4.5f, 5.0f, false,
                 false, true},
        WideCase{"InsideALeftHanderWhoWalkedAcross", BATSMAN_TYPE::LH_BATSMAN, -4.5f, -4.0f, false,
                 false, false},
        WideCase{"InsideARightHanderWhoWalkedToOff", BATSMAN_TYPE::RH_BATSMAN, -4.5f, -4.0f, false,
                 false, false},
        WideCase{"NotOnANoBall", BATSMAN_TYPE::RH_BATSMAN, 0.55f, 4.0f, true, false, false},
        WideCase{"NotOffTheBat", BATSMAN_TYPE::RH_BATSMAN, 0.55f, 4.0f, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The stroke's power by difficulty (no scene needed).

struct PowerCase {
    const char* name;
    int difficulty;
    bool playerBatting, loft, scoop;
    int low, high; // every draw in [low, high), both ends seen
};

class BallShotPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(BallShotPower, DrawsCoverTheTablesRange) {
    const PowerCase& c = GetParam();
    // A fixed seed makes the draws the same on each run, so a failure can be repeated.
    engine::Random random(7);
    int lowest = 1000, highest = -1000;
    // The widest range in the table has 20 whole values, so 2000 draws give each about a hundred
    // chances. The previous power passed in is -1, which would show up as the lowest value if a
    // case fell through the table.
    for (int i = 0; i < 2000; ++i) {
        const float p =
            BallScript::shotPowerFor(c.difficulty, c.playerBatting, c.loft, c.scoop, -1.0f, random);
        // The cast drops the fraction, so a range up to 50 has 49 as its highest whole value,
        // hence high - 1 below.
        lowest = std::min(lowest, static_cast<int>(p));
        highest = std::max(highest, static_cast<int>(p));
    }
    EXPECT_EQ(lowest, c.low);
    EXPECT_EQ(highest, c.high - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BallShotPower,
    ::testing::Values(PowerCase{"EasyPlayer", 0, true, false, false, 40, 50},
                      PowerCase{"EasyPlayerLofted", 0, true, true, false, 40, 60},
                      PowerCase{"EasyComputer", 0, false, false, false, 35, 46},
                      PowerCase{"MediumPlayerLofted", 1, true, true, false, 40, 55},
                      PowerCase{"MediumComputer", 1, false, false, false, 33, 41},
                      PowerCase{"MediumComputerLofted", 1, false, true, false, 35, 45},
                      PowerCase{"HardPlayer", 2, true, false, false, 35, 45},
                      PowerCase{"HardComputer", 2, false, false, false, 37, 47},
                      PowerCase{"HardComputerLofted", 2, false, true, false, 35, 45},
                      PowerCase{"ScoopLofted", 2, true, true, true, 35, 40},
                      PowerCase{"Scoop", 0, false, false, true, 20, 35}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BallShotPowerTable, AnUnknownDifficultyKeepsThePreviousPower) {
    engine::Random random(7);
    // Difficulties on both sides of the valid ones must hand back the given power unchanged, so
    // the comparison is exact.
    EXPECT_EQ(BallScript::shotPowerFor(3, true, false, false, 42.0f, random), 42.0f);
    EXPECT_EQ(BallScript::shotPowerFor(-1, false, false, false, 17.0f, random), 17.0f);
}

} // namespace
