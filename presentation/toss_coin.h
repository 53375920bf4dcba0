#pragma once
// The coin in the toss umpire's hand: hidden except in the middle of the toss animation
// (normalised time 0.336 to 0.769), when it is in the air.
#include "platform/scene/component.h"

class Toss_Coin : public engine::Component {
  public:
    static constexpr float kShowAfter = 0.336f;
    static constexpr float kHideAfter = 0.769f;

    void start() override;
    void update() override;
};
