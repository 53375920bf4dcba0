// The player's strokes from his input: the swipe and the joystick read from the stance,
// the batting controls of the GUI pass (the joystick shown or hidden, the side steps, the
// joystick's stroke button, the six direction buttons) and the desktop keys.
#include "batting/stroke_input.h"

#include "batting/swipe_control.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/joystick.h"
#include "platform/gui/rect.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "shell/game_manager.h"

#include <array>

namespace {

using B = BATSMAN_STATES;
using Button = StrokeButton;

// The HUD's own controls: a tap on one of them is not a swipe.
constexpr std::array<engine::Rect, 5> kHudTapAreas{{{0, 0, 150, 150},
                                                    {893, 533, 150, 150},
                                                    {10, 228, 83, 66},
                                                    {496, 155, 317, 57},
                                                    {175, 561, 83, 66}}};
// The touch area is larger than the drawn button and encloses it: for the right-hander's left top
// button from behind, 215..335 by 140..250 around a face at 239..281 by 170..212.
constexpr float kAreaWidth = 120, kAreaHeight = 110, kButtonSize = 42;
// The side steps keep the batsman within this of the middle of the pitch.
constexpr float kSideStepLimit = 5.0f;
// The run button gives way to the running only for the first few runs.
constexpr int kMostRunsForRunControl = 3;

bool rightHanded(BATSMAN_TYPE hand) {
    return hand != BATSMAN_TYPE::LH_BATSMAN;
}
// The column on the batsman's off side: the right one when his off side is on the screen's
// right (a right-hander from behind, a left-hander from the front).
bool offSideOnTheRight(BATSMAN_TYPE hand, bool backView) {
    return rightHanded(hand) == backView;
}

// The first touch has just ended as one tap inside a HUD control.
bool tapOnHud(const engine::Engine& e) {
    const engine::Input& input = e.input;
    if (input.touchCount() == 0) return false;
    const engine::Touch& t = input.touch(0);
    // Only a finger that has just lifted counts; a touch still held, or a second tap in a row, is
    // not taken as a HUD tap.
    if (t.phase != engine::TouchPhase::Ended || t.tapCount != 1) return false;
    // Touch positions count up from the bottom of the window and GUI rectangles count down from
    // the top: on a window 640 high, y 600 becomes 40.
    const glm::vec2 topLeft{t.position.x, static_cast<float>(e.screenHeight()) - t.position.y};
    for (const engine::Rect& r : kHudTapAreas)
        if (gui::ScaleRect(r).contains(topLeft)) return true;
    return false;
}

} // namespace

// ---- The buttons.

