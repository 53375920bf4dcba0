// The non-striker in the real match scene: his place and mirror on either side of the
// bowler, the bowling-side choice that moves him while it is on screen, and the backing up
// as the bowler reaches his stride.
#include "tests/match/match_fixture.h"

#include "fielding/runner.h"
#include "platform/animation/animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

namespace {

using namespace match_test;
using S = BATSMAN_STATES;

class RunnerTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch();
        ASSERT_NE(Runner::SharedInstance(), nullptr) << "no runner in the match scene";
    }
    Runner& runner() { return *Runner::SharedInstance(); }
    glm::vec3 runPosition(int i) { return match().RunPositons[i]->transform().position(); }
};

TEST_F(RunnerTest, HeStandsAwayFromTheBowlersSideMirroredWhenTheBowlerComesFromTheRight) {
    // The bowler's run-up is on -x from the left, +x from the right.
    for (const bool fromLeft : {true, false}) {
        SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
        match().isLeftSideBowler = fromLeft;
        runner().StartRunner();
        EXPECT_EQ(runner().currentState, S::RUNNER_STAND);
        EXPECT_EQ(runner().currentRunIndex, fromLeft ? 3 : 2);
        const glm::vec3 at = runner().transform().position();
        EXPECT_EQ(at, runPosition(fromLeft ? 3 : 2));
        EXPECT_EQ(at.x > 0.0f, fromLeft) << "on the bowler's side of the stumps";
        EXPECT_LT(at.z, -20.0f);
        EXPECT_FLOAT_EQ(runner().transform().localScale().z, fromLeft ? 1.0f : -1.0f);
        // Either way his chest (the figure's +z, mirror and all) faces the striker's end.
        const glm::vec3 chest = runner().transform().transformPoint({0, 0, 1}) - at;
        EXPECT_GT(chest.z, 0.99f);
    }
}

TEST_F(RunnerTest, HeCrossesWithTheBowlingSideWhileThePlayerChoosesIt) {
    match().isLeftSideBowler = true;
    runner().StartRunner();
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    BatsmanScript* striker = BatsmanScript::SharedInstance();
    ASSERT_NE(striker, nullptr);
    striker->setCurrentStateTo(S::IDLE_STAND); // a handler: the pair's step runs
    match().showSideSelectionBtn = true;
    match().isLeftSideBowler = false;
    frames(2);
    EXPECT_EQ(runner().currentRunIndex, 2);
    EXPECT_EQ(runner().transform().position(), runPosition(2));
    EXPECT_FLOAT_EQ(runner().transform().localScale().z, -1.0f);

    // Once the choice is made he stays put.
    match().showSideSelectionBtn = false;
    match().isLeftSideBowler = true;
    frames(2);
    EXPECT_EQ(runner().currentRunIndex, 2);
}

TEST_F(RunnerTest, HeBacksUpAsTheBowlerReachesHisStride) {
    BowlerScript* bowler = BowlerScript::SharedInstance();
    ASSERT_NE(bowler, nullptr);
    runner().StartRunner();
    bowler->setCurrentStateTo(BOWLER_STATES::THROWBALL);
    EXPECT_EQ(runner().currentState, S::RUNNER_RUNUP);
    ASSERT_NE(runner().animation_Child, nullptr);
    EXPECT_TRUE(runner().animation_Child->isPlaying("RUNNER_RUNUP"));
}

} // namespace
