// The striker's stance and walks in the real match scene: the walk-in that hands the
// match to the bowler selection by itself, the disappointment and walk off after a
// wicket with the records of the innings kept, the strike change taken at the stance,
// the tap-in to the tapping stance, and the hit-and-score stance that starts the
// delivery by itself.
#include "batting/batsman_script.h"

#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <string>

namespace {

using engine::GameObject;

bool near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}
glm::vec3 flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

class BatsmanStates : public match_test::MatchFixture {
  protected:
    void next() {
        frames(30);
        tap(match_test::kSetupNext);
    }
    // A bat-only quick match tapped through the fly-over, the target and the openers, up
    // to the moment the opener's walk-in starts.
    void openToWalkIn() {
        loadMatch();
        next(); // the fly-over
        next(); // the target
        next(); // the openers
        ASSERT_TRUE(runUntil(
            [this] {
                BatsmanScript* b = BatsmanScript::SharedInstance();
                return b && b->currentState == BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1;
            },
            120))
            << "the opener never started his walk-in";
    }
    // On to the first pitch view, skipping the walk-in with Next.
    void openToFirstPitchView() {
        ASSERT_NO_FATAL_FAILURE(openToWalkIn());
        next();
        ASSERT_TRUE(runUntil([this] { return ingameState() == INGAME_STATES::SHOW_PITCH; }, 600));
    }

    BatsmanScript& striker() {
        BatsmanScript* b = BatsmanScript::SharedInstance();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    glm::vec3 stancePoint(const BatsmanScript& b) {
        const bool left =
            b.BatsmanObject && b.BatsmanObject->batsManType == BATSMAN_TYPE::LH_BATSMAN;
        GameObject* point =
            engine_->world.findWithTag(left ? "LH_BatsMan_idle_Pos" : "RH_BatsMan_idle_Pos");
        EXPECT_NE(point, nullptr);
        return point ? point->transform().position() : glm::vec3(0);
    }
    // Frames until `done`, or -1 when it does not come within `maxFrames`.
    int framesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return i;
            frames();
        }
        return done() ? maxFrames : -1;
    }
};

TEST_F(BatsmanStates, WalkInEndsByItselfInTheBowlerSelectionAndTheStanceFollows) {
    ASSERT_NO_FATAL_FAILURE(openToWalkIn());
    BatsmanScript& b = striker();
    const engine::Transform& gate = match().BatsManEnterPosition->transform();
    // A step or two out of the gate, on its line.
    const glm::vec3 start = b.transform().position();
    EXPECT_LT(glm::length(start - gate.position()), 0.5f);
    EXPECT_LT(glm::length(glm::cross(start - gate.position(), gate.forward())), 1e-3f);
    EXPECT_TRUE(near(b.transform().forward(), gate.forward()));
    EXPECT_FLOAT_EQ(b.transform().localScale().z, 1.0f);

    // He walks along his facing at a walking pace, the match waiting on him.
    runSeconds(1.0f);
    const glm::vec3 walked = b.transform().position() - start;
    EXPECT_NEAR(glm::dot(walked, gate.forward()), BatsmanScript::kEnterWalkSpeed, 0.3f);
    EXPECT_NEAR(glm::length(walked), BatsmanScript::kEnterWalkSpeed, 0.3f);
    EXPECT_EQ(ingameState(), INGAME_STATES::BATSMAN_ENTERING_GROUND);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);

    // No Next: the end of his walk-in clip (4 s) opens the bowler selection.
    const int more = framesUntil(
        [] { return GameStates::currentState == GAME_STATE::BOWLER_SELECT_SCREEN; }, 6 * 60);
    ASSERT_GE(more, 0) << "the walk-in never handed over";
    EXPECT_NEAR(60 + more, 4 * 60, 6);
    EXPECT_EQ(ingameState(), INGAME_STATES::BOWLER_SELECT_SCREEN);
    const glm::vec3 end = b.transform().position();
    EXPECT_NEAR(glm::length(end - start), 4 * BatsmanScript::kEnterWalkSpeed, 1.0f);

    // The selection screen freezes him where his walk ended.
    runSeconds(1.0f);
    EXPECT_TRUE(near(b.transform().position(), end));

    // The computer picks its bowler; the pitch view puts the opener in his stance.
    ASSERT_TRUE(runUntil([this] { return ingameState() == INGAME_STATES::SHOW_PITCH; }, 10 * 60));
    BatsmanScript& atCrease = striker();
    EXPECT_EQ(atCrease.currentState, BATSMAN_STATES::IDLE_STAND);
    EXPECT_TRUE(near(atCrease.transform().position(), stancePoint(atCrease)));
    runSeconds(0.5f);
    EXPECT_TRUE(near(atCrease.transform().position(), stancePoint(atCrease))) << "still walking";
}

