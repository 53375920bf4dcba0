#pragma once
// A touch-scrolled list of rows in a window, with coasting after a flick: a finger that
// goes down picks the row under it, dragging scrolls (and drops the pick), and a release
// after a fast drag keeps the list moving for a moment, slowing to a stop.
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <utility>

class GUITouchScroll : public engine::Component {
  public:
    engine::GuiSkin optionsSkin;
    engine::GuiStyle rowSelectedStyle;
    int selected = -1;
    float scrollVelocity = 0.0f; // pixels per second, whole numbers
    float timeTouchPhaseEnded = 0.0f;
    float inertiaDuration = 0.5f;
    glm::vec2 scrollPosition{0.0f};
    int numRows = 0;
    glm::vec2 rowSize{0.0f};
    glm::vec2 windowMargin{0.0f};
    glm::vec2 listMargin{0.0f};
    engine::Rect windowRect;

    void update() override;
    void onGUI() override;

    // The row under a touch (bottom-left origin, pixels), at most numRows.
    int TouchToRowIndex(glm::vec2 touchPos) const;
    // The rows [first, last) that show in a view of the given height.
    static std::pair<int, int> visibleRows(float scrollY, float viewHeight, float rowHeight,
                                           int numRows);

  private:
    void drawList();
};