std::optional<ButtonStroke> buttonStroke(StrokeButton button, BATSMAN_TYPE hand, bool backView,
                                         bool funMode, bool bouncer, int roll) {
    const bool first = roll < 4; // the first of two strokes four times in ten
    const auto either = [first](ButtonStroke a, ButtonStroke b) { return first ? a : b; };
    // The buttons are named by their place on the screen, so the strokes are set out anew for each
    // hand and view: the right-hander's pull is left middle from behind and right middle from the
    // front. Only this first table reads funMode, and only the two front views read bouncer.
    if (rightHanded(hand) && backView) {
        switch (button) {
        case Button::LeftTop:
            return ButtonStroke{8, B::BIG_SHOT};
        case Button::LeftMiddle:
            return ButtonStroke{funMode ? 8 : 9, B::PULL};
        case Button::LeftBottom:
            // No stroke here in fun mode; both callers drop the press when they get nullopt.
            if (funMode) return std::nullopt;
            return either({0, B::SCOOP}, {10, B::LEG_GLANCE});
        case Button::RightTop:
            return ButtonStroke{funMode ? 0 : 6, B::COVER_DRIVE};
        case Button::RightMiddle:
            return ButtonStroke{funMode ? 1 : 5, B::OFF_DRIVE};
        case Button::RightBottom:
            if (funMode) return std::nullopt;
            return either({12, B::SCOOP}, {4, B::LATE_CUT});
        }
    } else if (rightHanded(hand)) {
        switch (button) {
        case Button::LeftTop:
            // Against a bouncer the top off-side button changes both stroke and direction, 5 in
            // place of 4; the left-hander's front view does the same with 9 in place of 8.
            return bouncer ? ButtonStroke{5, B::UPPER_CUT} : ButtonStroke{4, B::LATE_CUT};
        case Button::LeftMiddle:
            return ButtonStroke{5, B::FRONTFOOT_COVER_DRIVE};
        case Button::LeftBottom:
            return either({7, B::STRAIGHT_DRIVE}, {6, B::OFF_DRIVE});
        case Button::RightTop:
            return either({0, B::SCOOP}, {10, B::LEG_GLANCE});
        case Button::RightMiddle:
            return ButtonStroke{9, B::PULL};
        case Button::RightBottom:
            return either({7, B::STRAIGHT_DRIVE}, {8, B::BIG_SHOT});
        }
    } else if (backView) {
        switch (button) {
        case Button::LeftTop:
            return ButtonStroke{8, B::STRAIGHT_DRIVE};
        case Button::LeftMiddle:
            return ButtonStroke{9, B::OFF_DRIVE};
        case Button::LeftBottom:
            return either({12, B::SCOOP}, {10, B::LATE_CUT});
        case Button::RightTop:
            return ButtonStroke{6, B::BIG_SHOT};
        case Button::RightMiddle:
            return ButtonStroke{5, B::PULL};
        case Button::RightBottom:
            return either({8, B::STRAIGHT_DRIVE}, {4, B::LEG_GLANCE});
        }
    } else {
        switch (button) {
        case Button::LeftTop:
            return ButtonStroke{6, B::LEG_GLANCE};
        case Button::LeftMiddle:
            return ButtonStroke{5, B::PULL};
        case Button::LeftBottom:
            return either({7, B::STRAIGHT_DRIVE}, {4, B::BIG_SHOT});
        case Button::RightTop:
            return bouncer ? ButtonStroke{9, B::UPPER_CUT} : ButtonStroke{8, B::LATE_CUT};
        case Button::RightMiddle:
            return ButtonStroke{9, B::FRONTFOOT_COVER_DRIVE};
        case Button::RightBottom:
            return either({7, B::STRAIGHT_DRIVE}, {10, B::OFF_DRIVE});
        }
    }
    return std::nullopt;
}

// The order matters twice: it fixes the positions in the list published for the autoplay driver,
// and it decides which button is asked first when the GUI pass looks for a press.
std::array<StrokeButton, 6> strokeButtonOrder(BATSMAN_TYPE hand, bool backView) {
    if (offSideOnTheRight(hand, backView))
        return {Button::RightTop, Button::RightMiddle, Button::RightBottom,
                Button::LeftTop,  Button::LeftMiddle,  Button::LeftBottom};
    return {Button::LeftTop,  Button::LeftMiddle,  Button::LeftBottom,
            Button::RightTop, Button::RightMiddle, Button::RightBottom};
}

StrokeButtonPlace strokeButtonPlace(StrokeButton button, BATSMAN_TYPE hand, bool backView,
                                    int tempX) {
    const bool rh = rightHanded(hand);
    // From behind, only the left column's places depend on the hand, by 10 to 15 units, and tempX
    // is not used.
    if (backView) {
        switch (button) {
        case Button::LeftTop:
            return {{rh ? 215.0f : 225.0f, 140}, {239, 170}};
        case Button::LeftMiddle:
            return {{rh ? 170.0f : 160.0f, rh ? 280.0f : 270.0f}, {190, 300}};
        case Button::LeftBottom:
            return {{230, rh ? 415.0f : 400.0f}, {249, 430}};
        case Button::RightTop:
            return {{600, 140}, {630, 170}};
        case Button::RightMiddle:
            return {{650, 280}, {679, 300}};
        case Button::RightBottom:
            return {{580, 415}, {620, 430}};
        }
    }
    // Subtracted from area and face alike, so the two move up together: tempX 20 puts the left top
    // area at 165 and its face at 195.
    const float up = static_cast<float>(tempX);
    switch (button) {
    case Button::LeftTop:
        return {{225, 185 - up}, {239, 215 - up}};
    case Button::LeftMiddle:
        return {{160, 312 - up}, {190, 338 - up}};
    case Button::LeftBottom:
        return {{230, 440 - up}, {249, 460 - up}};
    case Button::RightTop:
        return {{600, 185 - up}, {630, 215 - up}};
    case Button::RightMiddle:
        return {{650, 312 - up}, {679, 338 - up}};
    case Button::RightBottom:
        return {{580, 440 - up}, {620, 460 - up}};
    }
    return {};
}

