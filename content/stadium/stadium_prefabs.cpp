/*
 * Registers one factory per ground under a name built from that ground's look; each call of a
 * factory builds a separate ground.
 */
#include "content/stadium/stadium_prefabs.h"

#include "content/stadium/stadium.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"

namespace content {

// An index outside 0 to 2 yields the first ground's name, since forGround falls back to it.
std::string stadiumPrefabName(int groundIndex) {
    return kStadiumPrefabPrefix + StadiumLook::forGround(groundIndex).name;
}

void registerStadiumPrefabs(engine::Resources& resources) {
    // The index is captured by value, so each factory keeps its own ground after the loop variable
    // is gone.
    for (int index = 0; index < 3; ++index)
        resources.registerPrefab(stadiumPrefabName(index),
                                 [index](engine::World& world) -> engine::GameObject& {
                                     StadiumLook look = StadiumLook::forGround(index);
                                     look.stumps = false;
                                     engine::GameObject& root = buildStadium(world, look);
                                     root.tag = kStadiumTag;
                                     return root;
                                 });
}

} // namespace content
