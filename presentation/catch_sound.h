#pragma once
// The sound object a fielder's catch creates from "Prefabs/caughtsound": it plays the
// catch commentary once and removes itself when the line has finished.
#include "platform/scene/component.h"

namespace engine {
class Resources;
}

class CatchSound : public engine::Component {
  public:
    // Every frame: once the object's audio source has stopped (or it has none), the
    // object goes.
    void update() override;
};

// Registers "Prefabs/caughtsound": an object "caughtsound(Clone)" whose source starts
// COMMENTARY_CATCHOUT at once, above the match's lowered crowd volume and through a
// pause, with a CatchSound to clear it away. Without the clip the object still builds
// and goes on its first frame.
void registerCatchSoundPrefab(engine::Resources& resources);