StrokeButton keyboardStrokeButton(bool left, bool right, bool up, bool down, BATSMAN_TYPE hand,
                                  bool backView) {
    // With neither or both side keys held the off-side column stands, so no arrows at all still
    // name a button: a right-hander seen from behind gets right middle, the off drive.
    bool rightColumn = offSideOnTheRight(hand, backView);
    if (left != right) rightColumn = right;
    // Rows count 0 to 2 from the top; up and down together cancel to the middle row, as left and
    // right cancel above to the off side.
    const int row = up == down ? 1 : (up ? 0 : 2);
    constexpr std::array<Button, 3> kLeft{Button::LeftTop, Button::LeftMiddle, Button::LeftBottom};
    constexpr std::array<Button, 3> kRight{Button::RightTop, Button::RightMiddle,
                                           Button::RightBottom};
    return (rightColumn ? kRight : kLeft)[static_cast<std::size_t>(row)];
}

namespace {

struct ButtonFaces {
    IMAGE_TYPE normal, active;
};
ButtonFaces facesOf(StrokeButton button) {
    switch (button) {
    case Button::LeftTop:
        return {IMAGE_TYPE::RZ_BTN_LFT_TOP_NORMAL, IMAGE_TYPE::RZ_BTN_LFT_TOP_ACTIVE};
    case Button::LeftMiddle:
        return {IMAGE_TYPE::RZ_BTN_LFT_MID_NORMAL, IMAGE_TYPE::RZ_BTN_LFT_MID_ACTIVE};
    case Button::LeftBottom:
        return {IMAGE_TYPE::RZ_BTN_LFT_BTM_NORMAL, IMAGE_TYPE::RZ_BTN_LFT_BTM_ACTIVE};
    case Button::RightTop:
        return {IMAGE_TYPE::RZ_BTN_RH_TOP_NORMAL, IMAGE_TYPE::RZ_BTN_RH_TOP_ACTIVE};
    case Button::RightMiddle:
        return {IMAGE_TYPE::RZ_BTN_RH_MID_NORMAL, IMAGE_TYPE::RZ_BTN_RH_MID_ACTIVE};
    case Button::RightBottom:
        return {IMAGE_TYPE::RZ_BTN_RH_BTM_NORMAL, IMAGE_TYPE::RZ_BTN_RH_BTM_ACTIVE};
    }
    return {IMAGE_TYPE::RZ_BTN_LFT_MID_NORMAL, IMAGE_TYPE::RZ_BTN_LFT_MID_ACTIVE};
}

// Goes by the length set on the ball indicator, not by the ball in flight; without an indicator it
// answers false.
bool pitchedAsBouncer() {
    const BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    return setUp && setUp->ballLenghtType == static_cast<int>(BALL_LENGTH_TYPES::BOUNCER);
}

} // namespace

// ---- From the stance, every physics step.

void BatsmanScript::readStrokeInput() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const GameManager* manager = GameManager::SharedInstance();
    if (!match || !manager || !match->isPlayerBatting ||
        match->currentState != INGAME_STATES::READY_TO_PLAY)
        return;
    // Comes before both schemes, so a HUD tap holds back the swipe and the joystick's own stroke
    // for this step.
    if (tapOnHud(engine())) return;
    // Button mode without the joystick falls through both branches; its strokes are taken in
    // BatsManOnGUI.
    if (!manager->isButtonMode && !manager->isJoyStickMode) {
        SwipeHandler();
    } else if (manager->isJoyStickMode && !isJoystickShotPlayed) {
        // Taken by itself, once, as soon as the ball is in the timing zone.
        const BallScript* ball = BallScript::SharedInstance();
        if (ball && ball->isInAccuracyZone) {
            // Set before the stroke so that later physics steps with the ball still in the zone do
            // not play it again. The stroke button in BatsManOnGUI tests and sets the same flag,
            // so whichever comes first shuts out the other.
            isJoystickShotPlayed = true;
            joystickHandler();
        }
    }
}

// ---- The GUI pass.

