/*
 * Adds the first finger's vertical movement to a scroll position and draws a fixed list of boxes
 * through a scroll view at that position.
 */
#include "framework/touch_scroll.h"

#include "platform/app/engine.h"
#include "platform/gui/gui.h"

#include <string>

void TouchScroll::update() {
    const engine::Input& input = engine().input;
    if (input.touchCount() > 0 && input.touch(0).phase == engine::TouchPhase::Moved)
        scrollPosition.y += input.touch(0).deltaPosition.y;
}

void TouchScroll::onGUI() {
    engine::Gui& g = engine().gui();
    scrollPosition = g.beginScrollView(engine::Rect(110.0f, 50.0f, 130.0f, 150.0f), scrollPosition,
                                       engine::Rect(110.0f, 50.0f, 130.0f, 560.0f));
    // The last box starts at 50 + 28 * 19 = 582 and ends at 607, just inside the content's bottom
    // edge at 610; more boxes need a taller content rectangle.
    for (int i = 0; i < 20; ++i)
        g.box(engine::Rect(110.0f, 50.0f + 28.0f * static_cast<float>(i), 100.0f, 25.0f),
              "xxxx_" + std::to_string(i), g.skin().box);
    g.endScrollView();
}
