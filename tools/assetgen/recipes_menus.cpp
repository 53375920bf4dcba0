// The main menu, its pop-ups, settings, help, about and the pause menu.
#include "tools/assetgen/registry.h"

namespace assetgen {

void addMenuScreenAssets(Registry& registry) {}

} // namespace assetgen