void BatsmanScript::BatsManOnGUI() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    const GameManager* manager = GameManager::SharedInstance();
    if (!match || !manager) return;
    const bool player = match->isPlayerBatting;
    const bool funMode = isFunMode();
    const bool back = manager->isBackview;
    // Read once, so the tests below go by the state at the start of the pass even if a stroke
    // changes it; readStrokeKeys reads it afresh.
    const INGAME_STATES matchState = match->currentState;

    // Visibility is settled anew on each pass, so leaving joystick mode, the player no longer
    // batting or an umpire decision hides the joystick without a separate call. Fun mode leaves it
    // as it was.
    if (!funMode && Shotjoystick) {
        if (manager->isJoyStickMode && player && matchState != INGAME_STATES::UMPIRE_DECISION)
            Shotjoystick->setJoyStick_ON();
        else if (Shotjoystick->visible())
            Shotjoystick->setJoyStick_OFF();
    }

    if (isBattingPos) {
        float x = transform().position().x;
        // Added once per pass while a button is held. Seen from behind, screen left is towards +x,
        // from the front towards -x, so the two buttons swap signs with the view.
        const float step = sideStepsspeed;
        if (gui::RepeatButton(130, 290, 26, 36, IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_NORMAL,
                              IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_ACTIVE, "")) {
            if (back && x < kSideStepLimit) x += step;
            if (!back && x > -kSideStepLimit) x -= step;
        }
        if (gui::RepeatButton(772, 290, 26, 36, IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_NORMAL,
                              IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_ACTIVE, "")) {
            if (back && x > -kSideStepLimit) x -= step;
            if (!back && x < kSideStepLimit) x += step;
        }
        // Only x is replaced, so y and z stay as they are.
        glm::vec3 at = transform().position();
        at.x = x;
        transform().setPosition(at);
    }

    // The order of the tests matters: the button is drawn by the gui::Button call, so it shows in
    // other match states too, but a press counts only in READY_TO_PLAY and before the joystick
    // stroke is played.
    if (manager->isJoyStickMode && player && match->showStrokeButton &&
        gui::Button(775, 570, 82, 37, IMAGE_TYPE::TOV_BTN_INGAME_HUD_STROKE_NORMAL,
                    IMAGE_TYPE::TOV_BTN_INGAME_HUD_STROKE_ACTIVE, false, nullptr, "") &&
        matchState == INGAME_STATES::READY_TO_PLAY && !isJoystickShotPlayed) {
        joystickHandler();
        isJoystickShotPlayed = true;
        isPlayJoyStickShot = true;
    }

    const BallScript* ball = BallScript::SharedInstance();
    const bool ballStruck = ball && ball->isHitToBat;
    if (player && (funMode || manager->isButtonMode) &&
        matchState != INGAME_STATES::UMPIRE_DECISION && matchState != INGAME_STATES::SHOW_PITCH &&
        !ballStruck) {
        // The buttons' touch areas as they show, off-side column first, top to bottom,
        // for the autoplay driver.
        nlohmann::json shown = nlohmann::json::array();
        for (const StrokeButton button : strokeButtonOrder(batsManType, back)) {
            const StrokeButtonPlace place = strokeButtonPlace(button, batsManType, back, tempX);
            // Tested inside the loop so that hidden buttons publish an empty list rather than
            // none.
            if (isShotButtonVisible)
                shown.push_back({place.area.x, place.area.y, kAreaWidth, kAreaHeight});
        }
        engine().stateLog.publishForScene("strokeButtons", shown);
        for (const StrokeButton button : strokeButtonOrder(batsManType, back)) {
            if (!isShotButtonVisible) break; // one stroke a pass
            const StrokeButtonPlace place = strokeButtonPlace(button, batsManType, back, tempX);
            const ButtonFaces faces = facesOf(button);
            // The wide area has no picture. Both controls are called before either answer is
            // tested; joined by || in one condition, a press on the area would skip the drawing of
            // the face.
            const bool areaPressed = gui::Button(place.area.x, place.area.y, kAreaWidth,
                                                 kAreaHeight, "", engine::GuiStyle::none());
            const bool facePressed =
                gui::Button(place.button.x, place.button.y, kButtonSize, kButtonSize, faces.normal,
                            faces.active, true, nullptr, "");
            if (!areaPressed && !facePressed) continue;
            const std::optional<ButtonStroke> pick =
                buttonStroke(button, batsManType, back, funMode, pitchedAsBouncer(),
                             engine().random.range(0, 10));
            // For a right-hander seen from behind in fun mode the two bottom buttons give nothing,
            // and the loop goes on to the next button.
            if (!pick) continue;
            CurrenShotDirection = pick->direction;
            ArcadeModeControls(pick->stroke);
        }
    }

    // The keys act once a frame, whichever GUI pass comes first.
    if (engine().time.frameCount == keysReadFrame_) return;
    // Stored before the keys are read. If a key still reads as pressed in a second pass of the
    // frame, the loft would otherwise be switched on and straight back off.
    keysReadFrame_ = engine().time.frameCount;
    readStrokeKeys();
}

