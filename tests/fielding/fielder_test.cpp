// The fielders in the real match scene: who is sent for the ball, the pick-up and the
// throw the keeper takes, the bowler-fielder's soft hit, catches and their appeal (out,
// not out off a free hit, a no-ball off a no-ball), a catch carried over the rope, and
// the throw that runs a batsman out or comes too late, at either end, and the choice of
// end.
#include "tests/match/match_fixture.h"

#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "content/ingame/fielder_values.h"
#include "content/ingame/ingame_values.h"
#include "fielding/fielder.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "match/umpire.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

static void PrintTo(FIELDER_STATES state, std::ostream* os) {
    *os << fielderStateName(state);
}
static void PrintTo(UMPIRE_DECISION decision, std::ostream* os) {
    *os << umpireDecisionName(decision);
}

namespace {

using namespace match_test;
using F = FIELDER_STATES;

// A bat-only quick match stopped at its opening: the test places the ball and runs the
// fielders' and the keeper's handlers itself, frame by frame, as their updates do while
// the match is on screen.
class FielderTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadStoppedMatch());
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        ASSERT_NE(BallScript::SharedInstance(), nullptr);
        ASSERT_NE(WicketKeeper::SharedInstance(), nullptr);
        for (engine::GameObject* object : match().Fielders)
            if (Fielder* f = object->getComponent<Fielder>(); f && !f->isBowlerFielder())
                field.push_back(f);
        ASSERT_EQ(field.size(), 9u) << "nine fielders besides the bowler and the keeper";
        ball().resetBallVariables();
        match().spawnFielders();
        keeper().StartWicketKeeper();
        quietUmpire();
        frames(2);
    }

    // A run-out case starts from a new delivery: the field spawned, the striker in his
    // crease and not out, no wicket down, the umpire quiet.
    void freshRunOutCase() {
        ball().resetBallVariables();
        match().spawnFielders();
        keeper().StartWicketKeeper();
        striker().StartBatsMan();
        striker().isBatsManOut = false;
        match().WicketCount = 0;
        quietUmpire();
        frames(2);
    }

    // The umpire back to idle with no signal of an earlier case still to come.
    void quietUmpire() {
        if (Umpire* u = Umpire::SharedInstance()) {
            u->stopAllRoutines();
            u->cancelInvoke();
            u->currentDecision = UMPIRE_DECISION::IDLE;
        }
    }

    BallScript& ball() { return *BallScript::SharedInstance(); }
    WicketKeeper& keeper() { return *WicketKeeper::SharedInstance(); }
    BatsmanScript& striker() { return *BatsmanScript::SharedInstance(); }
    UMPIRE_DECISION decision() {
        Umpire* u = Umpire::SharedInstance();
        return u ? u->currentDecision : UMPIRE_DECISION::IDLE;
    }
    Fielder* bowlerFielder() {
        for (engine::GameObject* object : match().Fielders)
            if (Fielder* f = object->getComponent<Fielder>(); f && f->isBowlerFielder()) return f;
        return nullptr;
    }
    glm::vec3 at(const Fielder& f) { return f.transform().position(); }

    // The ball in play off the bat at `where`, moving at `velocity`.
    void struck(glm::vec3 where, glm::vec3 velocity, bool grounded) {
        ball().useTranslate = -1;
        ball().isHitToBat = true;
        ball().isBallGrounded = grounded;
        ball().isHitToBoundaryLine = false;
        ball().transform().setPosition(where);
        engine::Rigidbody* rb = ball().body();
        ASSERT_NE(rb, nullptr);
        rb->setKinematic(false);
        rb->setVelocity(velocity);
        ball().setRendererON();
    }

    // Frames with every active fielder's and the keeper's handler run once each.
    void step(float seconds) {
        const int n = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < n; ++i) {
            frames();
            if (onScreen) continue; // their own updates run them
            for (engine::GameObject* object : match().Fielders)
                if (Fielder* f = object->getComponent<Fielder>();
                    f && object->activeInHierarchy() && f->_currentState) {
                    CurrentState handler = f->_currentState;
                    handler();
                }
            if (CurrentState handler = keeper()._currentState) handler();
        }
    }
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            step(1.0f / 60.0f);
        }
        return done();
    }

    std::vector<Fielder*> field;
    bool onScreen = false; // the match's screen is up: every actor runs by itself
};

