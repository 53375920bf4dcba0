#pragma once
// On a level-select scene with fifteen level objects named "1".."15": on wake, hides the
// three title stars ("titleStar1".."titleStar3") under each level's "Lock".
#include "platform/scene/component.h"

class EnableStar : public engine::Component {
  public:
    static constexpr int kLevels = 15;

    void awake() override;
};
