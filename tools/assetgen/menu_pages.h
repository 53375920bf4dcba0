#pragma once
// The menu families that draw whole pages rather than buttons; addMenuScreenAssets
// registers them with the rest of the menu set.
#include "tools/assetgen/registry.h"

namespace assetgen {

// The batting and the bowling help pages.
void addHelpPageAssets(Registry& registry);
// The three promotion banners of the download pop-up.
void addMenuBannerAssets(Registry& registry);
// The stacked game name of the loading screen.
void addStackedTitleAssets(Registry& registry);

} // namespace assetgen