// ---- Who chases.

TEST_F(FielderTest, TheFielderWhoGetsToTheBallFirstIsTheOneWhoChases) {
    struct Case {
        const char* what;
        int near;    // the fielder the ball starts beside
        int towards; // the team-mate it runs at (-1: it lies still)
        int expectChaser;
    };
    // A ball at rest goes to the man nearest it; one racing away from the deep fielder
    // it passed goes to the team-mate it is running at, who meets it head on.
    const std::vector<Case> cases = {{"still ball", 0, -1, 0}, {"ball racing on", 6, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match().spawnFielders();
        frames(1);
        const glm::vec3 from = at(*field[c.near]);
        // Outward, away from the square (inside it the field is not live).
        glm::vec3 heading = glm::normalize(glm::vec3(from.x, 0, from.z - 27.0f));
        float speed = 0.0f;
        if (c.towards >= 0) {
            heading = glm::normalize(at(*field[c.towards]) - from);
            speed = 90.0f;
        }
        struck(from + heading * (c.towards >= 0 ? 6.0f : 25.0f) +
                   glm::vec3(0, content::ingame::kBallRadius, 0),
               heading * speed, true);
        Fielder::fieldingActivated = true;
        step(0.1f);
        int chasing = 0;
        for (std::size_t i = 0; i < field.size(); ++i) {
            const bool sent = field[i]->activate;
            chasing += sent ? 1 : 0;
            if (static_cast<int>(i) == c.expectChaser) {
                EXPECT_TRUE(sent) << "fielder " << i;
                EXPECT_EQ(field[i]->currentState, F::MOVE_TOWARDS_BALL);
            } else {
                // The others watch, or walk in a few steps.
                EXPECT_TRUE(field[i]->currentState == F::IDLE || field[i]->currentState == F::WALK)
                    << "fielder " << i << " " << fielderStateName(field[i]->currentState);
            }
        }
        EXPECT_EQ(chasing, 1) << "one fielder, and one only, is sent";
    }
}

TEST_F(FielderTest, TheChaserRunsStraightAtFullSpeedToWhereHeMeetsTheBall) {
    Fielder& f = *field[6]; // fine leg: deep, far from the others
    const glm::vec3 start = at(f);
    // A ball rolling across in front of him, 40 units off.
    const glm::vec3 across = glm::normalize(glm::cross(glm::normalize(start), glm::vec3(0, 1, 0)));
    struck(start * 0.78f - across * 30.0f + glm::vec3(0, 0.2f, 0), across * 40.0f, true);
    Fielder::fieldingActivated = true;
    ASSERT_TRUE(stepUntil([&] { return f.currentState == F::MOVE_TOWARDS_BALL; }, 0.5f));
    std::vector<glm::vec3> path{at(f)};
    for (int i = 0; i < 12 && f.currentState == F::MOVE_TOWARDS_BALL; ++i) {
        step(1.0f / 30.0f);
        path.push_back(at(f));
    }
    ASSERT_GE(path.size(), 6u);
    // Every stretch at his sprint, and all in one direction: no curling round the ball.
    const glm::vec3 first = glm::normalize(path[1] - path[0]);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const glm::vec3 leg = path[i + 1] - path[i];
        EXPECT_NEAR(glm::length(leg), content::ingame::fielders::kRunSpeed / 30.0f, 0.2f)
            << "his sprint over a thirtieth";
        EXPECT_GT(glm::dot(glm::normalize(leg), first), 0.95f) << "leg " << i;
    }
}

