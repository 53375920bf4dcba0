/*
 * Checks the loading spinner, which draws a three by three sheet shifted behind a clip rectangle
 * so that one cell shows at a time. Frames advance the static cell index, and the offset follows
 * from it. The play flag is static as well and is restored after each test.
 */
#include "framework/sprite_gui_loading.h"
#include "tests/framework/framework_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using framework_test::FrameworkTest;

class SpriteLoadingTest : public FrameworkTest {
  protected:
    SpriteGUILoading& spinner() {
        auto& s = engine_->world.createObject("loading").addComponent<SpriteGUILoading>();
        s.spriteTexture = std::make_shared<engine::Texture>(
            300, 300, std::vector<std::uint8_t>(300 * 300 * 4, 255));
        return s;
    }
    void TearDown() override {
        SpriteGUILoading::PlayAnimation = true;
        FrameworkTest::TearDown();
    }
};

TEST_F(SpriteLoadingTest, OneCellFillsTheDisplayAndCellsStepAtFiftyPerHundredthSecond) {
    SpriteGUILoading& s = spinner();
    SpriteGUILoading::waitTime = 3.0f; // left over from an earlier loading screen
    struct Case {
        int frame, index;
        glm::vec2 offset;
    };
    // The index is half the frame number, rounded down, modulo 9: frame 17 gives 8, and frame 18
    // gives 9, which wraps to 0. Cell 8 is column 2, row 2, so its offset is -2 x 255 and -2 x
    // 189.
    const Case cases[] = {
        {1, 0, {0, 0}},    {2, 1, {-255, 0}},     {4, 2, {-510, 0}},
        {6, 3, {0, -189}}, {17, 8, {-510, -378}}, {18, 0, {0, 0}},
    };
    int frame = 0;
    for (const Case& c : cases) {
        for (; frame < c.frame; ++frame)
            frames();
        EXPECT_EQ(SpriteGUILoading::index, c.index) << "frame " << c.frame;
        EXPECT_NEAR(s.offset.x, c.offset.x, 0.01f) << "frame " << c.frame;
        EXPECT_NEAR(s.offset.y, c.offset.y, 0.01f) << "frame " << c.frame;
    }
    EXPECT_NEAR(s.cellSize.x, 255.0f, 0.01f);
    EXPECT_NEAR(s.cellSize.y, 189.0f, 0.01f);
    EXPECT_NEAR(s.sheetSize.x, 765.0f, 0.01f);
    EXPECT_NEAR(s.sheetSize.y, 567.0f, 0.01f);

    SpriteGUILoading::PlayAnimation = false;
    // Left playing, frame 23 would show cell 2 (11 modulo 9), so 0 means the animation did not
    // advance.
    frames(5);
    EXPECT_EQ(SpriteGUILoading::index, 0);
}

TEST_F(SpriteLoadingTest, OnlyTheCurrentCellShowsInsideTheDisplayRectangle) {
    makeEngine(1920, 1280);
    SpriteGUILoading& s = spinner();
    frames(2); // cell 1
    const auto& drawn = engine_->gui().lastRepaint();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].texture, s.spriteTexture.get());
    // The scale is 2 on both axes, so the 255x189 cell becomes 510x378. The whole sheet is drawn,
    // moved left by one cell.
    EXPECT_EQ(drawn[0].clip, engine::Rect(720, 700, 510, 378));
    EXPECT_EQ(drawn[0].screenRect, engine::Rect(720 - 510, 700, 1530, 1134));
    EXPECT_EQ(drawn[0].depth, -50);
}

} // namespace
