#pragma once
// The batting joystick's home in the match scene: a component on "Controllers_MJ" that
// owns the on-screen joystick, feeds it the frame's touches and draws it while shown.
// The batsman hands its joystick to his gesture reader and shows or hides it while the
// player bats; the match controller recentres it before every delivery and draws it in
// its GUI pass.
//
// It sits at the bottom left, where a left thumb rests on a phone held in landscape:
// right of the pace meter, above the score strip, clear of the stroke button at the
// bottom right.
#include "framework/shared_instance.h"
#include "platform/gui/joystick.h"
#include "platform/gui/rect.h"
#include "platform/scene/component.h"

class JoystickControl : public engine::Component {
  public:
    static JoystickControl* SharedInstance() { return SharedInstanceCache<JoystickControl>::get(); }

    // The base's square on the 960 x 640 canvas.
    static constexpr engine::Rect kBaseRect{140.0f, 405.0f, 160.0f, 160.0f};

    engine::Joystick joystick;

    void awake() override;
    void onDestroy() override;
    // Touches are taken only while the match itself is on screen; under another screen
    // (the pause menu, a selection) a held knob lets go.
    void update() override;
    // Draws the joystick on the canvas while it is shown (the match's GUI pass).
    void JoystickGUI();
};
