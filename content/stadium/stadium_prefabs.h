#pragma once
// The grounds as prefabs, so a match scene makes its ground by name:
//   content::registerStadiumPrefabs(engine.resources);
//   engine.resources.instantiate("Prefabs/Stadium/EDGBASTON", world);
// Each copy is a full ground (without stumps: the match brings its own named ones) whose
// root is named after the ground and tagged "Stadium". Instantiating also sets the sky
// and lights of that ground, as building one does.
#include <string>

namespace engine {
class Resources;
}

namespace content {

constexpr const char* kStadiumPrefabPrefix = "Prefabs/Stadium/";
constexpr const char* kStadiumTag = "Stadium";

// "Prefabs/Stadium/" followed by the ground's name.
std::string stadiumPrefabName(int groundIndex);
void registerStadiumPrefabs(engine::Resources& resources);

} // namespace content
