#pragma once
// The materials the cricketers wear, shared by every figure that wears them so a side's
// figures draw together and retexturing one material re-dresses the whole side.
//
// Each material is cached in the engine's resources under its name, so the second
// request gives the same object:
//   "Materials/CricketTeam/<team>/Kit", ".../Props", ".../Helmet"
//   "Materials/Cricket_Umpire_01" (the umpire's coat, trousers and hat)
// When a team picture is missing (no asset folder) the material gets a small picture of
// the kit's plain colours in the same layout instead, so figures still read by team.
#include "platform/render/material.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace engine {
class Resources;
} // namespace engine

namespace content {

struct KitMaterials {
    engine::MaterialPtr kit;    // textured by teamShirtTexture(team)
    engine::MaterialPtr props;  // textured by teamPropsTexture(team)
    engine::MaterialPtr helmet; // its own material on the props picture
};

// An unknown team name dresses in the first team's kit.
KitMaterials teamKitMaterials(engine::Resources& resources, std::string_view team);
engine::MaterialPtr umpireMaterial(engine::Resources& resources);
// Untextured skin (each figure tints it to its tone), eyes and hair.
engine::MaterialPtr skinMaterial(engine::Resources& resources);
engine::MaterialPtr hairMaterial(engine::Resources& resources);

// 0 light .. 1 dark, clamped.
glm::vec4 skinColor(float tone);

} // namespace content
