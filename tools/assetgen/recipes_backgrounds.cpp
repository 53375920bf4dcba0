// Full-screen backgrounds (960x640, the game's design resolution).
#include "tools/assetgen/registry.h"
#include "tools/assetgen/stadium_background.h"

namespace assetgen {
namespace {

void addStadium(Registry& registry, const std::string& path, const StadiumStyle& style) {
    registry.addImage(path, "stadium_background@1", describe(style),
                      [style] { return drawStadiumBackground(960, 640, style); });
}

} // namespace

void addBackgroundAssets(Registry& registry) {
    // The menus' backdrop RZ_TEX_COMMON_BG is drawn with the menu set (recipes_menus.cpp).
    StadiumStyle loading;
    loading.beams = false;
    loading.lightStrength = 0.7f;
    loading.centerGlow = 0.8f;
    loading.glowTint = rgb(0xFFC27A);
    loading.skyLow = rgb(0x173B70); // navy under the glow keeps it warm, not olive
    loading.rays = 16;
    loading.seed = 2;
    addStadium(registry, "TEXTURES/TEX_BG_LOADING", loading);

    StadiumStyle demo;
    demo.skyMid = rgb(0x0B2F55);
    demo.skyLow = rgb(0x0E5866);
    demo.lightTint = rgb(0xE8F6FF);
    demo.seed = 3;
    addStadium(registry, "TEXTURES/DEMO_BG", demo);
}

} // namespace assetgen
