// Sprite sheets: animation frames laid out in a grid.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/sprite_sheet.h"

namespace assetgen {

void addSpriteSheetAssets(Registry& registry) {
    // A ball turning on its seam: nine frames, 3x3 cells of 64 px.
    registry.addImage(
        "TEXTURES/TEX_SAMPLE_SHEET", "spinning_ball_sheet@1",
        Params()("cols", 3)("rows", 3)("cell", 64).str(), [] {
            return composeSheet(3, 3, 64, 64, [](Canvas& cell, int frame) {
                drawCricketBall(cell, {32, 31}, 26, float(frame) * 3.14159265f / 9.0f);
            });
        });
}

} // namespace assetgen
