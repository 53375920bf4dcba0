#pragma once
// The batting joystick's home in the match scene: a component on "Controllers_MJ" that
// owns the on-screen joystick, feeds it the frame's touches and draws it while shown.
// The batsman hands its joystick to his gesture reader.
#include "platform/gui/joystick.h"
#include "platform/scene/component.h"

class JoystickControl : public engine::Component {
  public:
    engine::Joystick joystick;
};
