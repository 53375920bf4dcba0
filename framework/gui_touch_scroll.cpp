/*
 * Turns the movement of a single finger into a scroll position and draws just the rows that fall
 * inside the view. update() reads the touch and changes selected, scrollPosition and
 * scrollVelocity; onGUI() lays out the window, whose callback drawList() reads the first two. In a
 * frame without exactly one touch the pick is dropped and any leftover velocity keeps the list
 * coasting.
 */
#include "framework/gui_touch_scroll.h"

#include "platform/app/engine.h"
#include "platform/gui/gui.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// A release after a drag shorter than this (pixels in the last frame) does not coast.
constexpr float kFlickPixels = 10.0f;
} // namespace

// Touches count up from the bottom and rows down from the top, hence the flip by the screen
// height. With height 640, touch y 500, scroll 100, margins 20 and 10 and rows of 30, the result
// is (100 + 140 - 20 - 10) / 30 = row 7. A touch below the last row gives numRows, which no drawn
// row matches.
int GUITouchScroll::TouchToRowIndex(glm::vec2 touchPos) const {
    if (rowSize.y <= 0.0f) return 0;
    const float screenHeight = static_cast<float>(engine().screenHeight());
    const float row =
        (scrollPosition.y + (screenHeight - touchPos.y) - windowMargin.y - listMargin.y) /
        rowSize.y;
    return static_cast<int>(std::min(row, static_cast<float>(numRows)));
}

std::pair<int, int> GUITouchScroll::visibleRows(float scrollY, float viewHeight, float rowHeight,
                                                int numRows) {
    if (rowHeight <= 0.0f || numRows <= 0) return {0, 0};
    // Rounding down here and up below keeps rows that show only in part: scroll 45, view 100 and
    // rows of 30 give [1, 5). A negative scroll starts at row 0.
    const int first = std::clamp(static_cast<int>(std::floor(scrollY / rowHeight)), 0, numRows);
    const int last =
        std::clamp(static_cast<int>(std::ceil((scrollY + viewHeight) / rowHeight)), first, numRows);
    return {first, last};
}

void GUITouchScroll::update() {
    const engine::Input& input = engine().input;
    const engine::Time& time = engine().time;
    if (input.touchCount() == 1) {
        const engine::Touch& touch = input.touch(0);
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            selected = TouchToRowIndex(touch.position);
            break;
        case engine::TouchPhase::Moved:
            selected = -1;
            // An upward drag has a positive delta and moves further down the list, pixel for
            // pixel.
            scrollPosition.y += touch.deltaPosition.y;
            break;
        case engine::TouchPhase::Canceled:
            selected = -1;
            break;
        case engine::TouchPhase::Ended:
            // Only a touch that moved has lost its pick, so a plain tap never starts a coast.
            if (selected == -1) {
                // The time check guards the division below. A last step of 12 pixels in 0.02 s
                // gives 600 pixels per second.
                if (std::abs(touch.deltaPosition.y) >= kFlickPixels && touch.deltaTime > 0.0f)
                    scrollVelocity = std::trunc(touch.deltaPosition.y / touch.deltaTime);
                timeTouchPhaseEnded = time.time;
            }
            break;
        case engine::TouchPhase::Stationary:
            break;
        }
        return;
    }
    selected = -1;
    if (scrollVelocity != 0.0f) {
        const float t = (time.time - timeTouchPhaseEnded) / inertiaDuration;
        // Falls in a straight line from the release speed, which stays unchanged in
        // scrollVelocity: 600 with a duration of 0.5 is down to 480 after 0.1 s, where t is 0.2.
        const float speed = scrollVelocity + (0.0f - scrollVelocity) * std::clamp(t, 0.0f, 1.0f);
        scrollPosition.y += speed * time.deltaTime;
        // The coast ends at t = inertiaDuration, while still at half speed.
        if (t >= inertiaDuration) scrollVelocity = 0.0f;
    }
}

void GUITouchScroll::onGUI() {
    const float width = static_cast<float>(engine().screenWidth());
    const float height = static_cast<float>(engine().screenHeight());
    // Must be set before the window is drawn, because drawList() sizes its view from it.
    windowRect = engine::Rect(windowMargin.x, windowMargin.y, width - 2.0f * windowMargin.x,
                              height - 2.0f * windowMargin.y);
    engine().gui().window(
        0, windowRect, [this](int) { drawList(); }, "GUI Scrolling with Touches",
        optionsSkin.window);
}

void GUITouchScroll::drawList() {
    engine::Gui& g = engine().gui();
    const engine::Rect view(listMargin.x, listMargin.y, windowRect.width - 2.0f * listMargin.x,
                            windowRect.height - 2.0f * listMargin.y);
    // Covers all rows, drawn or not, so the scroll range does not depend on which ones are
    // skipped.
    const engine::Rect content(0.0f, 0.0f, rowSize.x, static_cast<float>(numRows) * rowSize.y);
    // The view hands back the position to use, so the visible rows are worked out from that and
    // not from the value passed in.
    scrollPosition = g.beginScrollView(view, scrollPosition, content);
    const auto [first, last] = visibleRows(scrollPosition.y, view.height, rowSize.y, numRows);
    for (int row = first; row < last; ++row) {
        const engine::Rect rowRect(0.0f, static_cast<float>(row) * rowSize.y, rowSize.x, rowSize.y);
        const engine::GuiStyle& style = row == selected ? rowSelectedStyle : optionsSkin.button;
        g.button(rowRect, "Row Number " + std::to_string(row), style); // a row does nothing
    }
    g.endScrollView();
}
