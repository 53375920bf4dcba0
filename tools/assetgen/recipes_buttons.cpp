// The framed navy sample panel. The menu buttons themselves are drawn with the rest of
// the menu set (recipes_menus.cpp).
#include "tools/assetgen/panel.h"
#include "tools/assetgen/registry.h"

namespace assetgen {

void addButtonAssets(Registry& registry) {
    PanelStyle panel;
    panel.title = "SETTINGS";
    registry.addImage("TEXTURES/RZ_TEX_COMMON_PANEL", "panel@1", describe(panel),
                      [panel] { return drawPanel(480, 320, panel); });
}

} // namespace assetgen
