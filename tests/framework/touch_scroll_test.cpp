/*
 * Checks two touch scrollers and the row arithmetic behind a long list. Each scroller sits on an
 * inactive object; a step queues a pointer event, runs a frame so that the input takes it in, and
 * then calls update() by hand. That order matters, because update() reads the touch state of the
 * frame just run.
 */
#include "framework/gui_touch_scroll.h"
#include "framework/touch_scroll.h"
#include "tests/framework/framework_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using framework_test::FrameworkTest;

// The list's per-frame touch handling, driven by hand on an inactive object so the
// engine's own scroll view (which answers drags itself) stays out of the figures.
class TouchScrollTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::GameObject& holder = engine_->world.createObject("list");
        list_ = &holder.addComponent<GUITouchScroll>();
        holder.setActive(false);
        list_->numRows = 50;
        list_->rowSize = {200, 40};
        list_->windowMargin = {20, 20};
        list_->listMargin = {10, 10};
    }
    void step(engine::PointerEvent::Type type, glm::vec2 pixels) {
        pointer(type, pixels);
        idle();
    }
    void idle() {
        frames();
        list_->update();
    }
    GUITouchScroll* list_ = nullptr;
};

TEST_F(TouchScrollTest, AFlickCoastsAtFallingSpeedAndStopsAQuarterSecondLater) {
    step(engine::PointerEvent::Type::Down, {300, 400});
    // Bottom-left y 240: (0 + 400 - 20 - 10) / 40 = 9.25.
    EXPECT_EQ(list_->selected, 9);

    // Once the finger moves, the touch is a drag and no longer a pick, so the selected row is
    // dropped.
    step(engine::PointerEvent::Type::Move, {300, 370}); // finger up 30 px: content follows
    EXPECT_EQ(list_->selected, -1);
    EXPECT_FLOAT_EQ(list_->scrollPosition.y, 30.0f);

    step(engine::PointerEvent::Type::Up, {300, 350}); // last movement 20 px in one frame
    const engine::Touch& last = engine_->input.touch(0);
    EXPECT_EQ(list_->scrollVelocity, std::trunc(last.deltaPosition.y / last.deltaTime));
    // 20 pixels in one frame of 1/60 s make 1200 pixels per second.
    EXPECT_NEAR(list_->scrollVelocity, 1200.0f, 1.0f);
    const float released = engine_->time.time;
    EXPECT_FLOAT_EQ(list_->timeTouchPhaseEnded, released);

    const float startY = list_->scrollPosition.y;
    // The huge start value lets the first coasting step pass the comparison. The limit of 120
    // frames ends the loop if the speed never reaches zero.
    float previousStep = 1e9f;
    int coastingFrames = 0;
    while (list_->scrollVelocity != 0.0f && coastingFrames < 120) {
        const float before = list_->scrollPosition.y;
        idle();
        const float moved = list_->scrollPosition.y - before;
        // This also holds for the last round: the frame that sets the speed to zero still moves
        // the content, and its step is used for the final speed below.
        EXPECT_GT(moved, 0.0f);
        EXPECT_LT(moved, previousStep) << "the coast slows every frame";
        previousStep = moved;
        ++coastingFrames;
    }
    const float coastTime = engine_->time.time - released;
    EXPECT_NEAR(coastTime, 0.25f, 1.5f / 60.0f);
    // v x (0.25 - 0.25^2) for a speed falling linearly to zero over 0.5 s.
    EXPECT_NEAR(list_->scrollPosition.y - startY, 1200.0f * 0.1875f, 20.0f);
    // Half speed when it stops.
    EXPECT_NEAR(previousStep * 60.0f, 600.0f, 60.0f);

    const float stoppedAt = list_->scrollPosition.y;
    idle();
    EXPECT_FLOAT_EQ(list_->scrollPosition.y, stoppedAt);
}

TEST_F(TouchScrollTest, ASlowReleaseDoesNotCoastAndASecondFingerDropsThePick) {
    step(engine::PointerEvent::Type::Down, {300, 400});
    step(engine::PointerEvent::Type::Move, {300, 370});
    step(engine::PointerEvent::Type::Move, {300, 365});
    // The finger is lifted where it already was, so the release has no movement to turn into
    // speed. The scroll is just the two drags, 30 + 5.
    step(engine::PointerEvent::Type::Up, {300, 365});
    EXPECT_EQ(list_->scrollVelocity, 0.0f);
    EXPECT_FLOAT_EQ(list_->scrollPosition.y, 35.0f);

    pause();
    list_->update();
    step(engine::PointerEvent::Type::Down, {300, 300});
    EXPECT_NE(list_->selected, -1);
    // The event is built by hand because it needs its own finger id; the first finger is still
    // down, which makes two touches at once.
    engine::PointerEvent second;
    second.type = engine::PointerEvent::Type::Down;
    second.fingerId = 7;
    second.position = {600, 300};
    engine_->input.queuePointer(second);
    idle();
    EXPECT_EQ(list_->selected, -1);
}

TEST_F(TouchScrollTest, RowsUnderATouchStopAtTheEndOfTheList) {
    list_->scrollPosition.y = 10000.0f;
    // The touch is given with y from the bottom. Here (10000 + 320 - 30) / 40 is 257, which is cut
    // to numRows, one past the last index of 49.
    EXPECT_EQ(list_->TouchToRowIndex({300, 320}), 50);
    list_->scrollPosition.y = 80.0f;
    EXPECT_EQ(list_->TouchToRowIndex({300, 610}), 2); // (80 + 30 - 30) / 40
}

TEST(GUITouchScrollRows, OnlyRowsInTheVisibleBandAreDrawn) {
    struct Case {
        float scrollY, viewHeight, rowHeight;
        int rows, first, last;
    };
    // The range is half open: first is rounded down, last is rounded up and excluded. For scroll
    // 90 and height 100, 90 / 40 gives 2 and 190 / 40 gives 5, so rows 2 to 4 are drawn. Both ends
    // are held within 0 and the row count.
    const Case cases[] = {
        {0, 100, 40, 50, 0, 3},      {90, 100, 40, 50, 2, 5},  {80, 80, 40, 50, 2, 4},
        {1980, 100, 40, 50, 49, 50}, {-30, 100, 40, 50, 0, 2}, {0, 100, 40, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [first, last] =
            GUITouchScroll::visibleRows(c.scrollY, c.viewHeight, c.rowHeight, c.rows);
        EXPECT_EQ(first, c.first) << c.scrollY;
        EXPECT_EQ(last, c.last) << c.scrollY;
    }
}

using SmallScrollTest = FrameworkTest;

TEST_F(SmallScrollTest, FollowsOnlyAMovingFinger) {
    engine::GameObject& holder = engine_->world.createObject("scroller");
    auto& scroller = holder.addComponent<TouchScroll>();
    // While inactive, the scroller is updated only by the step below; an extra update from the
    // engine could add the same movement twice.
    holder.setActive(false);
    auto step = [&](engine::PointerEvent::Type type, glm::vec2 p) {
        pointer(type, p);
        frames();
        scroller.update();
    };
    step(engine::PointerEvent::Type::Down, {150, 150});
    step(engine::PointerEvent::Type::Move, {150, 110});
    step(engine::PointerEvent::Type::Move, {150, 130});
    step(engine::PointerEvent::Type::Up, {150, 100});
    EXPECT_FLOAT_EQ(scroller.scrollPosition.y, 20.0f); // +40 then -20; the release adds nothing
}

} // namespace