TEST_F(FielderTest, AChaserGoesRoundTheStumpsNotThroughThem) {
    Fielder* bf = bowlerFielder();
    ASSERT_NE(bf, nullptr);
    bf->gameObject().setActive(true);
    if (engine::Transform* figure = bf->transform().child(0)) figure->gameObject().setActive(true);
    // Straight behind the bowler's stumps, the ball at rest straight in front of them.
    const float stumpsZ = -29.46f;
    bf->transform().setPosition({0, 0, stumpsZ - 8.0f});
    struck({0, 0.2f, stumpsZ + 8.0f}, {0, 0, 0}, true);
    Fielder::MoveBowlerTowardBall = true;
    float closest = 100.0f;
    const bool got = stepUntil(
        [&] {
            const glm::vec3 p = at(*bf);
            closest = std::min(closest, glm::length(glm::vec2(p.x, p.z - stumpsZ)));
            return ball().isBallInFielderHand;
        },
        3.0f);
    EXPECT_TRUE(got) << "he never got round to the ball: " << fielderStateName(bf->currentState);
    EXPECT_GE(closest, 2.4f) << "he ran through the stumps";
}

// ---- Pick-up and throw.

TEST_F(FielderTest, AGroundedBallIsPickedUpAndThrownInAndTheKeeperTakesIt) {
    Fielder& f = *field[1];
    const glm::vec3 toMe = glm::normalize(glm::vec3(at(f).x, 0, at(f).z));
    struck(at(f) - toMe * 12.0f + glm::vec3(0, 0.2f, 0), toMe * 15.0f, true);
    Fielder::fieldingActivated = true;
    ASSERT_TRUE(stepUntil(
        [&] {
            return f.currentState == F::PICK_AND_THROW_TOWARD_WICKET_KEEPER ||
                   f.currentState == F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR ||
                   f.currentState == F::UNDER_ARM_THROW;
        },
        3.0f))
        << "state " << fielderStateName(f.currentState);
    EXPECT_TRUE(ball().isBallInFielderHand);
    ASSERT_TRUE(stepUntil([&] { return ball().isBallThrownAtWeeketKeeper; }, 2.0f))
        << "the ball never left his hand";
    EXPECT_EQ(keeper().fielder, &f.gameObject());
    ASSERT_TRUE(stepUntil([&] { return ball().isBallAtWicketKeeper; }, 3.0f))
        << "the throw never reached the gloves";
    EXPECT_EQ(keeper().currentState, WICKET_KEEPER_STATES::CATCH_RIGHT);
    EXPECT_EQ(f.currentState, F::IDLE);
}

TEST_F(FielderTest, ABallRacingPastJustOutOfReachIsDivedAtStoppedAndThrownIn) {
    struct Case {
        float wide;        // how far to his side it passes
        bool someoneThere; // a man stands where he would first land
        bool dive;
        float pace; // the ball's
    };
    // Beyond a full-length dive it runs on past him. With a man where he would land he
    // runs on after it and dives only once he is clear of him (at a pace he can follow).
    Umpire* umpire = Umpire::SharedInstance();
    ASSERT_NE(umpire, nullptr);
    const glm::vec3 umpireAt = umpire->transform().position();
    for (const Case& c : {Case{6.0f, false, true, 90.0f}, Case{11.0f, false, false, 90.0f},
                          Case{6.0f, true, true, 40.0f}}) {
        SCOPED_TRACE(testing::Message() << c.wide << (c.someoneThere ? " someone there" : ""));
        // The four of a ball that ran on past him is not to come in the middle of the next.
        ball().stopDeliveryTimers();
        quietUmpire();
        ball().resetBallVariables();
        match().spawnFielders();
        umpire->transform().setPosition(umpireAt);
        frames(1);
        Fielder& f = *field[6]; // deep
        const glm::vec3 toMe = glm::normalize(glm::vec3(at(f).x, 0, at(f).z));
        const glm::vec3 side = glm::normalize(glm::cross(toMe, glm::vec3(0, 1, 0)));
        // Off the ball's line (it would bounce off him), between it and the fielder.
        if (c.someoneThere)
            umpire->transform().setPosition(at(f) + side * (c.wide - 3.0f) + toMe * 3.0f);
        // Level with him as it goes by, too quick for him to get across.
        struck(at(f) + side * c.wide + glm::vec3(0, 0.2f, 0), toMe * c.pace, true);
        Fielder::fieldingActivated = true;
        f.activate = true;
        const bool dived = stepUntil(
            [&] { return f.currentState == F::DIVE_LEFT || f.currentState == F::DIVE_RIGHT; },
            1.0f);
        EXPECT_EQ(dived, c.dive) << fielderStateName(f.currentState);
        if (!c.dive) continue;
        if (c.someoneThere) {
            step(0.4f); // laid out on the grass
            const glm::vec3 u = umpire->transform().position();
            EXPECT_GE(glm::distance(glm::vec2(at(f).x, at(f).z), glm::vec2(u.x, u.z)), 4.0f)
                << "he dived into the umpire";
        }
        EXPECT_TRUE(ball().isBallInFielderHand);
        ASSERT_TRUE(stepUntil([&] { return ball().isBallAtWicketKeeper; }, 5.0f))
            << "the ball he stopped never reached the keeper: " << fielderStateName(f.currentState);
    }
    umpire->transform().setPosition(umpireAt);
}