TEST_F(BatsmanStates, DismissedBatsmanWalksOffTowardTheGateAndTheRecordsKeepHisInnings) {
    ASSERT_NO_FATAL_FAILURE(openToFirstPitchView());
    GameManager& m = manager();
    BatsmanScript& b = striker();
    Player_Details* out = b.BatsmanObject;
    Player_Details* partner = b.RunnerObject;
    ASSERT_NE(out, nullptr);
    ASSERT_NE(partner, nullptr);
    // As the stumps leave it when he is bowled, seven balls into his innings.
    out->isOut = true;
    out->outStatus = "Bowled out";
    out->BatsmanRuns = 12;
    out->BallsPlayed = 7;
    partner->BallsPlayed = 3;
    b.isBatsManOut = true;
    match().WicketCount = 1;
    m.selectBatsman = false;

    // His disappointment (a 3 s clip) hands the match to the walk off.
    b.setCurrentStateTo(BATSMAN_STATES::DISSAPOINTMENT);
    const int sulk =
        framesUntil([this] { return ingameState() == INGAME_STATES::BATSMAN_EXIT_GROUND; }, 5 * 60);
    ASSERT_GE(sulk, 0);
    EXPECT_NEAR(sulk, 3 * 60, 6);
    EXPECT_EQ(b.currentState, BATSMAN_STATES::EXIT_GROUND);
    EXPECT_TRUE(m.selectBatsman);
    const engine::Transform& exit = match().ExitPosition->transform();
    const engine::Transform& gate = match().BatsManEnterPosition->transform();
    EXPECT_TRUE(near(b.transform().forward(), exit.forward()));
    EXPECT_FLOAT_EQ(b.transform().localScale().z, 1.0f);

    const glm::vec3 start = b.transform().position();
    runSeconds(1.0f);
    const glm::vec3 now = b.transform().position();
    EXPECT_NEAR(glm::length(now - start), BatsmanScript::kExitWalkSpeed, 0.4f);
    // Off the square and toward the pavilion gate.
    EXPECT_NEAR(glm::length(flat(gate.position() - start)) -
                    glm::length(flat(gate.position() - now)),
                BatsmanScript::kExitWalkSpeed, 0.4f);
    EXPECT_GT(glm::length(flat(now)), glm::length(flat(start)));

    // Five seconds after the walk off began, the next batsman is chosen.
    ASSERT_TRUE(runUntil(
        [] { return GameStates::currentState == GAME_STATE::BATSMAN_SELECT_SCREEN; }, 6 * 60));
    next();
    ASSERT_TRUE(runUntil([this] { return ingameState() == INGAME_STATES::SHOW_PITCH; }, 120));

    BatsmanScript& next = striker();
    ASSERT_NE(next.BatsmanObject, nullptr);
    EXPECT_NE(next.BatsmanObject, out);
    EXPECT_EQ(next.RunnerObject, partner);
    EXPECT_FALSE(next.isBatsManOut);
    EXPECT_EQ(next.currentState, BATSMAN_STATES::IDLE_STAND);
    EXPECT_TRUE(near(next.transform().position(), stancePoint(next)));
    // The out batsman's innings stays as it ended; the new one has started his.
    EXPECT_TRUE(out->isOut);
    EXPECT_EQ(out->outStatus, "Bowled out");
    EXPECT_EQ(out->BatsmanRuns, 12);
    EXPECT_EQ(out->BallsPlayed, 7);
    EXPECT_EQ(partner->BallsPlayed, 3);
    EXPECT_EQ(partner->outStatus, "Not out");
    EXPECT_EQ(next.BatsmanObject->outStatus, "Not out");
    EXPECT_FALSE(next.BatsmanObject->isAvailable);
    EXPECT_EQ(next.BatsmanObject->BallsPlayed, 0);
}

