#pragma once
// The help-marker overlay: a pointing marker and a line of help for one control at a
// time. Nothing in the match selects a help today; the overlay is ready for it.
#include "framework/shared_instance.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>

enum class TUTORIAL : std::int32_t {
    NONE = 0,
    TAP_TO_CONTINUE = 1,
    BALL_CURSOR = 2,
    BOWLING_SPEED = 3,
    BOWLING_DIRECTION = 4,
    BOWLING_SIDE_CHANGE = 5,
    FIELD_POSITION_LEFT = 6,
    FIELD_POSITION_RIGHT = 7,
    BATTING_LEFT_ARROW = 8,
    BATTING_RIGHT_ARROW = 9,
    BATTING_LOFT = 10,
    BATTING_SWIPE_CONTROL = 11,
};

class Tutorial : public engine::Component {
  public:
    static Tutorial* SharedInstance() { return SharedInstanceCache<Tutorial>::get(); }

    // The selected routine, by the TUTORIAL value it draws (NONE: none selected).
    TUTORIAL _currentTutorial = TUTORIAL::NONE;
    TUTORIAL currentTutorial = TUTORIAL::NONE;
    bool showTutorial = false;
    glm::vec4 color{255.0f, 68.0f, 26.0f, 1.0f}; // the labels' colour, as the GUI takes it

    void ShowHelpFor1(TUTORIAL state);
    void TutorialGUI();

  private:
    void marker(float x, float y);
    void helpLabel(const char* text);
};