TEST_F(FielderTest, ABallRunningOnToTheRopeIsStoppedInsideItWithASlide) {
    struct Case {
        const char* what;
        float ballAt;  // inside the rope of the ground played on
        float fielder; // where he is along its line, inside the rope: behind it (more) or ahead
        float speed;   // the ball's, outward
        bool slide;
    };
    // In the open field he runs down a ball slower than he runs and picks it up, neither
    // sliding nor diving; one coming into his hands near the rope he just takes.
    const std::vector<Case> cases = {{"chasing it to the rope", 30.0f, 36.0f, 25.0f, true},
                                     {"chasing it in the open", 90.0f, 96.0f, 18.0f, false},
                                     {"coming to him at the rope", 30.0f, 18.0f, 25.0f, false}};
    const float rope = Fielder::ropeRadius;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball().resetBallVariables();
        match().spawnFielders();
        quietUmpire();
        frames(1);
        Fielder& f = *field[6];
        const glm::vec3 out = glm::normalize(glm::vec3(at(f).x, 0, at(f).z));
        f.transform().setPosition(out * (rope - c.fielder));
        struck(out * (rope - c.ballAt) + glm::vec3(0, 0.2f, 0), out * c.speed, true);
        Fielder::fieldingActivated = true;
        f.activate = true;
        const bool met = stepUntil(
            [&] {
                return f.currentState == F::DIVE_LEFT || f.currentState == F::DIVE_RIGHT ||
                       ball().isBallInFielderHand;
            },
            1.5f);
        ASSERT_TRUE(met) << fielderStateName(f.currentState);
        EXPECT_EQ(f.currentState == F::DIVE_LEFT || f.currentState == F::DIVE_RIGHT, c.slide)
            << fielderStateName(f.currentState);
        if (c.slide) {
            EXPECT_EQ(f.clipName, "Fielder_Slide") << "a dive, not a slide";
        }
        ASSERT_TRUE(stepUntil([&] { return ball().isBallThrownAtWeeketKeeper; }, 3.0f))
            << "never thrown in: " << fielderStateName(f.currentState);
        EXPECT_FALSE(ball().isHitToBoundaryLine) << "it reached the rope";
        EXPECT_LT(glm::length(glm::vec2(at(f).x, at(f).z)), rope) << "he went over the rope";
        EXPECT_TRUE(stepUntil([&] { return ball().isBallAtWicketKeeper; }, 3.0f));
    }
}

