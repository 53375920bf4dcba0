/*
 * Checks the texture cache and the scaling of canvas rectangles. Textures are asked for by enum
 * member, loaded from the fixture's folder on first use and then shared until they are released.
 * Rectangles designed for a 960x640 canvas are converted using the screen size at the time of the
 * call.
 */
#include "framework/gui.h"
#include "framework/images.h"
#include "framework/scale_rect.h"
#include "tests/framework/framework_fixture.h"

#include <gtest/gtest.h>

namespace {

using framework_test::FrameworkTest;
using ImagesTest = FrameworkTest;

TEST_F(ImagesTest, ATextureLoadsOnceByItsMemberName) {
    const engine::TexturePtr first = Images::getTexture(IMAGE_TYPE::BTN_BACK_NORMAL);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(Images::getTexture(IMAGE_TYPE::BTN_BACK_NORMAL), first);
    EXPECT_EQ(Images::cachedCount(), 1u);
}

TEST_F(ImagesTest, AMissingTextureIsNoneEachTimeAndIsRetried) {
    EXPECT_FALSE(Images::getTexture(IMAGE_TYPE::TEX_BG_LOADING));
    EXPECT_FALSE(Images::getTexture(IMAGE_TYPE::TEX_BG_LOADING));
    EXPECT_EQ(Images::cachedCount(), 0u);

    const auto file = root_ / "TEXTURES" / "TEX_BG_LOADING.png";
    framework_test::writePng(file, 4, 4);
    const engine::TexturePtr late = Images::getTexture(IMAGE_TYPE::TEX_BG_LOADING);
    // The file is removed before the assertion, since a failed ASSERT leaves the test at once and
    // the file would stay for later tests that expect it to be missing.
    std::filesystem::remove(file);
    ASSERT_TRUE(late) << "a stored none must not stop the next load";
    EXPECT_EQ(Images::cachedCount(), 1u);
}

TEST_F(ImagesTest, ReleasingEmptiesTheCacheAndTheEngineLetsGo) {
    // The returned pointers are dropped at once, so the test itself keeps neither texture alive
    // when the engine's count is checked.
    Images::getTexture(IMAGE_TYPE::BTN_BACK_NORMAL);
    Images::getTexture(IMAGE_TYPE::RZ_TEX_COMMON_BG);
    ASSERT_EQ(engine_->resources.cachedTextureCount(), 2u);
    Images::ReleaseAllImages();
    EXPECT_EQ(Images::cachedCount(), 0u);
    EXPECT_EQ(engine_->resources.cachedTextureCount(), 0u);
}

TEST_F(ImagesTest, CanvasRectanglesScaleToTheLiveScreen) {
    struct Case {
        int width, height;
        engine::Rect canvas, pixels;
    };
    const Case cases[] = {
        {1920, 1080, {480, 320, 96, 64}, {960, 540, 192, 108}},
        {960, 640, {860, 572, 100, 65}, {860, 572, 100, 65}},
        {480, 320, {0, 0, 960, 640}, {0, 0, 480, 320}},
    };
    for (const Case& c : cases) {
        // The size changes on a running engine, so a scale remembered from the previous case would
        // fail. In the first case 320 x 1080 / 640 = 540 and 96 x 1920 / 960 = 192.
        engine_->setScreenSize(c.width, c.height);
        EXPECT_EQ(gui::ScaleRect(c.canvas), c.pixels) << c.width << "x" << c.height;
        EXPECT_EQ(gui::scalerect, c.pixels);
        EXPECT_EQ(ScaleRect::scaledRect(c.canvas.x, c.canvas.y, c.canvas.width, c.canvas.height),
                  c.pixels);
        EXPECT_FLOAT_EQ(ScaleRect::scaleWidth(c.canvas.width), c.pixels.width);
        EXPECT_FLOAT_EQ(ScaleRect::scaleHeight(c.canvas.height), c.pixels.height);
    }
}

} // namespace
