// The help markers: where each help points and what it says.
#include "presentation/tutorial.h"

#include "framework/gui.h"

#include <array>

namespace {

struct Help {
    float markerX, markerY; // marker corner; negative: no marker
    const char* text;       // none: no label
};

constexpr float kNoMarker = -1.0f;
constexpr float kMarkerW = 85, kMarkerH = 120;

// The helps of TAP_TO_CONTINUE .. BATTING_SWIPE_CONTROL, in TUTORIAL order.
const std::array<Help, 11> kHelps{{
    {kNoMarker, kNoMarker, "TAP TO CONTINUE"},
    {460, 340, "Hold and move this cursor to set pitch marker"},
    {3, 513, "Tap to set bowling speed"},
    {52, 523, "Tap to set Spin direction"},
    {12, 360, nullptr},
    {725, 412, nullptr},
    {878, 412, nullptr},
    {152, 250, nullptr},
    {740, 250, nullptr},
    {11, 227, nullptr},
    {0, 0, nullptr},
}};

} // namespace

// Records the requested state, but moves _currentTutorial only for NONE or for a value that has an
// entry in kHelps (1 to 11). An out-of-range value therefore leaves the previous help selected,
// and the index used by TutorialGUI stays valid.
void Tutorial::ShowHelpFor1(TUTORIAL state) {
    showTutorial = true;
    currentTutorial = state;
    const int value = static_cast<int>(state);
    if (state == TUTORIAL::NONE) {
        showTutorial = false;
        _currentTutorial = TUTORIAL::NONE;
    } else if (value >= 1 && value <= static_cast<int>(kHelps.size())) {
        _currentTutorial = state;
    }
}

void Tutorial::TutorialGUI() {
    if (_currentTutorial == TUTORIAL::NONE || currentTutorial == TUTORIAL::NONE) return;
    // The table has no entry for NONE, hence the minus one: BOWLING_SPEED is 3 and reads
    // kHelps[2], the marker at 3, 513.
    const Help& help = kHelps[static_cast<std::size_t>(_currentTutorial) - 1];
    if (_currentTutorial == TUTORIAL::TAP_TO_CONTINUE) {
        gui::Label(407, 300, 180, 35, help.text, 16, color);
        return;
    }
    // The one entry with kNoMarker coordinates has already returned above, so marker needs no test
    // for negative positions.
    marker(help.markerX, help.markerY);
    if (help.text) helpLabel(help.text);
}

void Tutorial::marker(float x, float y) {
    gui::DrawTexture(x, y, kMarkerW, kMarkerH, IMAGE_TYPE::TEX_TUTORIAL);
}

void Tutorial::helpLabel(const char* text) {
    gui::Label(407, 316, 350, 50, text, 14, color);
}
