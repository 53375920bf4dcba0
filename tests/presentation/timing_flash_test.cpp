// The stroke's timing over the striker in the real match scene: it flashes when the ball
// records a stroke's timing, fades and goes after about a second, comes back for the next
// stroke, and is drawn in the match's GUI pass above the striker's head.
#include "tests/match/match_fixture.h"

#include "bowling/ball_script.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "presentation/timing_flash.h"

#include <gtest/gtest.h>

namespace {

using namespace match_test;
using S = INGAME_STATES;

class TimingFlashInMatch : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadStoppedMatch());
        // The match is on screen, resting in a state that waits.
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        match().setCurrentInGameStateTo(S::BOWLER_SELECT_SCREEN);
        flash = TimingFlash::SharedInstance();
        ball = BallScript::SharedInstance();
        ASSERT_NE(flash, nullptr);
        ASSERT_NE(ball, nullptr);
        ball->shotAccuracyType = SHOT_ACCURACY::NONE;
        frames();
    }
    // The word the last repaint drew, with its colour; empty when none of the words.
    std::pair<std::string, glm::vec4> drawnWord() {
        for (const auto& d : engine_->gui().lastRepaint())
            if (d.kind == engine::GuiDrawCommand::Kind::Text &&
                (d.text == "PERFECT" || d.text == "GOOD" || d.text.find("EARLY") != d.text.npos ||
                 d.text.find("LATE") != d.text.npos) &&
                d.color.r + d.color.g > 0.1f) // not the shadow under it
                return {d.text, d.color};
        return {};
    }

    TimingFlash* flash = nullptr;
    BallScript* ball = nullptr;
};

TEST_F(TimingFlashInMatch, AStrokesTimingFlashesThenFadesAndGoes) {
    ball->shotAccuracyType = SHOT_ACCURACY::PERFECT;
    frames();
    EXPECT_EQ(drawnWord().first, "PERFECT");
    const glm::vec4 green = drawnWord().second;
    EXPECT_GT(green.g, green.r);
    EXPECT_FLOAT_EQ(green.a, 1.0f);

    runSeconds(0.85f); // into the fade
    ASSERT_EQ(drawnWord().first, "PERFECT");
    const float fading = drawnWord().second.a;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);

    runSeconds(0.35f);
    EXPECT_EQ(drawnWord().first, "");
    EXPECT_EQ(flash->shown, SHOT_ACCURACY::NONE);
    // The record the ball keeps until the next pitch view does not bring it back.
    runSeconds(1.0f);
    EXPECT_EQ(drawnWord().first, "");
}

TEST_F(TimingFlashInMatch, EachStrokeFlashesItsOwnWordInItsColour) {
    struct Case {
        SHOT_ACCURACY timing;
        const char* word;
        bool reddish; // early or late: red; good: amber
    };
    for (const Case& c : std::vector<Case>{{SHOT_ACCURACY::VERY_EARLY, "TOO EARLY", true},
                                           {SHOT_ACCURACY::GOOD_RIGHT, "GOOD", false},
                                           {SHOT_ACCURACY::LATE, "LATE", true}}) {
        SCOPED_TRACE(c.word);
        // The pitch view clears the record, then the next stroke sets it.
        ball->resetBallVariables();
        ASSERT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::NONE);
        frames();
        ball->shotAccuracyType = c.timing;
        frames();
        const auto [word, colour] = drawnWord();
        EXPECT_EQ(word, c.word);
        EXPECT_GT(colour.r, 0.9f);
        if (c.reddish)
            EXPECT_LT(colour.g, 0.5f);
        else
            EXPECT_GT(colour.g, 0.6f);
    }
}

TEST_F(TimingFlashInMatch, TheWordSitsAboveTheStrikersHead) {
    const engine::Camera* camera = engine::Camera::main(engine_->world);
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    ASSERT_TRUE(camera && striker);
    const glm::vec3 feet = camera->worldToScreenPoint(striker->transform().position());
    ASSERT_GT(feet.z, 0.0f);
    const glm::vec2 feetOnCanvas{feet.x, 640.0f - feet.y}; // the test screen is 960 x 640
    const glm::vec2 at = flash->anchor();
    EXPECT_NEAR(at.x, feetOnCanvas.x, 40.0f);
    EXPECT_LT(at.y, feetOnCanvas.y - 20.0f);
    EXPECT_GT(at.y, 0.0f);
}

} // namespace