TEST_F(BatsmanStates, PendingStrikeChangeIsAppliedOnceAtTheNextStance) {
    ASSERT_NO_FATAL_FAILURE(openToFirstPitchView());
    GameManager& m = manager();
    BatsmanScript& b = striker();
    Player_Details* striker0 = b.BatsmanObject;
    Player_Details* runner0 = b.RunnerObject;
    ASSERT_NE(striker0, nullptr);
    ASSERT_NE(runner0, nullptr);
    const int strikerSlot = m.BatsManIndex;
    const int runnerSlot = m.RunnerIndex;
    // The non-striker bats left-handed, so the stance shows who faces.
    striker0->batsManType = BATSMAN_TYPE::RH_BATSMAN;
    runner0->batsManType = BATSMAN_TYPE::LH_BATSMAN;
    b.isStrikeChanged = true; // they ran one

    // The bowler walks back; the pitch view and the restart after it both reset the pair.
    match().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
    ASSERT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
    EXPECT_EQ(b.BatsmanObject, runner0);
    EXPECT_EQ(b.RunnerObject, striker0);
    EXPECT_EQ(m.BatsManIndex, runnerSlot);
    EXPECT_EQ(m.RunnerIndex, strikerSlot);
    EXPECT_FALSE(b.isStrikeChanged);
    EXPECT_EQ(b.currentState, BATSMAN_STATES::IDLE_STAND);
    EXPECT_EQ(b.batsManType, BATSMAN_TYPE::LH_BATSMAN);
    EXPECT_TRUE(near(b.transform().position(), stancePoint(b)));
    EXPECT_FLOAT_EQ(b.transform().localScale().z, -1.0f);

    // Nothing pending: the next pitch view keeps them as they are.
    match().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
    EXPECT_EQ(b.BatsmanObject, runner0);
    EXPECT_EQ(m.BatsManIndex, runnerSlot);
}

TEST_F(BatsmanStates, TapInPlaysAtStanceSpeedThenWaitsInTheTappingStance) {
    ASSERT_NO_FATAL_FAILURE(openToFirstPitchView());
    BatsmanScript& b = striker();
    int colliders = 0;
    for (GameObject* c : b.shotColliders) {
        if (!c) continue;
        ++colliders;
        EXPECT_TRUE(c->transform().isChildOf(b.transform())) << c->name << " is another rig's";
    }
    EXPECT_EQ(colliders, 20); // the fourteen strokes and the six against the short ball
    auto* cover = b.shotColliders[static_cast<int>(BATSMAN_STATES::COVER_DRIVE)];
    ASSERT_NE(cover, nullptr);
    auto* coverCollider = cover->getComponent<engine::Collider>();
    ASSERT_NE(coverCollider, nullptr);
    coverCollider->setEnabled(true); // left on by a stroke
    b.RunningRuns = 2;
    match().AIRunDecision = true;

    b.setCurrentStateTo(BATSMAN_STATES::IDLE_STAND_TO_TAP);
    EXPECT_FALSE(coverCollider->enabled());
    EXPECT_TRUE(b.isShotButtonVisible);
    EXPECT_TRUE(b.insideCrease);
    EXPECT_EQ(b.currentRunIndex, -1);
    auto* animation = b.gameObject().getComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    engine::AnimationState* tapIn = animation->state("IDLE_STAND_TO_TAP");
    ASSERT_NE(tapIn, nullptr);
    EXPECT_FLOAT_EQ(tapIn->speed(), b.idleAnimationSpeed);
    EXPECT_LT(b.idleAnimationSpeed, 1.0f);

    // The 1.2 s clip at stance speed lasts 1.6 s, then the tapping stance takes over.
    runSeconds(1.2f);
    EXPECT_EQ(b.currentState, BATSMAN_STATES::IDLE_STAND_TO_TAP);
    EXPECT_EQ(b.RunningRuns, 2);
    runSeconds(0.7f);
    EXPECT_EQ(b.currentState, BATSMAN_STATES::IDLE_TAP);
    EXPECT_TRUE(animation->isPlaying("IDLE_TAP"));
    EXPECT_FLOAT_EQ(animation->state("IDLE_TAP")->speed(), b.idleAnimationSpeed);
    EXPECT_EQ(b.RunningRuns, 0);
    EXPECT_FALSE(match().AIRunDecision);
    EXPECT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH) << "the stance starts no delivery";
}

TEST_F(BatsmanStates, HitAndScoreStanceStartsTheDeliveryOnceThePlayerHasStarted) {
    struct Case {
        const char* what;
        bool started;
        bool out;
        bool delivers;
    };
    const Case cases[] = {
        {"not started yet", false, false, false},
        {"started", true, false, true},
        {"striker out", true, true, false},
    };
    ASSERT_NO_FATAL_FAILURE(openToFirstPitchView());
    GameManager& m = manager();
    m.isFunMode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match().setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
        BatsmanScript& b = striker();
        b.setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
        match().isStartPlayingFunMode = c.started;
        b.isBatsManOut = c.out;
        frames(3);
        EXPECT_EQ(ingameState() != INGAME_STATES::SHOW_PITCH, c.delivers)
            << "match state " << ingameStateName(ingameState());
        EXPECT_EQ(b.currentState, BATSMAN_STATES::IDLE_TAP);
        b.isBatsManOut = false;
    }
}

} // namespace
