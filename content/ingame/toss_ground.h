#pragma once
// Where the toss is tossed: the ground itself is moved out of the toss camera's view, so
// the toss figures bring their own square of the same mown grass with the pitch under
// them, wide enough to meet the sky. It hangs below the umpire figure and goes with it.
#include "content/stadium/stadium.h"
#include "platform/render/material.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::ingame {

struct TossGroundLook {
    engine::MaterialPtr grass;
    engine::MaterialPtr pitch;
};

// Painted once per match scene: the ground's own grass colour and mowing.
TossGroundLook makeTossGroundLook(const StadiumLook& look);

// Below `umpire` (who stands a little off the middle of the pitch, turned to the
// camera): the grass plain and the pitch, level with his feet.
void addTossGround(engine::World& world, engine::GameObject& umpire, const TossGroundLook& look);

} // namespace content::ingame
