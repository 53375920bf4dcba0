// The lofted stroke's replay in the real match scene: it plays in real time with game time
// held at 0 against the match screen's own resumes, the ball at the striker's bat, and
// hands time back when it ends, however it ends.
#include "tests/match/match_fixture.h"

#include "batting/batsman_slow_animation.h"
#include "bowling/ball_script.h"
#include "platform/animation/animation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace match_test;

class SlowMotionReplay : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch();
        ASSERT_NE(Batsman_Slow_Animation::batsManSlow(), nullptr) << "no replay in the scene";
        ASSERT_NE(BallScript::SharedInstance(), nullptr);
        ASSERT_FALSE(replay().gameObject().activeSelf()) << "the replay shows before a stroke";
    }
    Batsman_Slow_Animation& replay() { return *Batsman_Slow_Animation::batsManSlow(); }
    BallScript& ball() { return *BallScript::SharedInstance(); }
    bool playing() const { return Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing; }
    // Lofted hits until one is replayed (one in five); false if none of 100 is.
    bool loftedHitReplayed() {
        match().isLaftShot = true;
        for (int i = 0; i < 100 && !playing(); ++i)
            ball().OnBatHit({0, 0.3f, -1}, {0, 3, 26});
        return playing();
    }
    int shownRenderers() {
        std::vector<engine::MeshRenderer*> all;
        BatsmanScript::SharedInstance()->gameObject().getComponentsInChildren(all, true);
        int shown = 0;
        for (auto* r : all)
            shown += r->enabled() ? 1 : 0;
        return shown;
    }
};

TEST_F(SlowMotionReplay, OnlyALoftedStrokeIsReplayed) {
    match().isLaftShot = false;
    for (int i = 0; i < 100; ++i)
        ball().OnBatHit({0, 0.3f, -1}, {0, 3, 26});
    EXPECT_FALSE(playing());
    EXPECT_EQ(engine_->time.timeScale, 1.0f);
}

TEST_F(SlowMotionReplay, PlaysInRealTimeWithTheMatchStillThenGivesTimeBack) {
    const int shownBefore = shownRenderers();
    ASSERT_GT(shownBefore, 0);
    ASSERT_TRUE(loftedHitReplayed());
    EXPECT_EQ(engine_->time.timeScale, 0.0f);
    EXPECT_TRUE(replay().gameObject().activeSelf());
    EXPECT_EQ(shownRenderers(), 0) << "the live striker shows under the replay";

    // The match screen sets time running on every pass; the replay keeps it at 0.
    frames(30);
    EXPECT_EQ(engine_->time.timeScale, 0.0f);
    engine::Transform* bat = BatsmanScript::SharedInstance()->transform().findDeep("BatPoint");
    ASSERT_NE(bat, nullptr);
    EXPECT_LT(glm::distance(ball().transform().position(), bat->position()), 1e-3f);
    engine::AnimationState* clip = replay().animation1->state(Batsman_Slow_Animation::kClipName);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->normalizedTime(), 0.5f * Batsman_Slow_Animation::kReplayPace / 3.0f, 0.02f);

    // The 3 s clip at 1.99 times its pace lasts about 1.5 s of real time.
    int more = 0;
    while (playing() && more < 300) {
        frames();
        ++more;
    }
    EXPECT_NEAR(30 + more, 60 * 3.0f / Batsman_Slow_Animation::kReplayPace, 3);
    EXPECT_FALSE(playing());
    EXPECT_EQ(engine_->time.timeScale, 1.0f);
    EXPECT_FALSE(replay().gameObject().activeSelf());
    EXPECT_EQ(shownRenderers(), shownBefore);
}

TEST_F(SlowMotionReplay, AReplayCutShortNeverLeavesTheGameFrozen) {
    // Put away mid-way.
    ASSERT_TRUE(loftedHitReplayed());
    frames(10);
    replay().gameObject().setActive(false);
    EXPECT_FALSE(playing());
    EXPECT_EQ(engine_->time.timeScale, 1.0f);

    // The match left for the main menu mid-way.
    ASSERT_TRUE(loftedHitReplayed());
    frames(10);
    manager().GoTOMainMenu();
    ASSERT_TRUE(runUntil([this] { return engine_->world.sceneName() == "MainMenu"; }, 30));
    frames(5);
    EXPECT_FALSE(playing());
    EXPECT_EQ(engine_->time.timeScale, 1.0f);
}

} // namespace