TEST_F(FielderTest, TheThrowByDistanceFromTheKeeper) {
    struct Case {
        float distance;
        bool bowlerFielder;
        F throwIs;
    };
    const std::vector<Case> cases = {
        {100, false, F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR},
        {159.9f, false, F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR},
        {160, false, F::PICK_AND_THROW_TOWARD_WICKET_KEEPER},
        {170, false, F::UNDER_ARM_THROW},
        {170, true, F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR},
        {171, true, F::PICK_AND_THROW_TOWARD_WICKET_KEEPER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(throwFor(c.distance, c.bowlerFielder), c.throwIs)
            << c.distance << (c.bowlerFielder ? " bowler-fielder" : "");
}

TEST_F(FielderTest, TheBowlerFielderTakesASoftHitNearThePitch) {
    Fielder* bf = bowlerFielder();
    ASSERT_NE(bf, nullptr);
    // After his follow-through he is on the field at the bowler's end.
    bf->gameObject().setActive(true);
    if (engine::Transform* figure = bf->transform().child(0)) figure->gameObject().setActive(true);
    bf->transform().setPosition({3, 0, -20});
    struck({-4, 0.2f, 5}, {0, 0, 0}, true);
    Fielder::MoveBowlerTowardBall = true;
    ASSERT_TRUE(stepUntil([&] { return ball().isBallThrownAtWeeketKeeper; }, 4.0f))
        << "bowler-fielder " << fielderStateName(bf->currentState);
    for (Fielder* f : field)
        EXPECT_EQ(f->currentState, F::IDLE) << "nobody else went";
    EXPECT_TRUE(stepUntil([&] { return ball().isBallAtWicketKeeper; }, 3.0f));
}

// ---- Catches.

TEST_F(FielderTest, ABallAtChestHeightWithinReachIsCaughtAndTheAppealAnswered) {
    struct Case {
        const char* what;
        bool noBall, freeHit;
        UMPIRE_DECISION given;
        int wickets;
    };
    const std::vector<Case> cases = {
        {"a fair ball", false, false, UMPIRE_DECISION::OUT, 1},
        {"a free hit", false, true, UMPIRE_DECISION::NODDING, 0},
        {"a no-ball", true, false, UMPIRE_DECISION::NO_BALL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball().resetBallVariables();
        match().spawnFielders();
        striker().isBatsManOut = false;
        match().WicketCount = 0;
        quietUmpire();
        frames(1);
        BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
        ASSERT_NE(setUp, nullptr);
        setUp->isNoBall = c.noBall;
        match().isFreeHit = c.freeHit;
        Fielder& f = *field[6];
        const glm::vec3 toMe = glm::normalize(glm::vec3(at(f).x, 0, at(f).z));
        struck(at(f) - toMe * 8.0f + glm::vec3(0, 4.5f, 0), toMe * 50.0f, false);
        Fielder::fieldingActivated = true;
        ASSERT_TRUE(stepUntil([&] { return f.currentState == F::CATCH_BOWLER; }, 1.0f))
            << fielderStateName(f.currentState);
        EXPECT_TRUE(ball().isBallInFielderHand);
        ASSERT_TRUE(stepUntil([&] { return f.currentState == F::APPEAL; }, 3.0f));
        ASSERT_TRUE(stepUntil([&] { return decision() != UMPIRE_DECISION::IDLE; }, 4.0f))
            << "the appeal was never answered";
        EXPECT_EQ(decision(), c.given);
        EXPECT_EQ(match().WicketCount, c.wickets);
        EXPECT_EQ(striker().isBatsManOut, c.wickets == 1);
        setUp->isNoBall = false;
        match().isFreeHit = false;
    }
}

TEST_F(FielderTest, ABallOverHisReachIsNotCaught) {
    Fielder& f = *field[6];
    const glm::vec3 toMe = glm::normalize(glm::vec3(at(f).x, 0, at(f).z));
    struck(at(f) - toMe * 1.0f + glm::vec3(0, 20.0f, 0), toMe * 50.0f, false);
    f.ballReached();
    EXPECT_EQ(f.currentState, F::IDLE);
    EXPECT_FALSE(ball().isBallInFielderHand);
}

TEST_F(FielderTest, AHighBallOverHisHeadIsCaughtWhereItComesDown) {
    // Struck high over a fielder from 40 units in front of him: it passes far above
    // his reach and comes down some 55 behind him, in time for him to get there only if
    // he turns and runs at once rather than waiting under its flight.
    ball().resetBallVariables();
    match().spawnFielders();
    frames(1);
    Fielder& f = *field[6];
    // Toward long-off, well clear of the square round the striker.
    const glm::vec3 out = glm::normalize(glm::vec3(0.5f, 0, -1.0f));
    const float from = 60.0f; // he stands 100 out, the rope well beyond where it lands
    f.transform().setPosition(out * (from + 40.0f));
    struck(out * from + glm::vec3(0, 2.0f, 0), out * 36.0f + glm::vec3(0, 40.0f, 0), false);
    Fielder::fieldingActivated = true;
    f.activate = true;
    float highest = 0.0f;
    const bool caught = stepUntil(
        [&] {
            highest = std::max(highest, ball().transform().position().y);
            return ball().isBallInFielderHand;
        },
        4.0f);
    EXPECT_GT(highest, 2.0f * content::ingame::fielders::kCatchHeight) << "not a high ball";
    ASSERT_TRUE(caught) << fielderStateName(f.currentState);
    EXPECT_TRUE(f.currentState == F::CATCH_BOWLER || f.currentState == F::CATCH_MID ||
                f.currentState == F::CATCH_JUMP)
        << "it fell behind him: " << fielderStateName(f.currentState);
}

TEST_F(FielderTest, ACatchTakenAtTheRopeAndCarriedOverItIsSix) {
    struct Case {
        float standingIn; // inside the rope of the ground played on
        UMPIRE_DECISION given;
    };
    const std::vector<Case> cases = {{1.5f, UMPIRE_DECISION::SIX}, {12.0f, UMPIRE_DECISION::OUT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standingIn);
        const float standingAt = Fielder::ropeRadius - c.standingIn;
        ball().resetBallVariables();
        match().spawnFielders();
        striker().isBatsManOut = false;
        quietUmpire();
        frames(1);
        Fielder& f = *field[0];
        const glm::vec3 out = glm::normalize(glm::vec3(at(f).x, 0, at(f).z));
        f.transform().setPosition(out * standingAt);
        // Flat and hard, straight at his chest.
        struck(out * (standingAt - 5.0f) + glm::vec3(0, 4.0f, 0), out * 60.0f, false);
        Fielder::fieldingActivated = true;
        ASSERT_TRUE(stepUntil([&] { return f.currentState == F::CATCH_BOWLER; }, 0.5f));
        ASSERT_TRUE(stepUntil([&] { return decision() != UMPIRE_DECISION::IDLE; }, 5.0f))
            << fielderStateName(f.currentState) << " out " << striker().isBatsManOut;
        EXPECT_EQ(decision(), c.given);
    }
}

// ---- Run-outs.

TEST_F(FielderTest, AThrowThatBeatsTheRunIsARunOutOneThatComesLateIsNot) {
    struct Case {
        const char* what;
        bool setOffEarly; // half a second before the ball gets to the fielder, else as it
                          // leaves his hand
        bool out;
    };
    // The same ball to the same man: set off before he has it and the striker is home
    // before the throw; set off as it leaves his hand and he is yards short.
    const std::vector<Case> cases = {{"home before the throw", true, false},
                                     {"beaten by the throw", false, true}};
    // The batsmen run, and meet the crease lines, only while the match is on screen.
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    onScreen = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRunOutCase();
        ASSERT_TRUE(striker().insideCrease);
        // The keeper comes up to the stumps for the throw.
        keeper().setCurrentStateTo(WICKET_KEEPER_STATES::RUN_TOWARDS_STUMP);
        step(0.6f);
        // The fielder nearest the bat gets the ball at his feet.
        Fielder* nearest = field[0];
        for (Fielder* f : field)
            if (glm::length(at(*f)) < glm::length(at(*nearest))) nearest = f;
        Fielder& f = *nearest;
        if (c.setOffEarly) {
            striker().setCurrentStateTo(BATSMAN_STATES::RUN);
            step(0.5f);
        }
        struck(at(f) + glm::vec3(0, 0.2f, 0), {0, 0, 0}, true);
        Fielder::fieldingActivated = true;
        ASSERT_TRUE(stepUntil([&] { return f.currentState != F::IDLE; }, 0.5f));
        ASSERT_TRUE(stepUntil([&] { return ball().isBallThrownAtWeeketKeeper; }, 2.0f));
        if (!c.setOffEarly) striker().setCurrentStateTo(BATSMAN_STATES::RUN);
        ASSERT_TRUE(stepUntil([&] { return ball().isBallAtWicketKeeper; }, 3.0f));
        EXPECT_EQ(striker().insideCrease, !c.out) << "as the ball reached the keeper";
        stepUntil([&] { return decision() != UMPIRE_DECISION::IDLE; }, 3.0f);
        EXPECT_EQ(decision() == UMPIRE_DECISION::OUT, c.out) << umpireDecisionName(decision());
        EXPECT_EQ(match().WicketCount, c.out ? 1 : 0);
    }
}

TEST_F(FielderTest, TheThrowGoesToTheEndWhereTheRunOutIsOn) {
    struct Case {
        const char* what;
        RunShort run;
        float toKeeper, toBowlersStumps;
        bool ready; // someone at the bowler's stumps to take it
        bool bowlersEnd;
    };
    const std::vector<Case> cases = {
        {"nobody running", {0, 0}, 120, 40, true, false},
        {"level, nearer the bowler's end", {20, 20}, 120, 40, true, true},
        {"level, nearer the keeper", {20, 20}, 40, 120, true, false},
        {"further from his ground at the bowler's end", {5, 30}, 40, 120, true, true},
        {"further from his ground at the keeper's", {30, 5}, 120, 40, true, false},
        {"home at the bowler's end", {25, 0}, 120, 40, true, false},
        {"nobody at the bowler's stumps", {20, 20}, 120, 40, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(throwsToBowlersEnd(c.run, c.toKeeper, c.toBowlersStumps, c.ready), c.bowlersEnd)
            << c.what;
}

TEST_F(FielderTest, AThrowToTheBowlersEndThatBeatsTheRunIsARunOutOneThatComesLateIsNot) {
    struct Case {
        const char* what;
        bool setOffAtPickUp; // as he goes down for the ball, else just after he has it
        bool out;
    };
    // Both times the batsmen are short as the ball leaves his hand, so it goes to the
    // bowler's end: set off early and they are home as it gets there (it goes on to the
    // keeper); set off late and the one running to the bowler's end is yards short.
    const std::vector<Case> cases = {{"home before the throw", true, false},
                                     {"beaten by the throw", false, true}};
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    onScreen = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRunOutCase();
        keeper().setCurrentStateTo(WICKET_KEEPER_STATES::RUN_TOWARDS_STUMP);
        // The bowler has followed through and is the fielder at the bowler's end.
        Fielder* bf = bowlerFielder();
        ASSERT_NE(bf, nullptr);
        bf->gameObject().setActive(true);
        if (engine::Transform* figure = bf->transform().child(0))
            figure->gameObject().setActive(true);
        bf->transform().setPosition({2.5f, 0, -22.0f});
        // The fielder nearest the bowler's stumps gets the ball at his feet.
        const glm::vec3 bowlersStumps{0, 0, -29.46f};
        Fielder* nearest = field[0];
        for (Fielder* f : field)
            if (glm::distance(at(*f), bowlersStumps) < glm::distance(at(*nearest), bowlersStumps))
                nearest = f;
        Fielder& f = *nearest;
        // Mid-off come in: 25 from the bowler's stumps and 84 from the keeper.
        f.transform().setPosition({-15.0f, 0, -50.0f});
        Fielder::fieldingActivated = true;
        ASSERT_TRUE(stepUntil([&] { return bf->readyAtBowlersStumps(); }, 2.0f))
            << "the bowler never got to his stumps";
        struck(at(f) + glm::vec3(0, 0.2f, 0), {0, 0, 0}, true);
        ASSERT_TRUE(stepUntil([&] { return f.currentState != F::IDLE; }, 0.5f));
        if (c.setOffAtPickUp) striker().setCurrentStateTo(BATSMAN_STATES::RUN);
        ASSERT_TRUE(stepUntil([&] { return f.ballPick; }, 1.0f));
        if (!c.setOffAtPickUp) {
            step(0.1f);
            striker().setCurrentStateTo(BATSMAN_STATES::RUN);
        }
        ASSERT_TRUE(stepUntil([&] { return ball().isBallThrownAtWeeketKeeper; }, 2.0f));
        EXPECT_TRUE(ball().isBallThrownAtBowlerEnd) << "thrown to the keeper";
        stepUntil(
            [&] { return decision() != UMPIRE_DECISION::IDLE || ball().isBallAtWicketKeeper; },
            4.0f);
        EXPECT_EQ(decision() == UMPIRE_DECISION::OUT, c.out) << umpireDecisionName(decision());
        EXPECT_EQ(match().WicketCount, c.out ? 1 : 0);
        if (!c.out) {
            EXPECT_TRUE(ball().isBallAtWicketKeeper) << "the ball never came back to the keeper";
        }
    }
}

} // namespace