void BatsmanScript::readStrokeKeys() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    const GameManager* manager = GameManager::SharedInstance();
    const BallScript* ball = BallScript::SharedInstance();
    if (!match || !manager || !match->isPlayerBatting || isBatsManOut) return;
    const engine::Input& input = engine().input;
    using engine::Key;

    // L: the loft toggle, while the HUD offers it for this delivery.
    if (input.keyDown(Key::L) && !isFunMode() && match->showLaftButton)
        match->isLaftShot = !match->isLaftShot;

    if (!input.keyDown(Key::Space)) return;
    const INGAME_STATES matchState = match->currentState;
    // True only with a ball present, which lets the block below use ball without another null
    // test.
    const bool struck = ball && (ball->isHitToBat || ball->isHitToBody);
    // A struck ball turns Space into the run key, and each way through this block returns, so no
    // stroke can follow. RunningRuns of 3 still passes the limit below, 4 does not.
    if (struck) {
        // The HUD's run button: run, then call it off; like the button, not once the keeper
        // holds the ball (a run set off then would leave the delivery waiting for ever on
        // a batsman out of his ground).
        if (matchState != INGAME_STATES::READY_TO_PLAY || isFunMode() || !match->takeRunDecision ||
            ball->isBallAtWicketKeeper || RunningRuns > kMostRunsForRunControl ||
            match->use_Power_VampireBatsMan)
            return;
        // The flag says what the next press does: true sends RUN and clears it, false sends
        // CANCEL_RUN and sets it, so presses alternate.
        if (match->toggleRunButton) {
            setCurrentStateTo(BATSMAN_STATES::RUN);
            match->toggleRunButton = false;
        } else {
            setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
            match->toggleRunButton = true;
        }
        return;
    }
    // Wider than the test for gestures in readStrokeInput, which admits READY_TO_PLAY alone.
    const bool bowling =
        matchState == INGAME_STATES::START_BOWLING || matchState == INGAME_STATES::READY_TO_PLAY;
    if (!bowling || !isIdleHandler()) return;
    const bool back = manager->isBackview;
    const StrokeButton button =
        keyboardStrokeButton(input.keyHeld(Key::Left), input.keyHeld(Key::Right),
                             input.keyHeld(Key::Up), input.keyHeld(Key::Down), batsManType, back);
    const std::optional<ButtonStroke> pick = buttonStroke(
        button, batsManType, back, isFunMode(), pitchedAsBouncer(), engine().random.range(0, 10));
    // A right-hander seen from behind in fun mode gets no stroke from Down and Space; the
    // direction stays as it was.
    if (!pick) return;
    CurrenShotDirection = pick->direction;
    ArcadeModeControls(pick->stroke);
    // Under the swipe and joystick schemes the gesture aims the stroke; a key stroke is
    // aimed into its own sector, as the tap buttons' are.
    if (!manager->isButtonMode && !isFunMode() && objSwipe && queuesReverseShot) {
        // The swipe's direction and loft are set first, because shotDirection is then taken from
        // the indicator's forward vector.
        objSwipe->setSwipeDirection();
        // currentState is tested after the stroke call above, so it is the state that call left; a
        // scoop gets the loft even with the toggle off.
        if (match->isLaftShot || currentState == BATSMAN_STATES::SCOOP) objSwipe->setLaftPower();
        if (objSwipe->SwipeIndicator) shotDirection = objSwipe->SwipeIndicator->forward();
    }
}
